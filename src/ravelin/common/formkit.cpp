/*
 * Helpers that build tool-window controls with object names, list views over empty item models,
 * left-aligned button rows and accessibility hints, plus the base window that rewrites its texts
 * on a language change.
 */
#include "formkit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace ravelin {

QLabel* makeBuddyLabel(QWidget* parent, const char* name, QWidget* buddy) {
    auto* label = makeControl<QLabel>(parent, name);
    label->setBuddy(buddy);
    return label;
}

// The model is a child of the view, which lets showColumns delete it when a proxy replaces it.
QTreeView* makeListView(QWidget* parent, const char* name, int columns) {
    auto* view = makeControl<QTreeView>(parent, name);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setModel(new QStandardItemModel(0, columns, view));
    return view;
}

// Headings past the model's column count are dropped: three headings on a two-column model set
// only sections 0 and 1.
void setColumnHeadings(QTreeView* view, const QStringList& headings) {
    QAbstractItemModel* model = view->model();
    for (int i = 0; i < headings.size() && i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, headings[i]);
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    for (QWidget* b : buttons) row->addWidget(b);
    row->addStretch();
    return row;
}

// A control without a text property reads as an empty string here, so it also takes the hint as
// accessible name.
void setHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
    // One- and two-letter captions ("u", "R", "d") tell a screen reader nothing; the hint does.
    if (control->property("text").toString().size() < 3) control->setAccessibleName(hint);
}

// Subclass constructors call retranslateUi themselves; a virtual call from this constructor would
// not reach their override.
ToolWindow::ToolWindow(QWidget* owner, const char* className) : QWidget(owner, Qt::Window) {
    setObjectName(QString::fromLatin1(className));
    hide();
}

void ToolWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

}  // namespace ravelin
