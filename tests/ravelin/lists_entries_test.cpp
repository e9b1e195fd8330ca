// "File entries" and the list of "Url Settings": both views over the same entries, the
// commands of "File entries" and what each writes to the list file.
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTest>

#include "listsfixture.h"

class Entries : public ListsFixture {};

TEST_F(Entries, BothViewsShowTheirColumnsOfTheSameEntries) {
    ravelin::TForm1& f = open(line("news,", "kw", "Single", "http://127.0.0.1:9/a") +
                              line("", "", "", "http://127.0.0.1:9/b"));
    EXPECT_EQ(shownRows(f.Form6->ListView1),
              (QStringList{"news,|http://127.0.0.1:9/a", "|http://127.0.0.1:9/b"}));
    EXPECT_EQ(shownRows(f.Form8->ListView1),
              (QStringList{"http://127.0.0.1:9/a|kw||Single", "http://127.0.0.1:9/b|||"}));
    auto headings = [](const QTreeView* view) {
        QStringList out;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            out << view->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    };
    EXPECT_EQ(headings(f.Form6->ListView1), (QStringList{"Cat", "Url"}));
    EXPECT_EQ(headings(f.Form8->ListView1),
              (QStringList{"Url", "Check keyword", "file (relative path)", "Fill Mode"}));
    EXPECT_EQ(f.Form6->ListView1->columnWidth(0), 155);
    EXPECT_EQ(f.Form6->ListView1->columnWidth(1), 320);
    EXPECT_EQ(f.Form8->ListView1->columnWidth(0), 300);

    f.entries->setCell(1, urllist::EntriesModel::RelativeFile, "links/b.html");
    EXPECT_EQ(shownRows(f.Form8->ListView1)[1], "http://127.0.0.1:9/b||links/b.html|");
    EXPECT_EQ(shownRows(f.Form6->ListView1)[1], "|http://127.0.0.1:9/b");
}

// Delete asks, removes the entry from both views, keeps the list position on the same entry
// and rewrites the file.
TEST_F(Entries, DeleteKeepsThePositionOnItsEntry) {
    struct Case {
        int position, deleteRow;
        QString label;  // list position after
        QString edit4;  // current url from list after ("" = not changed)
    };
    const Case cases[] = {
        {2, 3, "2", ""},                       // behind the position
        {4, 1, "3", ""},                       // before it
        {3, 2, "2", "http://127.0.0.1:9/u2"},  // the current entry: back to the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleteRow);
        ravelin::TForm1& f = open(plainList(5));
        f.Label7->setText(QString::number(c.position));
        f.coinsav();
        f.Edit4->clear();
        select(f.Form6->ListView1, c.deleteRow);
        queueButton(QMessageBox::Ok);
        f.Form6->Button2->click();
        EXPECT_EQ(shownTexts(), QStringList{"Delete and save ?"});
        EXPECT_EQ(f.Label7->text(), c.label);
        EXPECT_EQ(f.Edit4->text(), c.edit4);
        QStringList expected;
        for (int i = 1; i <= 5; ++i)
            if (i != c.deleteRow + 1) expected << QString("http://127.0.0.1:9/u%1").arg(i);
        EXPECT_EQ(urls(), expected);
        EXPECT_EQ(shownRows(f.Form8->ListView1).size(), 4);
        QByteArray file;
        for (const QString& u : expected) file += line("", "", "", u.toLatin1());
        EXPECT_EQ(readData("list.txt"), file);
        form.reset();
        appkit::dialogs::testing::clear();
    }
}

TEST_F(Entries, DeleteRefusals) {
    ravelin::TForm1& f = open(plainList(1));
    select(f.Form6->ListView1, 0);
    f.Form6->Button2->click();
    EXPECT_EQ(shownTexts(), QStringList{"Last member of a list"});
    EXPECT_EQ(urls().size(), 1);

    f.loadtheurllist("list.txt");
    writeData("list.txt", plainList(3));
    f.loadtheurllist("list.txt");
    appkit::dialogs::testing::clear();
    select(f.Form6->ListView1, 1);
    queueButton(QMessageBox::Cancel);
    f.Form6->Button2->click();
    EXPECT_EQ(urls().size(), 3);
    EXPECT_EQ(readData("list.txt"), plainList(3));

    f.Franais1->trigger();
    writeData("list.txt", plainList(1));
    f.loadtheurllist("list.txt");
    appkit::dialogs::testing::clear();
    f.Form6->Button2->click();
    EXPECT_EQ(shownTexts(), QStringList{"Dernier membre d'une liste"});
    f.English1->trigger();
}

// The moves change both views and select the moved entry in both; the file waits for "Save".
TEST_F(Entries, MovesWrapDownwardsAndStopAtTheTop) {
    ravelin::TForm1& f = open(plainList(12));
    struct Case {
        QToolButton* button;
        int from, to;
    };
    const Case cases[] = {
        {f.Form6->SpeedButton1, 11, 0},  // +1 on the last row: to the top
        {f.Form6->SpeedButton1, 3, 4},   // +1
        {f.Form6->SpeedButton3, 0, 0},   // -1 on the first row: stays
        {f.Form6->SpeedButton3, 5, 4},   // -1
        {f.Form6->SpeedButton2, 8, 6},   // +10 near the end: (8 + 10) mod 12
        {f.Form6->SpeedButton2, 1, 11},  // +10
        {f.Form6->SpeedButton4, 5, 5},   // -10 too close to the top: stays
        {f.Form6->SpeedButton4, 10, 0},  // -10
    };
    for (const Case& c : cases) {
        const QString url = urls()[c.from];
        select(f.Form6->ListView1, c.from);
        c.button->click();
        EXPECT_EQ(urls()[c.to], url) << c.button->text().toStdString() << " " << c.from;
        EXPECT_EQ(selected(f.Form6->ListView1), QList<int>{c.to});
        EXPECT_EQ(selected(f.Form8->ListView1), QList<int>{c.to});
    }
    EXPECT_EQ(readData("list.txt"), plainList(12));
    f.Form6->Button5->click();
    QByteArray file;
    for (const QString& u : urls()) file += line("", "", "", u.toLatin1());
    EXPECT_EQ(readData("list.txt"), file);
}

// Header clicks: another column sorts ascending, the same one again turns the order; the first
// click on Cat is descending. Each entry keeps its keyword and fill mode.
TEST_F(Entries, HeaderSortingKeepsEachEntryWhole) {
    ravelin::TForm1& f = open(line("b,", "kb", "mb", "http://127.0.0.1:9/2") +
                              line("a,", "ka", "ma", "http://127.0.0.1:9/3") +
                              line("c,", "kc", "mc", "http://127.0.0.1:9/1"));
    f.Form6->show();
    QHeaderView* header = f.Form6->ListView1->header();
    auto click = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, 5));
    };
    click(0);
    EXPECT_EQ(column(urllist::EntriesModel::Cat), (QStringList{"c,", "b,", "a,"}));
    click(1);
    EXPECT_EQ(column(urllist::EntriesModel::Cat), (QStringList{"c,", "b,", "a,"}));
    click(1);
    EXPECT_EQ(column(urllist::EntriesModel::Cat), (QStringList{"a,", "b,", "c,"}));
    EXPECT_EQ(shownRows(f.Form8->ListView1),
              (QStringList{"http://127.0.0.1:9/3|ka||ma", "http://127.0.0.1:9/2|kb||mb",
                           "http://127.0.0.1:9/1|kc||mc"}));
    f.Form6->Button5->click();
    EXPECT_EQ(readData("list.txt"), line("a,", "ka", "ma", "http://127.0.0.1:9/3") +
                                        line("b,", "kb", "mb", "http://127.0.0.1:9/2") +
                                        line("c,", "kc", "mc", "http://127.0.0.1:9/1"));
}

TEST_F(Entries, EditChangesBothViewsAndWaitsForSave) {
    ravelin::TForm1& f = open(plainList(2));
    select(f.Form6->ListView1, 1);
    queueText(std::nullopt);
    f.Form6->Button3->click();
    queueText(QString("http://127.0.0.1:9/new"));
    f.Form6->Button3->click();
    const auto shown = appkit::dialogs::testing::shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "Warning this will update your file list !");
    EXPECT_EQ(shown[1].text, "Please type the new Url");
    EXPECT_EQ(urls(), (QStringList{"http://127.0.0.1:9/u1", "http://127.0.0.1:9/new"}));
    EXPECT_EQ(shownRows(f.Form8->ListView1)[1], "http://127.0.0.1:9/new|||");
    EXPECT_EQ(readData("list.txt"), plainList(2));
    f.Form6->Button5->click();
    EXPECT_EQ(readData("list.txt"), line("", "", "", "http://127.0.0.1:9/u1") +
                                        line("", "", "", "http://127.0.0.1:9/new"));
}

// Save rewrites the file and reads it back, so relative files found meanwhile are forgotten.
TEST_F(Entries, SaveReadsTheFileBack) {
    ravelin::TForm1& f = open(line("x,", "k", "m", "http://127.0.0.1:9/a"));
    f.entries->setCell(0, urllist::EntriesModel::RelativeFile, "links/a.html");
    f.Form6->Button5->click();
    EXPECT_EQ(readData("list.txt"), line("x,", "k", "m", "http://127.0.0.1:9/a"));
    EXPECT_EQ(f.entries->entry(0).relativeFile, "");
    EXPECT_EQ(f.entries->entry(0).keyword, "k");
}

// "R" reads the file again: the entries only without a fill file, the whole list with one.
TEST_F(Entries, ReloadReadsTheListAgain) {
    ravelin::TForm1& f = open(plainList(2));
    writeData("list.txt", line("n,", "", "", "http://127.0.0.1:9/z") + plainList(1));
    f.Edit4->clear();
    f.Form6->Button8->click();
    EXPECT_EQ(urls(), (QStringList{"http://127.0.0.1:9/z", "http://127.0.0.1:9/u1"}));
    EXPECT_EQ(f.Edit4->text(), "");

    writeData("fill.txt", "");
    f.Edit2->setText("fill.txt");
    writeData("list.txt", plainList(3));
    f.Form6->Button8->click();
    EXPECT_EQ(urls().size(), 3);
    EXPECT_EQ(f.Edit4->text(), "http://127.0.0.1:9/u1");
    EXPECT_EQ(f.categories->names(), QStringList{"crecip"});
}

// "Set to this one" moves the list position; "Local Set" only this pane's. Both close the
// window and load the entry into the current pane.
TEST_F(Entries, SetAndLocalSetOpenTheSelectedEntry) {
    ravelin::TForm1& f = open(plainList(4));
    writeData("load.ini", "");
    f.Form6->show();
    select(f.Form6->ListView1, 2);
    f.Form6->Button6->click();
    EXPECT_FALSE(f.Form6->isVisible());
    EXPECT_EQ(f.Edit4->text(), "http://127.0.0.1:9/u3");
    EXPECT_EQ(f.coingiv(), "3");
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(readData("load.ini"), "");

    f.Form6->show();
    select(f.Form6->ListView1, 1);
    f.Form6->Button1->click();
    EXPECT_FALSE(f.Form6->isVisible());
    EXPECT_EQ(f.Edit4->text(), "http://127.0.0.1:9/u2");
    EXPECT_EQ(f.Label7->text(), "2");
    EXPECT_EQ(f.coingiv(), "2");
    EXPECT_EQ(readData("load.ini"), "<label7>2</label7>");

    f.Form6->ListView1->clearSelection();
    f.Form6->Button1->click();  // nothing selected: nothing happens
    EXPECT_EQ(f.Label7->text(), "2");
}

TEST_F(Entries, SelectingAnEntryStopsThePaneRotation) {
    ravelin::TForm1& f = open(plainList(2));
    f.CheckBox10->setChecked(true);
    f.CheckBox12->setChecked(true);
    select(f.Form6->ListView1, 1);
    EXPECT_FALSE(f.CheckBox10->isChecked());
    EXPECT_FALSE(f.CheckBox12->isChecked());
}

// The category menu of "File entries" acts on the selected entry and rebuilds its text in menu
// order; the main window's menu keeps showing the current entry.
TEST_F(Entries, CategoryMenuTogglesTheSelectedEntry) {
    ravelin::TForm1& f = open(line("sport,", "", "", "http://127.0.0.1:9/a") +
                              line("news,crecip,", "k", "m", "http://127.0.0.1:9/b"));
    ASSERT_EQ(f.categories->names(), (QStringList{"crecip", "sport", "news"}));
    QMenu* menu = f.Form6->JvPopupMenu1;
    select(f.Form6->ListView1, 1);
    f.Form6->refreshMenuFromSelection();
    EXPECT_EQ(menuItems(menu, true), (QStringList{"crecip", "news"}));

    menu->actions()[1]->trigger();  // sport
    EXPECT_EQ(f.entries->entry(1).category, "crecip,sport,news,");
    EXPECT_EQ(menuItems(menu, true), (QStringList{"crecip", "sport", "news"}));
    EXPECT_EQ(menuItems(f.JvPopupMenu1, true), QStringList{"sport"});  // entry 1 is current
    EXPECT_EQ(readData("list.txt"),
              line("sport,", "", "", "http://127.0.0.1:9/a") +
                  line("crecip,sport,news,", "k", "m", "http://127.0.0.1:9/b"));

    f.Form6->findChild<QAction*>("crecip1")->trigger();
    EXPECT_EQ(f.entries->entry(1).category, "sport,news,");
    EXPECT_EQ(menuItems(menu, true), (QStringList{"sport", "news"}));

    f.Form6->ListView1->clearSelection();
    const QByteArray before = readData("list.txt");
    menu->actions()[2]->trigger();
    EXPECT_EQ(readData("list.txt"), before);
}

TEST_F(Entries, UrlSettingsDomainAsKeywordAndCopy) {
    ravelin::TForm1& f = open(line("", "", "", "http://www.example.com/dir/") +
                              line("", "", "", "http://127.0.0.1:9/b"));
    writeData("list.txt", "stale");
    f.Form8->ListView1->clearSelection();
    f.Form8->Usedomainaskeyword1->trigger();  // no row: the file is rewritten all the same
    EXPECT_EQ(readData("list.txt"), line("", "", "", "http://www.example.com/dir/") +
                                        line("", "", "", "http://127.0.0.1:9/b"));

    select(f.Form8->ListView1, 0);
    f.Form8->Usedomainaskeyword1->trigger();
    EXPECT_EQ(readData("list.txt"), line("", "example.com", "", "http://www.example.com/dir/") +
                                        line("", "", "", "http://127.0.0.1:9/b"));
    f.Form8->CopyExtwebsiteUrl1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://www.example.com/dir/");
}
