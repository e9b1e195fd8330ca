/*
 * Tests the main form's list commands: stepping through the list with a category filter, reloading
 * the current entry, opening, creating, adding to, saving, deleting and replacing entries, and
 * toggling categories. SetUp serves five pages through a PageServer and keeps their URLs.
 * startWithList writes a list file, an empty fill file and a load.ini holding the start position,
 * then starts the form. Dialog answers are queued before each click and the texts shown are read
 * back afterwards. Page loads are asynchronous, so showing() waits on the current browser's
 * location.
 */
#include <QFileInfo>

#include "browserwait.h"
#include "categorymodel.h"
#include "entriesmodel.h"
#include "listwindows.h"
#include "pageserver.h"
#include "ravelinfixture.h"
#include "webbrowser.h"

using appkit::dialogs::testing::queueButton;
using appkit::dialogs::testing::queueFileNames;

namespace {

// Builds one line of a list file: the category text, empty keyword and fill-mode tags, a colon,
// the URL and CRLF. For example, line("skip,", u) gives
// "<cat1459>skip,</cat1459><keyko></keyko><fimodeko></fimodeko>:" + u + "\r\n".
QByteArray line(const QString& category, const QString& url) {
    return ("<cat1459>" + category + "</cat1459><keyko></keyko><fimodeko></fimodeko>:" + url +
            "\r\n")
        .toUtf8();
}

}  // namespace

class ListCommands : public RavelinFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the pages are written, so urls[0] to urls[4] end up
        // holding p1.html to p5.html.
        RavelinFixture::SetUp();
        for (int i = 1; i <= 5; ++i)
            urls << server.writeFile(QString("p%1.html").arg(i), QString("<p>%1</p>").arg(i));
    }

    // A list of the five pages, entries 3 and 4 in category "skip", opened at start-up.
    ravelin::TForm1& startWithList(const QString& position = "2") {
        QByteArray list;
        // Indexes 2 and 3 carry "skip,", so list positions 3 and 4 are the ones a skip filter
        // hides.
        for (int i = 0; i < 5; ++i) list += line(i == 2 || i == 3 ? "skip," : "", urls[i]);
        writeData("list.txt", list);
        writeData("fill.txt", "");
        // The position goes into the label7 tag, the list file name into edit3 and the fill file
        // into edit2.
        writeData("load.ini", ("<label7>" + position +
                               "</label7><edit3>list.txt</edit3><edit2>fill.txt</edit2>")
                                  .toUtf8());
        return start();
    }

    void excludeSkip(ravelin::TForm1& f) {
        // Exclude mode with only "skip" checked hides positions 3 and 4 from stepping.
        f.categories->setMode(urllist::FilterMode::Exclude);
        f.categories->setChecked(f.categories->names().indexOf("skip"), true);
    }

    bool showing(ravelin::TForm1& f, const QString& url) {
        // True once the current browser shows url; false if waitFor's default 15000 ms runs out
        // first.
        return waitFor([&] { return f.CurrentBrowser->LocationURL() == url; });
    }

    testsupport::PageServer server;
    QStringList urls;
};

TEST_F(ListCommands, StartUpOpensTheListAndLoadsTheEntryOfPane1) {
    ravelin::TForm1& f = startWithList("2");
    EXPECT_EQ(f.entries->size(), 5);
    // "crecip" is present although the file never names it, followed by "skip" read from the
    // entries; the popup menu gets one action for each name.
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "skip"}));
    EXPECT_EQ(f.JvPopupMenu1->actions().size(), 2);
    EXPECT_EQ(f.Edit4->text(), urls[1]);
    EXPECT_EQ(f.Edit6->text(), urls[1]);
    EXPECT_TRUE(showing(f, urls[1]));
}

// From position 2, forward skips the filtered 3 and 4 and lands on 5. Forward again wraps to 1,
// sets ListWrapped and unchecks CheckBox4. Backward from 1 wraps to 5 with direction "bk", and
// backward again skips 4 and 3 to reach 2.
TEST_F(ListCommands, StepsSkipFilteredEntriesAndWrap) {
    ravelin::TForm1& f = startWithList("2");
    excludeSkip(f);
    f.CheckBox4->setChecked(true);
    f.Button15->click();
    EXPECT_EQ(f.Label7->text(), "5");
    EXPECT_EQ(f.Edit4->text(), urls[4]);
    // The pane's own position follows the list position.
    EXPECT_EQ(f.coingiv(), "5");
    EXPECT_TRUE(showing(f, urls[4]));
    // Each step writes the new position to load.ini.
    EXPECT_TRUE(readData("load.ini").contains("<label7>5</label7>"));
    EXPECT_FALSE(f.ListWrapped);

    f.Button15->click();
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_TRUE(f.ListWrapped);
    EXPECT_FALSE(f.CheckBox4->isChecked());
    EXPECT_TRUE(showing(f, urls[0]));

    f.Button16->click();  // from 1 backwards: round to the last entry
    EXPECT_EQ(f.Label7->text(), "5");
    EXPECT_EQ(f.NavigationDirection, "bk");
    f.Button16->click();  // 4 and 3 are skipped
    EXPECT_EQ(f.Label7->text(), "2");
}

TEST_F(ListCommands, PositionThatIsNoNumberEndsTheStepWithoutEffect) {
    // A position that is not a number makes both the forward step and gozero leave the label as it
    // was.
    ravelin::TForm1& f = startWithList("x");
    f.goforw();
    EXPECT_EQ(f.Label7->text(), "x");
    f.gozero();
    EXPECT_EQ(f.Label7->text(), "x");
}

TEST_F(ListCommands, GozeroReloadsTheEntry) {
    ravelin::TForm1& f = startWithList("3");
    // ListWrapped is set and Edit4 cleared first, so the test can see gozero reset the flag and
    // refill Edit4 with position 3, which is urls[2].
    f.ListWrapped = true;
    f.Edit4->clear();
    f.Button42->click();
    EXPECT_EQ(f.traceLabel->text(), "gozeroafter");
    EXPECT_FALSE(f.ListWrapped);
    EXPECT_EQ(f.Edit4->text(), urls[2]);
    EXPECT_TRUE(showing(f, urls[2]));
}

// A file of bare URLs is not opened as a list: after the append question, Form7's memo receives
// its lines (CRLF shown as LF), and the current list file and its five entries stay as they were.
TEST_F(ListCommands, PlainUrlFileIsOfferedForMassAddition) {
    ravelin::TForm1& f = startWithList();
    writeData("plain.txt", "http://127.0.0.1/one\r\nhttp://127.0.0.1/two\r\n");
    queueFileNames({dataPath("plain.txt")});
    queueButton(QMessageBox::Ok);
    f.Button12->click();
    EXPECT_EQ(shownTexts().value(1), "Append this text file?");
    EXPECT_TRUE(f.Form7->isVisible());
    EXPECT_EQ(f.Form7->Memo1->toPlainText(), "http://127.0.0.1/one\nhttp://127.0.0.1/two\n");
    EXPECT_EQ(f.Edit3->text(), "list.txt");
    EXPECT_EQ(f.entries->size(), 5);
}

TEST_F(ListCommands, OpeningAListFromTheDialog) {
    ravelin::TForm1& f = start();
    writeData("other.txt", line("news,", urls[3]) + line("", urls[4]));
    queueFileNames({dataPath("other.txt")});
    f.CheckBox10->setChecked(true);
    f.Button12->click();
    // Opening a list unchecks CheckBox10, resets the position to 1, gathers categories from the
    // new entries and stores the path in load.ini.
    EXPECT_FALSE(f.CheckBox10->isChecked());
    EXPECT_EQ(f.Edit3->text(), dataPath("other.txt"));
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(f.entries->size(), 2);
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news"}));
    EXPECT_TRUE(showing(f, urls[3]));
    EXPECT_TRUE(
        readData("load.ini").contains("<edit3>" + dataPath("other.txt").toUtf8() + "</edit3>"));
}

TEST_F(ListCommands, NewListNeedsAnAddress) {
    ravelin::TForm1& f = start();
    f.Button21->click();
    // With Edit6 empty the command stops at this message and no list file is set.
    EXPECT_EQ(shownTexts(), QStringList{"Can t create a void list to start: Enter an Url"});
    EXPECT_EQ(f.Edit3->text(), "");
}

TEST_F(ListCommands, NewListStartsWithTheLoadedUrl) {
    ravelin::TForm1& f = startWithList();
    f.Edit6->setText(urls[0]);
    queueFileNames({dataPath("list.txt")});
    // Picking the name of an existing file is refused; a new name gets a single line holding
    // Edit6's URL with an empty category.
    f.Button21->click();
    EXPECT_EQ(shownTexts().last(), "Already a file with this name");

    queueFileNames({dataPath("new.txt")});
    f.Button21->click();
    EXPECT_EQ(readData("new.txt"), line("", urls[0]));
    EXPECT_EQ(f.entries->size(), 1);
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(f.Edit3->text(), dataPath("new.txt"));
}

TEST_F(ListCommands, AddAppendsOnceAndChecksTheInput) {
    ravelin::TForm1& f = startWithList();
    const QByteArray before = readData("list.txt");
    f.Edit6->setText(urls[0] + "?new");
    f.Button19->click();
    // The second click adds nothing, so the file grows by exactly one line; the position stays at
    // 2.
    f.Button19->click();
    EXPECT_EQ(readData("list.txt"), before + line("", urls[0] + "?new"));
    EXPECT_EQ(f.entries->size(), 6);
    EXPECT_EQ(f.Label7->text(), "2");

    // Input holding '<' is refused with a message and no entry is added.
    f.Edit6->setText("<script>");
    f.Button19->click();
    EXPECT_EQ(shownTexts(), QStringList{"Illegal Character"});
    EXPECT_EQ(f.entries->size(), 6);
}

// With "skip" excluded only urls[0], urls[1] and urls[4] are written. Answering No writes bare
// URLs and appends, so two saves give the block twice. Yes replaces the file with full list lines,
// and Cancel creates no file.
TEST_F(ListCommands, SaveListUrlsOnlyAppendsCheckedEntries) {
    ravelin::TForm1& f = startWithList();
    excludeSkip(f);
    for (int i = 0; i < 2; ++i) {
        queueFileNames({dataPath("out.txt")});
        queueButton(QMessageBox::No);
        f.Button46->click();
    }
    const QByteArray once = (urls[0] + "\r\n" + urls[1] + "\r\n" + urls[4] + "\r\n").toUtf8();
    EXPECT_EQ(readData("out.txt"), once + once);

    queueFileNames({dataPath("out.txt")});
    queueButton(QMessageBox::Yes);
    f.Button46->click();
    EXPECT_EQ(readData("out.txt"), line("", urls[0]) + line("", urls[1]) + line("", urls[4]));

    queueFileNames({dataPath("cancelled.txt")});
    queueButton(QMessageBox::Cancel);
    f.Button46->click();
    EXPECT_FALSE(QFileInfo::exists(dataPath("cancelled.txt")));
}

TEST_F(ListCommands, DeleteRewritesTheListAndMovesToTheFollowingEntry) {
    ravelin::TForm1& f = startWithList("3");
    // Pane 2 points past the entry that is about to be deleted, so its position must drop by one.
    f.panes[1].position = "5";
    queueButton(QMessageBox::Ok);
    // Deleting position 3 removes urls[2]. The position stays at 3 and now names urls[3], and the
    // file is rewritten without the entry.
    f.Button52->click();
    EXPECT_EQ(shownTexts(), QStringList{"Delete and save ?"});
    EXPECT_EQ(f.entries->size(), 4);
    EXPECT_EQ(f.Label7->text(), "3");
    EXPECT_EQ(f.Edit4->text(), urls[3]);
    EXPECT_EQ(f.panes[1].position, "4");
    EXPECT_EQ(readData("list.txt"),
              line("", urls[0]) + line("", urls[1]) + line("skip,", urls[3]) + line("", urls[4]));
    EXPECT_TRUE(showing(f, urls[3]));
}

TEST_F(ListCommands, DeleteRefusesTheLastMemberAndCancel) {
    ravelin::TForm1& f = startWithList("3");
    // Cancelling the confirmation deletes nothing.
    queueButton(QMessageBox::Cancel);
    f.Button52->click();
    EXPECT_EQ(f.entries->size(), 5);

    writeData("one.txt", line("", urls[0]));
    f.loadtheurllist(dataPath("one.txt"));
    // Messages recorded earlier are discarded, so only the refusal is compared.
    appkit::dialogs::testing::clear();
    f.Button52->click();
    EXPECT_EQ(shownTexts(), QStringList{"Last member of a list"});
    EXPECT_EQ(f.entries->size(), 1);
}

TEST_F(ListCommands, ReplaceTheEntryUrlInMemoryOnly) {
    ravelin::TForm1& f = startWithList("2");
    const QByteArray before = readData("list.txt");
    f.Edit6->setText(urls[0] + "?replaced");
    // Replace changes entry index 1 (position 2) and Edit4 in memory; the list file is left byte
    // for byte as it was.
    f.Button51->click();
    EXPECT_EQ(f.entries->entry(1).url, urls[0] + "?replaced");
    EXPECT_EQ(f.Edit4->text(), urls[0] + "?replaced");
    EXPECT_EQ(readData("list.txt"), before);
}

TEST_F(ListCommands, CategoryMenuTogglesTheCurrentEntry) {
    ravelin::TForm1& f = startWithList("2");
    QList<QAction*> items = f.JvPopupMenu1->actions();
    ASSERT_EQ(items.size(), 2);
    items[1]->trigger();  // "skip" onto entry 2
    EXPECT_EQ(f.entries->entry(1).category, "skip,");
    EXPECT_TRUE(items[1]->isChecked());
    // The category text is rebuilt in menu order, so "crecip" comes before "skip" whatever order
    // they were toggled in; each toggle is saved to the file.
    items[0]->trigger();  // "crecip" as well, in menu order
    EXPECT_EQ(f.entries->entry(1).category, "crecip,skip,");
    items[1]->trigger();
    EXPECT_EQ(f.entries->entry(1).category, "crecip,");
    EXPECT_TRUE(readData("list.txt").contains(line("crecip,", urls[1])));
}

TEST_F(ListCommands, GrozutFollowsTheLastDirection) {
    ravelin::TForm1& f = startWithList("3");
    // grozut steps in the stored direction: "bk" goes from 3 to 2, "go" goes from 2 back to 3.
    f.NavigationDirection = "bk";
    f.grozut();
    EXPECT_EQ(f.Label7->text(), "2");
    f.NavigationDirection = "go";
    f.grozut();
    EXPECT_EQ(f.Label7->text(), "3");
}
