#pragma once

// The windows of the list entries: categories, the entry list, mass addition and the two
// search windows.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

#include "formkit.h"

namespace ravelin {

// "Categories": the categories, which of them the filter includes, and the filter mode.
class TForm5 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* owner);
    QTreeView* ListView1;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *Button3;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Items[3];
    QMenu* PopupMenu1;
    QAction *Checkrecipforall1, *Uncheckrecipforall1;

protected:
    void retranslateUi() override;
};

// "File entries": the entries of the open URL list with their categories.
class TForm6 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* owner);
    QTreeView* ListView1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *Button15;

protected:
    void retranslateUi() override;
};

// "Mass addition": many addresses pasted at once.
class TForm7 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm7(QWidget* owner);
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2, *Button4;

protected:
    void retranslateUi() override;
};

// "Search": finds a text in an entry list, forwards and backwards.
class SearchWindow : public ToolWindow {
    Q_OBJECT
public:
    SearchWindow(QWidget* owner, const char* className);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;

protected:
    void retranslateUi() override;
};

// Searches "File entries".
class TForm17 : public SearchWindow {
    Q_OBJECT
public:
    explicit TForm17(QWidget* owner) : SearchWindow(owner, "TForm17") {}
};

// Searches "Url Settings".
class TForm18 : public SearchWindow {
    Q_OBJECT
public:
    explicit TForm18(QWidget* owner) : SearchWindow(owner, "TForm18") {}
};

}  // namespace ravelin
