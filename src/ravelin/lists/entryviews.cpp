/*
 * Helpers for list views over shared models. ColumnsProxy shows a chosen subset and order of
 * source columns under its own horizontal headings, and showColumns puts it in place of a view's
 * placeholder model. The selection helpers read and set whole-row selections, and bindCategoryMenu
 * keeps one checkable menu action per category row in step with the category model. The proxy
 * never changes row numbers, so a row from selectedRows also indexes the source model.
 */
#include "entryviews.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>
#include <algorithm>

#include "categories.h"
#include "categorymodel.h"

namespace ravelin {

ColumnsProxy::ColumnsProxy(std::vector<int> columns, QObject* parent)
    : QIdentityProxyModel(parent), m_columns(std::move(columns)) {
    // One empty heading per shown column until setHeaderData fills it.
    m_headings.resize(qsizetype(m_columns.size()));
}

// The proxy is flat: no index has children.
int ColumnsProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Row bounds come from the source's row count, column bounds from the shown columns.
QModelIndex ColumnsProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || !sourceModel() || column < 0 || column >= columnCount() || row < 0 ||
        row >= sourceModel()->rowCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ColumnsProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || !sourceModel()) return {};
    return sourceModel()->index(proxyIndex.row(), sourceColumn(proxyIndex.column()));
}

// A change in a column this view does not show maps to no index; the views ignore it.
QModelIndex ColumnsProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    // With shown columns {3, 0}, source column 0 maps to proxy column 1 and source column 2 to no
    // index.
    if (!sourceIndex.isValid()) return {};
    auto at = std::find(m_columns.begin(), m_columns.end(), sourceIndex.column());
    if (at == m_columns.end()) return {};
    return createIndex(sourceIndex.row(), int(at - m_columns.begin()));
}

// Other orientations and roles fall through to the base proxy, which answers from the source
// model.
QVariant ColumnsProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headings.size())
        return m_headings[section];
    return QIdentityProxyModel::headerData(section, orientation, role);
}

bool ColumnsProxy::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                 int role) {
    // Edit and display roles store the same string, and only the changed section is reported.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) ||
        section < 0 || section >= m_headings.size())
        return false;
    m_headings[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

// Sorting reorders the source itself, so every view on that source sees the new order.
void ColumnsProxy::sort(int column, Qt::SortOrder order) {
    if (sourceModel() && column >= 0 && column < columnCount())
        sourceModel()->sort(sourceColumn(column), order);
}

// The proxy is a child of the view. The old model is deleted only when the view owns it, as with
// the one makeListView creates, and only after the view has stopped using it.
ColumnsProxy* showColumns(QTreeView* view, QAbstractItemModel* source, std::vector<int> columns) {
    QAbstractItemModel* placeholder = view->model();
    auto* proxy = new ColumnsProxy(std::move(columns), view);
    proxy->setSourceModel(source);
    view->setModel(proxy);
    if (placeholder && placeholder->parent() == view) delete placeholder;
    return proxy;
}

// Rows come back ascending: selecting row 5 and then row 2 gives {2, 5}.
QList<int> selectedRows(const QTreeView* view) {
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<int> singleSelectedRow(const QTreeView* view) {
    const QList<int> rows = selectedRows(view);
    // Empty when no row or more than one row is selected.
    return rows.size() == 1 ? std::optional<int>(rows.front()) : std::nullopt;
}

void selectRow(QTreeView* view, int row) {
    const QModelIndex at = view->model()->index(row, 0);
    // A row out of range yields an invalid index and changes nothing.
    if (!at.isValid()) return;
    view->selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(at);
}

void bindCategoryMenu(QMenu* menu, urllist::CategoryModel* categories,
                      std::function<void(int row)> onClick) {
    // Each action is inserted before the one at its row, and value() returns null past the end,
    // which appends; so action positions match category rows. Ampersands are doubled so a name
    // such as "A&B" shows a literal "&" and no mnemonic.
    auto insertItems = [menu, categories, onClick](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row) {
            const QString name = categories->name(row);
            auto* item = new QAction(QString(name).replace(u'&', QLatin1String("&&")), menu);
            if (name == urllist::kRecipCategory) item->setObjectName("crecip1");
            item->setCheckable(true);
            menu->insertAction(menu->actions().value(row), item);
            // The row is the action's menu position at click time, so it stays right after rows
            // above it are added or removed.
            QObject::connect(item, &QAction::triggered, menu, [menu, item, onClick] {
                onClick(int(menu->actions().indexOf(item)));
            });
        }
    };
    // With no categories the range is 0 to -1 and nothing is added.
    insertItems({}, 0, categories->rowCount() - 1);
    QObject::connect(categories, &QAbstractItemModel::rowsInserted, menu, insertItems);
    QObject::connect(categories, &QAbstractItemModel::rowsAboutToBeRemoved, menu,
                     [menu](const QModelIndex&, int first, int last) {
                         // Deleting from the last row down keeps the lower positions valid;
                         // deleting an action also takes it out of the menu.
                         for (int row = last; row >= first; --row)
                             delete menu->actions().value(row);
                     });
}

void setMenuMarks(QMenu* menu, const QList<bool>& marks) {
    const QList<QAction*> items = menu->actions();
    // Missing marks read as false, so a short list unchecks the remaining actions.
    for (qsizetype i = 0; i < items.size(); ++i) items[i]->setChecked(marks.value(i));
}

}  // namespace ravelin
