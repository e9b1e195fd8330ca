#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "categories.h"
#include "textfile.h"

// The entries of the open URL list, in list order. One model serves both entry views: "File
// entries" shows the columns Cat and Url, "Url Settings" the columns Url, Check keyword,
// file (relative path) and Fill Mode (the views hide the other columns), so every change
// reaches both. Row r is list position r + 1. Each distinct category text is parsed once and
// shared by all entries that carry it, which keeps the category filter cheap on long lists.
namespace urllist {

struct Entry {
    QString category;  // category text: names each followed by ","
    QString url;
    QString keyword;       // the check keyword of the recip checks
    QString relativeFile;  // found during the run, never stored in the list file
    QString fillMode;
    bool operator==(const Entry&) const = default;
};

class EntriesModel;

// The category filter bound to the entries: filter(row) tells whether the entry passes. The
// decision is worked out once per distinct category text; texts that appear later (or a list
// loaded since) are judged from the text itself.
class EntryFilter {
public:
    bool operator()(int row) const;

private:
    friend class EntriesModel;
    EntryFilter(const EntriesModel& model, CategoryFilter filter, std::vector<bool> bySet);
    const EntriesModel* m_model;
    CategoryFilter m_filter;
    std::vector<bool> m_bySet;
    quint64 m_generation;
};

class EntriesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Cat, Url, Keyword, RelativeFile, FillMode, ColumnCount };
    static constexpr std::array<int, 2> kFileEntriesColumns{Cat, Url};
    static constexpr std::array<int, 4> kUrlSettingsColumns{Url, Keyword, RelativeFile, FillMode};

    explicit EntriesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Reorders the entries themselves (cells compared case-sensitively, ties keep their order);
    // the list file takes the new order at its next rewrite.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const Entry& entry(int row) const { return m_rows[row].entry; }
    QString cell(int row, int column) const;
    // Changes one cell; a category text is parsed here, once.
    void setCell(int row, int column, const QString& text);
    // "Reset" of "Url Settings".
    void clearRelativeFiles();

    // loadcatandurllisttolistviewfromfile for both views: empties the list, then reads the
    // file when it exists (false when it does not). Empty lines are no entries; a rewrite
    // keeps the file's encoding. Throws textfiles::FileError when the file cannot be read.
    bool load(const QString& path);
    void clear();
    // updatekeyandurlfilefromlistview: replaces the file atomically with one list line per
    // entry. With no entries the file stays as it is (false). Throws textfiles::FileError.
    bool write(const QString& path) const;
    // "Save list": full lines of the entries that pass, replacing the file, or (urlsOnly) their
    // URLs appended to it. Throws textfiles::FileError.
    void saveList(const QString& path, const CategoryFilter& filter, bool urlsOnly) const;

    // adtolistviewwith2col / adtolistviewwith3col: appends entries to the list only.
    void append(const QList<Entry>& entries);
    // Appends entries to the list file (their list lines) and to the list.
    void appendToFile(const QString& path, const QList<Entry>& entries);
    void remove(int row);
    // The moves of "File entries" (-10, -1, +1, +10); returns the entry's new row.
    int moveBy(int row, int delta);

    bool hasCategory(int row, const QString& name) const;
    EntryFilter filter(const CategoryFilter& filter) const;
    // The distinct category texts in order of first use (for the known categories).
    QStringList categoryTextsInOrder() const;
    // "Check recip for all" / "Uncheck recip for all" for the entries that have the selected
    // category (every entry when it is "crecip"); return how many entries changed.
    int checkRecipForAll(const QString& selected);
    int uncheckRecipForAll(const QString& selected);

private:
    friend class EntryFilter;
    struct Row {
        Entry entry;
        int set = 0;  // index into m_sets
    };
    // One parsed category text: the ids of the names it has.
    struct CategorySet {
        QString text;
        std::vector<int> names;
    };

    int internSet(const QString& categoryText);
    int nameId(const QString& name) const;
    Row makeRow(Entry entry);
    void forgetEntries();
    QString linesText(const EntryFilter* filter) const;
    template <typename Change>
    int changeCategories(Change&& change);

    std::vector<Row> m_rows;
    std::vector<CategorySet> m_sets;
    QHash<QString, int> m_setOfText;
    QHash<QString, int> m_nameIds;
    textfiles::Encoding m_encoding = textfiles::Encoding::Utf8;
    quint64 m_generation = 0;  // counts the times the parsed category texts were forgotten
};

// The order a click on a column header of "File entries" asks for: ascending for another
// column than the last sorted one, the other order for the same one. It starts as if Cat had
// been sorted ascending, so the first click on Cat sorts descending.
class HeaderSortToggle {
public:
    Qt::SortOrder click(int column);

private:
    int m_column = EntriesModel::Cat;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

inline bool EntryFilter::operator()(int row) const {
    const auto& r = m_model->m_rows[row];
    if (m_generation == m_model->m_generation && size_t(r.set) < m_bySet.size())
        return m_bySet[r.set];
    return m_filter.accepts(r.entry.category);
}

}  // namespace urllist
