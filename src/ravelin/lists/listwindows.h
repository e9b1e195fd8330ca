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
#include <optional>

#include "formkit.h"

#include "entriesmodel.h"
#include "search.h"

namespace ravelin {

class TForm1;
class ColumnsProxy;

// "Categories": the categories, which of them the filter includes, and the filter mode.
class TForm5 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm5(TForm1* owner);
    QTreeView* ListView1;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *Button3;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Items[3];
    QMenu* PopupMenu1;
    QAction *Checkrecipforall1, *Uncheckrecipforall1;

public slots:
    // "Choose Categories" and "Choose cat." of the main window.
    void Button17Click();
    void Button1Click();
    void Button2Click();
    void Checkrecipforall1Click();
    void Uncheckrecipforall1Click();

protected:
    void retranslateUi() override;

private:
    template <typename Change>
    void changeRecipForAll(Change&& change);
    TForm1* m_owner;
};

// "File entries": the entries of the open URL list with their categories.
class TForm6 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm6(TForm1* owner);
    QTreeView* ListView1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button8;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *Button15;
    QMenu* JvPopupMenu1;  // the categories of the selected entry, one item per category

    // updatejvpopupmenufromlistview for this window's menu: the marks of the selected entry.
    void refreshMenuFromSelection();

public slots:
    void Button1Click();
    void Button6Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button8Click();
    void jv2popupclick(int row);

protected:
    void retranslateUi() override;

private:
    void moveSelected(int delta);
    void sortByHeader(int column);
    void openSelected(bool setListPosition);
    std::optional<int> selectedRow() const;
    TForm1* m_owner;
    ColumnsProxy* m_view;
    urllist::HeaderSortToggle m_sort;
};

// "Mass addition": many addresses pasted at once.
class TForm7 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm7(TForm1* owner);
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4;

public slots:
    // "M A" of the main window.
    void Button31Click();
    void Button1Click();
    void Button4Click();

protected:
    void retranslateUi() override;

private:
    TForm1* m_owner;
};

// "Search": finds a text in the list of its list window, forwards and backwards, and stays
// above that window while it is in use.
class SearchWindow : public ToolWindow {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;

public slots:
    // Shows the window just above its list window.
    void showAboveList();
    void Button1Click();  // "<<"
    void Button2Click();  // ">" (the buttons' handlers cross over by name)
    void Button3Click();  // "0"
    void Button4Click();  // "<"
    void Button5Click();  // ">>"

protected:
    SearchWindow(TForm1* owner, const char* className, urllist::SearchIn in, QWidget* listWindow,
                 QTreeView* list, QAbstractButton* opener);
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(std::optional<int> row);
    TForm1* m_owner;
    urllist::SearchIn m_in;
    QWidget* m_listWindow;
    QTreeView* m_list;
};

// Searches "File entries".
class TForm17 : public SearchWindow {
    Q_OBJECT
public:
    explicit TForm17(TForm1* owner);
};

// Searches "Url Settings".
class TForm18 : public SearchWindow {
    Q_OBJECT
public:
    explicit TForm18(TForm1* owner);
};

}  // namespace ravelin
