#pragma once

// What the list windows share: a view that shows chosen columns of a shared model under its own
// headings, row selection helpers, and the category menus that follow the known categories.

#include <QIdentityProxyModel>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QTreeView;

namespace urllist {
class CategoryModel;
}

namespace ravelin {

// Shows the given columns of its source, in that order, row for row, under headings of its own
// (the views of one shared model each speak their own words). Sorting reorders the source.
class ColumnsProxy : public QIdentityProxyModel {
public:
    ColumnsProxy(std::vector<int> columns, QObject* parent);

    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    QModelIndex sibling(int row, int column, const QModelIndex&) const override {
        return index(row, column);
    }
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sourceColumn(int column) const { return m_columns[size_t(column)]; }

private:
    std::vector<int> m_columns;
    QStringList m_headings;
};

// Puts the list view over the given columns of a shared model, in place of its own model.
ColumnsProxy* showColumns(QTreeView* view, QAbstractItemModel* source, std::vector<int> columns);

// The selected rows in row order.
QList<int> selectedRows(const QTreeView* view);
// The row when exactly one is selected.
std::optional<int> singleSelectedRow(const QTreeView* view);
// Selects one row alone, makes it current and scrolls it into view.
void selectRow(QTreeView* view, int row);

// Keeps a menu at one checkable item per known category, at the category's row, for as long
// as the menu lives; clicking an item calls onClick with its row.
void bindCategoryMenu(QMenu* menu, urllist::CategoryModel* categories,
                      std::function<void(int row)> onClick);
// Sets the check marks of a category menu, item by item.
void setMenuMarks(QMenu* menu, const QList<bool>& marks);

}  // namespace ravelin
