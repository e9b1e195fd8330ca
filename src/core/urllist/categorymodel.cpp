/*
 * Keeps the category rows in one list indexed by row. The constructor puts crecip at row 0 and
 * removeCategory refuses to remove it, so menus that mirror rows by index stay aligned. Rows are
 * only appended at the end, by addtomnu and loadwhatishere, and are removed by removeCategory or
 * resetavcat, each inside the matching begin/end calls. Check states change through setChecked,
 * which signals only real changes, while filter, menuMarks and toggledText read the rows as they
 * stand.
 */
#include "categorymodel.h"

#include <QSet>

namespace urllist {

CategoryModel::CategoryModel(QObject* parent) : QAbstractListModel(parent) {
    m_rows.append({kRecipCategory, false});
}

int CategoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CategoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = m_rows[index.row()];
    if (role == Qt::DisplayRole) return row.name;
    if (role == Qt::CheckStateRole) return row.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool CategoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags CategoryModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant CategoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Category");
    return {};
}

QStringList CategoryModel::names() const {
    QStringList out;
    out.reserve(m_rows.size());
    for (const Row& row : m_rows) out.append(row.name);
    return out;
}

void CategoryModel::setChecked(int row, bool checked) {
    // The early return keeps views and menus from receiving dataChanged when nothing changed;
    // setData still reports true in that case.
    if (m_rows[row].checked == checked) return;
    m_rows[row].checked = checked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

NameCheck CategoryModel::addtomnu(const QString& name) {
    const NameCheck check = checkCategoryName(name);
    if (check != NameCheck::Ok || name.isEmpty() || names().contains(name)) return check;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append({name, false});
    endInsertRows();
    return NameCheck::Ok;
}

bool CategoryModel::removeCategory(int row) {
    // Row 0 is refused, so crecip always stays first.
    if (row <= 0 || row >= m_rows.size()) return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    return true;
}

void CategoryModel::resetavcat() {
    if (m_rows.size() < 2) return;
    // Rows 1 through the last go in a single removal, so row 0 keeps its check state.
    beginRemoveRows({}, 1, int(m_rows.size()) - 1);
    m_rows.resize(1);
    endRemoveRows();
}

void CategoryModel::loadwhatishere(const QStringList& categoryTexts) {
    const QStringList current = names();
    // The set spares a repeated name another call to addtomnu, which rebuilds names() each time; a
    // refused name also lands in the set, so it is checked only once.
    QSet<QString> known(current.begin(), current.end());
    for (const QString& text : categoryTexts) {
        for (const QString& name : categoryNames(text)) {
            if (known.contains(name)) continue;
            known.insert(name);
            addtomnu(name);
        }
    }
}

CategoryFilter CategoryModel::filter() const {
    CategoryFilter out{m_mode, {}};
    for (const Row& row : m_rows)
        if (row.checked) out.checked.append(row.name);
    return out;
}

QList<bool> CategoryModel::menuMarks(const QString& categoryText) const {
    const QStringList present = categoryNames(categoryText);
    QList<bool> marks;
    marks.reserve(m_rows.size());
    // Names in the text that have no row are simply not reported; the list has exactly one mark
    // per row.
    for (const Row& row : m_rows) marks.append(present.contains(row.name));
    return marks;
}

QString CategoryModel::toggledText(const QString& categoryText, int row) const {
    QList<bool> marks = menuMarks(categoryText);
    // Example: with rows crecip, news, sport and the text "sport,other,", clicking news gives
    // marks false, true, true and the text "news,sport,", because "other" has no row.
    if (marks[row]) return withoutCategory(categoryText, m_rows[row].name);
    marks[row] = true;
    QString text;
    for (int i = 0; i < m_rows.size(); ++i)
        if (marks[i]) text += m_rows[i].name + u',';
    return text;
}

}  // namespace urllist
