/*
 * Builds six tool windows of the key data. Each constructor creates its controls through
 * makeControl under their form names, lays them out, and finally calls retranslateUi, which the
 * ToolWindow base calls again on every language change. Constructors set structure only: window
 * titles, captions, tab titles, column headings and accessible names are all set in retranslateUi,
 * so new visible text belongs there to follow a language switch. The controls are public members,
 * left for other code to wire up their behaviour.
 */
#include "keywindows.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ravelin {
// The tree spans all nine rows of the first column, and the side column holds one control per row.
TForm2::TForm2(QWidget* owner) : ToolWindow(owner, "TForm2") {
    TreeView1 = makeControl<QTreeWidget>(this, "TreeView1");
    TreeView1->setHeaderHidden(true);
    // InternalMove lets the user reorder the menu's items by dragging them within the tree.
    TreeView1->setDragDropMode(QAbstractItemView::InternalMove);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button6 = makeControl<QPushButton>(this, "Button6");
    Button7 = makeControl<QPushButton>(this, "Button7");
    Button8 = makeControl<QPushButton>(this, "Button8");
    CheckBox1 = makeControl<QCheckBox>(this, "CheckBox1");
    auto* layout = new QGridLayout(this);
    layout->addWidget(TreeView1, 0, 0, 9, 1);
    // The array order, not the names, sets the top-to-bottom order: Button5 (Key) first, CheckBox1
    // last. Its nine entries must match the loop count and the tree's row span.
    QWidget* side[] = {Button5, Button6, Button7, Button4,  Button3,
                       Button1, Button8, Button2, CheckBox1};
    for (int i = 0; i < 9; ++i) layout->addWidget(side[i], i, 1);
    retranslateUi();
}

void TForm2::retranslateUi() {
    setWindowTitle(tr("Context menu"));
    // The tree has no caption of its own, so it takes the window's title as its accessible name.
    TreeView1->setAccessibleName(tr("Context menu"));
    Button1->setText(tr("Save tree"));
    Button2->setText(tr("Reload R menu"));
    Button3->setText(tr("test selected"));
    Button4->setText(tr("Del"));
    Button5->setText(tr("Key"));
    Button6->setText(tr("Subkey"));
    Button7->setText(tr("Edit text"));
    Button8->setText(tr("Load tree"));
    CheckBox1->setText(tr("Can select Xml keys from file"));
}

// TabSheet2 is added first, so the custom-file list is the first tab and TabSheet1 the second.
TForm3::TForm3(QWidget* owner) : ToolWindow(owner, "TForm3") {
    PageControl1 = makeControl<QTabWidget>(this, "PageControl1");
    TabSheet2 = makeControl<QWidget>(PageControl1, "TabSheet2");
    TabSheet1 = makeControl<QWidget>(PageControl1, "TabSheet1");
    ListView2 = makeListView(TabSheet2, "ListView2", 2);
    ListView1 = makeListView(TabSheet1, "ListView1", 2);
    (new QVBoxLayout(TabSheet2))->addWidget(ListView2);
    (new QVBoxLayout(TabSheet1))->addWidget(ListView1);
    // Tabs start untitled; retranslateUi looks each one up with indexOf, so the titles follow the
    // sheets even if the tab order changes.
    PageControl1->addTab(TabSheet2, {});
    PageControl1->addTab(TabSheet1, {});
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button6 = makeControl<QPushButton>(this, "Button6");
    JvSpeedButton3 = makeControl<QToolButton>(this, "JvSpeedButton3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    // Left to right: edit, save, Close.
    layout->addLayout(buttonRow({Button3, JvSpeedButton3, Button6}));
    retranslateUi();
}

void TForm3::retranslateUi() {
    setWindowTitle(tr("Select the key"));
    Button3->setText(tr("edit"));
    Button6->setText(tr("Close"));
    JvSpeedButton3->setText(tr("save"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), tr("Costum xml file"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), tr("Xml file"));
    // After showColumns swaps in a ColumnsProxy, these headings go to the proxy's own heading
    // list.
    setColumnHeadings(ListView2, {tr("Key"), tr("Value")});
    setColumnHeadings(ListView1, {tr("Key"), tr("Value")});
    ListView2->setAccessibleName(tr("Costum xml file"));
    ListView1->setAccessibleName(tr("Xml file"));
}

// The buddy labels give both edits their accessible names; the button row reads Add, clear, Close.
TForm4::TForm4(QWidget* owner) : ToolWindow(owner, "TForm4") {
    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    Edit2 = makeControl<QLineEdit>(this, "Edit2");
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Label2 = makeBuddyLabel(this, "Label2", Edit2);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    auto* layout = new QFormLayout(this);
    layout->addRow(Label1, Edit1);
    layout->addRow(Label2, Edit2);
    layout->addRow(buttonRow({Button1, Button3, Button2}));
    retranslateUi();
}

void TForm4::retranslateUi() {
    setWindowTitle(tr("New entry"));
    Button1->setText(tr("Add"));
    Button2->setText(tr("Close"));
    Button3->setText(tr("clear"));
    Label1->setText(tr("Key"));
    Label2->setText(tr("Value"));
}

TForm9::TForm9(QWidget* owner) : ToolWindow(owner, "TForm9") {
    Memo1 = makeControl<QPlainTextEdit>(this, "Memo1");
    // The vertical scroll bar shows even when the words fit.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttonRow({Button1, Button3, Button2}));
    retranslateUi();
}

void TForm9::retranslateUi() {
    setWindowTitle(tr("Scroll words"));
    Memo1->setAccessibleName(tr("Scroll words"));
    Button1->setText(tr("clear"));
    Button2->setText(tr("close"));
    Button3->setText(tr("save"));
}

// A two-column list of field and value; the buttons read Add, Delete, Close.
TForm12::TForm12(QWidget* owner) : ToolWindow(owner, "TForm12") {
    ListView2 = makeListView(this, "ListView2", 2);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView2);
    layout->addLayout(buttonRow({Button3, Button1, Button2}));
    retranslateUi();
}

void TForm12::retranslateUi() {
    setWindowTitle(tr("Form field and Key Value"));
    ListView2->setAccessibleName(tr("Form field and Key Value"));
    Button1->setText(tr("Delete"));
    Button2->setText(tr("Close"));
    Button3->setText(tr("Add"));
    setColumnHeadings(ListView2, {tr("Form fields"), tr("Value")});
}

// Edit2 is read-only and sits beside Button4 in place of a label; Button4 is not a buddy, so Edit2
// gets its accessible name in retranslateUi.
TForm13::TForm13(QWidget* owner) : ToolWindow(owner, "TForm13") {
    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    Edit2 = makeControl<QLineEdit>(this, "Edit2");
    Edit2->setReadOnly(true);
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    auto* layout = new QFormLayout(this);
    layout->addRow(Label1, Edit1);
    layout->addRow(Button4, Edit2);
    layout->addRow(buttonRow({Button1, Button3, Button2}));
    retranslateUi();
}

void TForm13::retranslateUi() {
    setWindowTitle(tr("Add"));
    Button1->setText(tr("Add"));
    Button2->setText(tr("Close"));
    Button3->setText(tr("clear"));
    Button4->setText(tr("Key"));
    Label1->setText(tr("Field"));
    Edit2->setAccessibleName(tr("Key"));
}

}  // namespace ravelin
