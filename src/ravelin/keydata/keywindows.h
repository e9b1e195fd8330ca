#pragma once

// The windows of the key data: the insertion-menu editor, the key pickers and editors, the
// scroll words and the per-site field mappings.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include "formkit.h"

namespace ravelin {

// "Context menu": the tree of the right-click insertion menu.
class TForm2 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner);
    QTreeWidget* TreeView1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8;
    QCheckBox* CheckBox1;

protected:
    void retranslateUi() override;
};

// "Select the key": the key store and a key file chosen by the user.
class TForm3 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* owner);
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QTreeView *ListView1, *ListView2;
    QPushButton *Button3, *Button6;
    QToolButton* JvSpeedButton3;

protected:
    void retranslateUi() override;
};

// "New entry": one key and its value.
class TForm4 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* owner);
    QLineEdit *Edit1, *Edit2;
    QLabel *Label1, *Label2;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void retranslateUi() override;
};

// "Scroll words": the words that pick select-list options.
class TForm9 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm9(QWidget* owner);
    QPlainTextEdit* Memo1;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void retranslateUi() override;
};

// "Form field and Key Value": the field mappings of the current site.
class TForm12 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner);
    QTreeView* ListView2;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void retranslateUi() override;
};

// "Add": pairs a form field with a key.
class TForm13 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm13(QWidget* owner);
    QLineEdit *Edit1, *Edit2;
    QLabel* Label1;
    QPushButton *Button1, *Button2, *Button3, *Button4;

protected:
    void retranslateUi() override;
};

}  // namespace ravelin
