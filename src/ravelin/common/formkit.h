#pragma once

#include <QEvent>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QHBoxLayout;
class QTreeView;
class QStandardItemModel;

namespace ravelin {

// Creates a child control with its form name as objectName, so that code and tests find it.
template <typename T>
T* makeControl(QWidget* parent, const char* name) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A label that names the control it stands beside, which gives that control its accessible name.
QLabel* makeBuddyLabel(QWidget* parent, const char* name, QWidget* buddy);

// A list view: a tree view without root decoration over a model holding only the headings.
QTreeView* makeListView(QWidget* parent, const char* name, int columns);
void setColumnHeadings(QTreeView* view, const QStringList& headings);

// A row of buttons, left-aligned.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

// Sets a hint as tool tip and, for controls without a real caption, as accessible name.
void setHint(QWidget* control, const QString& hint);

// Base of every tool window: a top-level window owned by the main window, created hidden at
// start-up, which rewrites its texts whenever the interface language changes.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QWidget* owner, const char* className);

protected:
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi() = 0;
};

}  // namespace ravelin
