#include "listwindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ravelin {

TForm5::TForm5(QWidget* owner) : ToolWindow(owner, "TForm5") {
    ListView1 = makeListView(this, "ListView1", 1);
    ListView1->setColumnWidth(0, 195);
    GroupBox1 = makeControl<QGroupBox>(this, "GroupBox1");
    Edit1 = makeControl<QLineEdit>(GroupBox1, "Edit1");
    Button1 = makeControl<QPushButton>(GroupBox1, "Button1");
    auto* addRow = new QHBoxLayout(GroupBox1);
    addRow->addWidget(Edit1);
    addRow->addWidget(Button1);
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    RadioGroup1 = makeControl<QGroupBox>(this, "RadioGroup1");
    auto* modes = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 3; ++i) {
        RadioGroup1Items[i] = makeControl<QRadioButton>(RadioGroup1, "RadioGroup1Item");
        modes->addWidget(RadioGroup1Items[i]);
    }
    RadioGroup1Items[0]->setChecked(true);
    PopupMenu1 = makeControl<QMenu>(this, "PopupMenu1");
    Checkrecipforall1 = PopupMenu1->addAction(QString());
    Checkrecipforall1->setObjectName("Checkrecipforall1");
    Uncheckrecipforall1 = PopupMenu1->addAction(QString());
    Uncheckrecipforall1->setObjectName("Uncheckrecipforall1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(GroupBox1);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttonRow({Button2, Button3}));
    retranslateUi();
}

void TForm5::retranslateUi() {
    setWindowTitle(tr("Categories"));
    Button2->setText(tr("Delete"));
    Button3->setText(tr("Close"));
    GroupBox1->setTitle(tr("Add new"));
    Edit1->setAccessibleName(tr("Add new"));
    Button1->setText(tr("Add"));
    setColumnHeadings(ListView1, {tr("Category")});
    ListView1->setAccessibleName(tr("Categories"));
    Checkrecipforall1->setText(tr("Check recip for all"));
    Uncheckrecipforall1->setText(tr("Uncheck recip for all"));
    RadioGroup1Items[0]->setText(tr("Include"));
    RadioGroup1Items[1]->setText(tr("Exclude"));
    RadioGroup1Items[2]->setText(tr("Include if at least 1"));
}

TForm6::TForm6(QWidget* owner) : ToolWindow(owner, "TForm6") {
    ListView1 = makeListView(this, "ListView1", 2);
    ListView1->setSortingEnabled(true);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button6 = makeControl<QPushButton>(this, "Button6");
    Button7 = makeControl<QPushButton>(this, "Button7");
    Button7->setText("R");
    SpeedButton4 = makeControl<QToolButton>(this, "SpeedButton4");
    SpeedButton3 = makeControl<QToolButton>(this, "SpeedButton3");
    SpeedButton1 = makeControl<QToolButton>(this, "SpeedButton1");
    SpeedButton2 = makeControl<QToolButton>(this, "SpeedButton2");
    SpeedButton4->setText("-10");
    SpeedButton3->setText("-1");
    SpeedButton1->setText("+1");
    SpeedButton2->setText("+10");
    Button15 = makeControl<QToolButton>(this, "Button15");
    Button15->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(
        buttonRow({SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2, Button15}));
    layout->addLayout(buttonRow({Button1, Button6, Button3, Button2, Button5, Button7, Button4}));
    retranslateUi();
}

void TForm6::retranslateUi() {
    setWindowTitle(tr("File entries"));
    ListView1->setAccessibleName(tr("File entries"));
    Button1->setText(tr("Set to this one"));
    Button2->setText(tr("Delete"));
    Button3->setText(tr("Edit"));
    Button4->setText(tr("Close"));
    Button5->setText(tr("Save"));
    Button6->setText(tr("Local Set"));
    Button7->setAccessibleName(tr("Reload"));
    Button15->setAccessibleName(tr("Search"));
    SpeedButton4->setAccessibleName(tr("Move 10 up"));
    SpeedButton3->setAccessibleName(tr("Move 1 up"));
    SpeedButton1->setAccessibleName(tr("Move 1 down"));
    SpeedButton2->setAccessibleName(tr("Move 10 down"));
}

TForm7::TForm7(QWidget* owner) : ToolWindow(owner, "TForm7") {
    Memo1 = makeControl<QPlainTextEdit>(this, "Memo1");
    Label1 = makeBuddyLabel(this, "Label1", Memo1);
    CheckBox1 = makeControl<QCheckBox>(this, "CheckBox1");
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button4 = makeControl<QPushButton>(this, "Button4");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttonRow({Button1, Button4, Button2}));
    retranslateUi();
}

void TForm7::retranslateUi() {
    setWindowTitle(tr("Mass addition"));
    Button1->setText(tr("Add"));
    Button2->setText(tr("Close"));
    CheckBox1->setText(tr("Use domain as recip keyword"));
    Label1->setText(tr("Here you can add several websites to your list"));
    Button4->setText(tr("New list"));
}

SearchWindow::SearchWindow(QWidget* owner, const char* className) : ToolWindow(owner, className) {
    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button1->setText("<<");
    Button2->setText("<");
    Button3->setText("0");
    Button4->setText(">");
    Button5->setText(">>");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Edit1);
    layout->addLayout(row);
    layout->addLayout(buttonRow({Button1, Button2, Button3, Button4, Button5}));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    retranslateUi();
}

void SearchWindow::retranslateUi() {
    setWindowTitle(tr("Search"));
    Label1->setText(tr("Search string:"));
    Button1->setAccessibleName(tr("First match from the top"));
    Button2->setAccessibleName(tr("Previous match"));
    Button3->setAccessibleName(tr("Go to the current list position"));
    Button4->setAccessibleName(tr("Next match"));
    Button5->setAccessibleName(tr("First match from the bottom"));
}

}  // namespace ravelin
