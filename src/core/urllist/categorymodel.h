#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include "categories.h"

// The known categories of the "Categories" window: one checkable row per name, row 0 always the
// built-in "crecip", plus the filter mode. The category menus of the main window and of
// "File entries" hold one item per row at the same index: they follow rowsInserted and
// rowsRemoved. The known categories are never stored; they are rebuilt from each loaded list.
namespace urllist {

class CategoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit CategoryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QString name(int row) const { return m_rows[row].name; }
    QStringList names() const;
    bool isChecked(int row) const { return m_rows[row].checked; }
    void setChecked(int row, bool checked);
    FilterMode mode() const { return m_mode; }
    void setMode(FilterMode mode) { m_mode = mode; }

    // addtomnu: appends an unchecked row. An empty name or a known one is ignored (Ok, nothing
    // added); a refused name returns why, for the window's message.
    NameCheck addtomnu(const QString& name);
    // "Delete": every row but "crecip" can go; entries keep the name in their texts.
    bool removeCategory(int row);
    // resetavcat: forgets every category but "crecip", which keeps its check state.
    void resetavcat();
    // loadwhatishere: adds the names used by the given category texts, in order; names that
    // cannot be categories are skipped.
    void loadwhatishere(const QStringList& categoryTexts);

    // The filter as the rows and the mode stand now.
    CategoryFilter filter() const;
    // updatejvpopupmenufromlistview: the check mark of each row's menu item for an entry.
    QList<bool> menuMarks(const QString& categoryText) const;
    // jvpopupclick / jv2popupclick: the entry's new text after its menu item at row is clicked.
    // A marked item removes its name; an unmarked one rebuilds the text from the marked items
    // in row order, so names without a row drop out.
    QString toggledText(const QString& categoryText, int row) const;

private:
    struct Row {
        QString name;
        bool checked = false;
    };
    QList<Row> m_rows;
    FilterMode m_mode = FilterMode::Include;
};

}  // namespace urllist
