// The two "Search" windows over "File entries" and "Url Settings".
#include "listsfixture.h"

class Search : public ListsFixture {
protected:
    void run(ravelin::SearchWindow* w, QPushButton* button, const QString& text) {
        w->Edit1->setText(text);
        button->click();
    }
};

// "<" runs Button4Click and ">" runs Button2Click; the buttons are what the user sees.
TEST_F(Search, FindsForwardsAndBackwardsInItsColumns) {
    ravelin::TForm1& f = open(line("alpha", "", "", "old dir") + line("beta", "", "", "new") +
                              line("gamma", "dir-kw", "", "other"));
    struct Case {
        ravelin::SearchWindow* window;
        QTreeView* list;
        int selectedBefore;  // -1: none
        QPushButton* button;
        const char* text;
        QList<int> selectedAfter;
    };
    ravelin::TForm17* s17 = f.Form17;
    ravelin::TForm18* s18 = f.Form18;
    QTreeView* l6 = f.Form6->ListView1;
    QTreeView* l8 = f.Form8->ListView1;
    const Case cases[] = {
        {s17, l6, -1, s17->Button1, "dir", {0}},  // <<
        {s17, l6, 0, s17->Button4, "dir", {1}},   // >: no further match, stays moved
        {s17, l6, 2, s17->Button4, "dir", {2}},   // > on the last entry: nothing
        {s17, l6, 0, s17->Button2, "dir", {0}},   // < on the first entry: nothing
        {s17, l6, -1, s17->Button5, "dir", {0}},  // >>: the keyword is not searched here
        {s17, l6, -1, s17->Button1, "DIR", {}},   // exact case
        {s17, l6, 1, s17->Button1, "", {1}},      // empty text: nothing
        {s18, l8, -1, s18->Button5, "dir", {2}},  // >>: the keyword column counts here
        {s18, l8, 2, s18->Button2, "dir", {0}},   // <
        {s18, l8, -1, s18->Button4, "zzz", {0}},  // > from nothing: the first entry
        {s18, l8, -1, s18->Button2, "zzz", {2}},  // < from nothing: the last entry
    };
    for (const Case& c : cases) {
        c.list->clearSelection();
        if (c.selectedBefore >= 0) select(c.list, c.selectedBefore);
        run(c.window, c.button, c.text);
        EXPECT_EQ(selected(c.list), c.selectedAfter)
            << c.window->objectName().toStdString() << " " << c.button->text().toStdString() << " "
            << c.text << " from " << c.selectedBefore;
    }
}

// "0" goes to the current pane's list position, or to the position label's when the pane's is
// not a number.
TEST_F(Search, ZeroSelectsTheListPosition) {
    ravelin::TForm1& f = open(plainList(4));
    f.Form17->Edit1->clear();
    f.Label7->setText("3");
    f.coinsav();
    f.Form17->Button3->click();
    EXPECT_EQ(selected(f.Form6->ListView1), QList<int>{2});
    f.panes[size_t(f.currentPane())].position = "x";
    f.Label7->setText("2");
    f.Form18->Button3->click();
    EXPECT_EQ(selected(f.Form8->ListView1), QList<int>{1});
    f.Label7->setText("9");
    f.Form18->Button3->click();
    EXPECT_EQ(selected(f.Form8->ListView1), QList<int>{1});
}

// Opened from its list window, above it; closed with it.
TEST_F(Search, OpensAboveItsListWindowAndClosesWithIt) {
    ravelin::TForm1& f = open(plainList(2));
    for (auto [list, search, opener] :
         {std::tuple<QWidget*, QWidget*, QAbstractButton*>{f.Form6, f.Form17, f.Form6->Button15},
          {f.Form8, f.Form18, f.Form8->Button15}}) {
        list->move(200, 400);
        list->show();
        opener->click();
        EXPECT_TRUE(search->isVisible());
        EXPECT_LE(search->frameGeometry().bottom(), list->frameGeometry().top());
        EXPECT_EQ(search->frameGeometry().left(), list->frameGeometry().left());
        EXPECT_TRUE(search->windowFlags() & Qt::WindowStaysOnTopHint);
        list->close();
        EXPECT_FALSE(search->isVisible());
    }
}
