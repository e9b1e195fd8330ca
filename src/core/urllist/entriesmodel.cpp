/*
 * Holds the list entries as rows that each point to an interned CategorySet, so a category text is
 * parsed into name ids once, however many entries carry it. load and clear rebuild everything and
 * advance m_generation; setCell, append and the recip commands intern new texts as they appear.
 * write, saveList and appendToFile turn the rows back into list lines. Filters are evaluated once
 * per set through CategoryFilter::decide, and EntryFilter falls back to the text when its cached
 * decisions no longer match the model. Moves, removals and sorts go through the matching model
 * signals, so both views stay in step.
 */
#include "entriesmodel.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <optional>

#include "listfile.h"
#include "navigation.h"

namespace urllist {

EntryFilter EntriesModel::filter(const CategoryFilter& filter) const {
    std::vector<int> checkedIds;
    // A checked name that no loaded text uses gets id -1, which no set holds, so it counts as
    // absent; for example, Include mode with such a name rejects every entry.
    for (const QString& name : filter.checked) checkedIds.push_back(nameId(name));
    std::vector<bool> bySet;
    bySet.reserve(m_sets.size());
    for (const CategorySet& set : m_sets) {
        // One decision per distinct text, indexed like m_sets.
        bySet.push_back(filter.decide([&](qsizetype i) {
            return std::find(set.names.begin(), set.names.end(), checkedIds[i]) != set.names.end();
        }));
    }
    return EntryFilter(*this, filter, std::move(bySet));
}

// The generation taken here is what operator() compares: after load or clear it differs and the
// cached decisions are ignored, and sets interned later have indices past m_bySet, so they are
// judged from their text too.
EntryFilter::EntryFilter(const EntriesModel& model, CategoryFilter filter, std::vector<bool> bySet)
    : m_model(&model),
      m_filter(std::move(filter)),
      m_bySet(std::move(bySet)),
      m_generation(model.m_generation) {}

EntriesModel::EntriesModel(QObject* parent) : QAbstractTableModel(parent) {}

int EntriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int EntriesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntriesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return cell(index.row(), index.column());
}

QVariant EntriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Cat:
            return tr("Cat");
        case Url:
            return tr("Url");
        case Keyword:
            return tr("Check keyword");
        case RelativeFile:
            return tr("file (relative path)");
        case FillMode:
            return tr("Fill Mode");
        default:
            return {};
    }
}

QString EntriesModel::cell(int row, int column) const {
    const Entry& e = m_rows[row].entry;
    switch (column) {
        case Cat:
            return e.category;
        case Url:
            return e.url;
        case Keyword:
            return e.keyword;
        case RelativeFile:
            return e.relativeFile;
        case FillMode:
            return e.fillMode;
        default:
            return {};
    }
}

void EntriesModel::setCell(int row, int column, const QString& text) {
    Row& r = m_rows[row];
    switch (column) {
        case Cat:
            // A category edit interns the text first, so the filter and hasCategory see the new
            // names at once.
            r.set = internSet(text);
            r.entry.category = m_sets[r.set].text;
            break;
        case Url:
            r.entry.url = text;
            break;
        case Keyword:
            r.entry.keyword = text;
            break;
        case RelativeFile:
            r.entry.relativeFile = text;
            break;
        case FillMode:
            r.entry.fillMode = text;
            break;
        default:
            return;
    }
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

void EntriesModel::clearRelativeFiles() {
    for (Row& r : m_rows) r.entry.relativeFile.clear();
    // The guard avoids an index range ending at row -1; no roles are given, so views treat every
    // role as changed.
    if (!isEmpty()) emit dataChanged(index(0, RelativeFile), index(size() - 1, RelativeFile));
}

void EntriesModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Example: Cat cells b, a, c sorted ascending give byNewRow 1, 0, 2 (the old row for each new
    // row) and its inverse newRowOf 1, 0, 2; persistent indexes such as selections are moved
    // through newRowOf before layoutChanged.
    std::vector<int> byNewRow(m_rows.size());
    std::iota(byNewRow.begin(), byNewRow.end(), 0);
    std::stable_sort(byNewRow.begin(), byNewRow.end(), [&](int a, int b) {
        const int c = QString::compare(cell(a, column), cell(b, column), Qt::CaseSensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (size_t i = 0; i < byNewRow.size(); ++i) {
        sorted.push_back(std::move(m_rows[byNewRow[i]]));
        newRowOf[byNewRow[i]] = int(i);
    }
    m_rows = std::move(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& old : from) to.append(index(newRowOf[old.row()], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

Qt::SortOrder HeaderSortToggle::click(int column) {
    const bool same = column == m_column;
    m_column = column;
    // Example: from the starting state, a click on Cat gives descending, Cat again gives
    // ascending, and then Url gives ascending.
    m_order = same && m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    return m_order;
}

bool EntriesModel::load(const QString& path) {
    std::optional<textfiles::DecodedText> file;
    // The file is read before beginResetModel, so a FileError leaves the entries and views
    // untouched; a missing file still empties the model.
    if (QFileInfo::exists(path)) file = textfiles::readDecoded(path);
    beginResetModel();
    forgetEntries();
    if (file) {
        m_encoding = file->encoding;
        // The count of LF characters plus one serves as the row estimate, so the rows are
        // allocated up front.
        m_rows.reserve(file->text.count(u'\n') + 1);
        forEachLine(file->text, [&](QStringView text) {
            if (text.isEmpty()) return;
            const ListLine line = parseLine(text);
            m_rows.push_back(makeRow({line.category, line.url, line.keyword, {}, line.fillMode}));
        });
    }
    endResetModel();
    return file.has_value();
}

void EntriesModel::clear() {
    beginResetModel();
    forgetEntries();
    endResetModel();
}

void EntriesModel::forgetEntries() {
    // The generation moves on with every reset, because set indices held by earlier EntryFilters
    // would otherwise point at the new sets.
    ++m_generation;
    m_rows.clear();
    m_sets.clear();
    m_setOfText.clear();
    m_nameIds.clear();
}

QString EntriesModel::linesText(const EntryFilter* filter) const {
    // Sized first: growing a text of several megabytes step by step costs more than writing it.
    qsizetype size = 0;
    // Both passes use the same rows and the same filter: the first sums listLineSize plus 2 for
    // each CR LF, and the second writes into the reserved text.
    for (int row = 0; row < this->size(); ++row) {
        const Entry& e = m_rows[row].entry;
        if (!filter || (*filter)(row))
            size += listLineSize(e.category, e.keyword, e.fillMode, e.url) + 2;
    }
    QString text;
    text.reserve(size);
    for (int row = 0; row < this->size(); ++row) {
        if (filter && !(*filter)(row)) continue;
        const Entry& e = m_rows[row].entry;
        appendListLine(text, e.category, e.keyword, e.fillMode, e.url);
        text.append(QLatin1String("\r\n"));
    }
    return text;
}

bool EntriesModel::write(const QString& path) const {
    // With no rows nothing is written, so an emptied list never blanks the file.
    if (isEmpty()) return false;
    textfiles::writeTextAtomic(path, linesText(nullptr), m_encoding);
    return true;
}

void EntriesModel::saveList(const QString& path, const CategoryFilter& categoryFilter,
                            bool urlsOnly) const {
    const EntryFilter passes = filter(categoryFilter);
    if (!urlsOnly) {
        // Full lines keep the encoding the list was loaded with; URLs alone go through appendLines
        // instead.
        textfiles::writeTextAtomic(path, linesText(&passes), m_encoding);
        return;
    }
    QStringList urls;
    for (int row = 0; row < size(); ++row)
        if (passes(row)) urls.append(m_rows[row].entry.url);
    appendLines(path, urls);
}

void EntriesModel::append(const QList<Entry>& entries) {
    // The guard matters because zero entries would hand beginInsertRows a last row before its
    // first.
    if (entries.isEmpty()) return;
    beginInsertRows({}, size(), size() + int(entries.size()) - 1);
    for (const Entry& e : entries) m_rows.push_back(makeRow(e));
    endInsertRows();
}

void EntriesModel::appendToFile(const QString& path, const QList<Entry>& entries) {
    QStringList lines;
    // The file receives the lines before the model receives the rows.
    for (const Entry& e : entries)
        lines.append(formatLine({e.category, e.keyword, e.fillMode, e.url}));
    appendLines(path, lines);
    append(entries);
}

void EntriesModel::remove(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int EntriesModel::moveBy(int row, int delta) {
    const int target = moveTarget(row, delta, size());
    // A move onto the same row stops before beginMoveRows; otherwise, for example, row 2 moving to
    // 3 passes destination 4, and row 3 moving to 1 passes 1.
    if (target == row) return row;
    // Qt names the row the moved one lands before, counted before the move.
    beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
    Row moved = std::move(m_rows[row]);
    m_rows.erase(m_rows.begin() + row);
    m_rows.insert(m_rows.begin() + target, std::move(moved));
    endMoveRows();
    return target;
}

bool EntriesModel::hasCategory(int row, const QString& name) const {
    const std::vector<int>& names = m_sets[m_rows[row].set].names;
    // An unknown name has id -1 and is never found, so the answer is false.
    return std::find(names.begin(), names.end(), nameId(name)) != names.end();
}

QStringList EntriesModel::categoryTextsInOrder() const {
    std::vector<bool> seen(m_sets.size());
    QStringList texts;
    for (const Row& r : m_rows) {
        // A set no remaining row uses is skipped, and each text appears once because each set
        // holds one distinct text.
        if (seen[r.set]) continue;
        seen[r.set] = true;
        texts.append(r.entry.category);
    }
    return texts;
}

template <typename Change>
int EntriesModel::changeCategories(Change&& change) {
    // A change depends on the text alone, so it is worked out once per distinct text.
    std::vector<std::optional<int>> newSet(m_sets.size());
    int changed = 0;
    for (Row& r : m_rows) {
        std::optional<int>& to = newSet[r.set];
        // newSet covers only the sets present at the start; each row is visited once, so a set
        // interned during the loop is never looked up here, and the change receives a copy of the
        // text.
        if (!to) to = internSet(change(r.set, QString(m_sets[r.set].text)));
        if (*to == r.set) continue;
        r.set = *to;
        r.entry.category = m_sets[r.set].text;
        ++changed;
    }
    // One signal covers the whole Cat column, and it is sent only when at least one row changed.
    if (changed) emit dataChanged(index(0, Cat), index(size() - 1, Cat), {Qt::DisplayRole});
    return changed;
}

int EntriesModel::checkRecipForAll(const QString& selected) {
    const int recip = nameId(kRecipCategory);
    const int chosen = nameId(selected);
    return changeCategories([&](int set, const QString& text) {
        const std::vector<int>& names = m_sets[set].names;
        auto has = [&](int id) { return std::find(names.begin(), names.end(), id) != names.end(); };
        // Example: with news selected, the text "news," becomes "crecip,news,"; a text that
        // already holds crecip, or lacks news, stays as it is.
        if (has(recip) || (selected != kRecipCategory && !has(chosen))) return text;
        return kRecipCategory + u',' + text;
    });
}

int EntriesModel::uncheckRecipForAll(const QString& selected) {
    const int recip = nameId(kRecipCategory);
    const int chosen = nameId(selected);
    return changeCategories([&](int set, const QString& text) {
        const std::vector<int>& names = m_sets[set].names;
        auto has = [&](int id) { return std::find(names.begin(), names.end(), id) != names.end(); };
        // With crecip selected, chosen equals recip, so every entry holding crecip loses it; a
        // crecip right after ">" is not removed by withoutCategory, so its set stays the same and
        // the row is not counted.
        return has(recip) && has(chosen) ? withoutCategory(text, kRecipCategory) : text;
    });
}

int EntriesModel::nameId(const QString& name) const {
    return m_nameIds.value(name, -1);
}

int EntriesModel::internSet(const QString& categoryText) {
    if (auto it = m_setOfText.constFind(categoryText); it != m_setOfText.cend()) return *it;
    CategorySet set{categoryText, {}};
    // A name is a piece between "," or ">" (or the start) and a ",": exactly what hasCategory
    // finds for names that hold neither character.
    qsizetype start = 0;
    // Example: "a>b,c," yields b and c: the ">" at 1 moves start to 2, the "," at 3 closes b, and
    // the one at 5 closes c; "a" is no name, and an empty piece between two commas is skipped by i
    // > start.
    for (qsizetype i = 0; i < categoryText.size(); ++i) {
        const QChar c = categoryText[i];
        if (c != u',' && c != u'>') continue;
        if (c == u',' && i > start) {
            const QString name = categoryText.mid(start, i - start);
            auto it = m_nameIds.constFind(name);
            // Ids are handed out in order of first appearance across all texts and last until
            // forgetEntries; a name repeated within one text is pushed twice.
            if (it == m_nameIds.cend()) it = m_nameIds.insert(name, int(m_nameIds.size()));
            set.names.push_back(*it);
        }
        start = i + 1;
    }
    m_sets.push_back(std::move(set));
    m_setOfText.insert(categoryText, int(m_sets.size()) - 1);
    return int(m_sets.size()) - 1;
}

EntriesModel::Row EntriesModel::makeRow(Entry entry) {
    const int set = internSet(entry.category);
    // The row takes the set's QString, so equal texts share one implicitly shared copy.
    entry.category = m_sets[set].text;
    return {std::move(entry), set};
}

}  // namespace urllist
