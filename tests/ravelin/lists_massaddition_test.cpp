// "Mass addition": adding many addresses to the open list or to a new list.
#include "listsfixture.h"

class MassAddition : public ListsFixture {};

TEST_F(MassAddition, AddAppendsTheAddressLines) {
    ravelin::TForm1& f = open(plainList(1));
    f.Form7->show();
    f.Form7->CheckBox1->setChecked(true);
    f.Form7->Memo1->setPlainText(
        "http://www.example.com/dir/\n"
        "ftp://127.0.0.1/skipped\n"
        "not an address\n"
        "https://host.org:8080/x\n"
        "http://bad<host>/\n"
        "https://plain.net\n");
    f.Form7->Button1->click();
    EXPECT_EQ(shownTexts(), QStringList{"Illegal Character"});
    EXPECT_EQ(readData("list.txt"), plainList(1) +
                                        line("", "example.com", "", "http://www.example.com/dir/") +
                                        line("", "host.org", "", "https://host.org:8080/x") +
                                        line("", "plain.net", "", "https://plain.net"));
    // The new entry appears at the end of both list windows. Form8 shows address, keyword and two
    // empty cells, and Form6 shows an empty first cell, then the address.
    EXPECT_EQ(shownRows(f.Form8->ListView1).last(), "https://plain.net|plain.net||");
    EXPECT_EQ(shownRows(f.Form6->ListView1).last(), "|https://plain.net");
    // A finished addition empties the memo and hides the window, so nothing can be added twice by
    // a second click.
    EXPECT_TRUE(f.Form7->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(f.Form7->isVisible());

    // With CheckBox1 cleared, the keyword stays empty, so this checkbox alone turns on the
    // host-as-keyword fill.
    f.Form7->CheckBox1->setChecked(false);
    f.Form7->Memo1->setPlainText("http://www.example.com/2\n");
    f.Form7->Button1->click();
    EXPECT_EQ(f.entries->entry(f.entries->size() - 1).keyword, "");
}

// Without a list file the first address stops the command and the text stays for later.
TEST_F(MassAddition, AddWithoutListFileKeepsTheText) {
    ravelin::TForm1& f = start();
    f.Edit3->clear();
    f.Form7->show();
    f.Form7->Memo1->setPlainText("not an address\nhttp://127.0.0.1:9/a\n");
    f.Form7->Button1->click();
    // Edit3 is empty, so no list file is named: no entry is added, and the window stays open with
    // its text untouched.
    EXPECT_EQ(f.Form7->Memo1->toPlainText(), "not an address\nhttp://127.0.0.1:9/a\n");
    EXPECT_TRUE(f.Form7->isVisible());
    EXPECT_TRUE(f.entries->isEmpty());

    // Button3 is the only step here that empties the kept text.
    f.Form7->Button3->click();  // "x"
    EXPECT_TRUE(f.Form7->Memo1->toPlainText().isEmpty());
}

// Button4 writes the memo's addresses into a new file picked through the file dialog, then makes
// that file the open list.
TEST_F(MassAddition, NewListStartsAFileWithTheAddresses) {
    ravelin::TForm1& f = open(line("news,", "", "", "http://127.0.0.1:9/old"));
    writeData("load.ini", "");
    f.Form7->show();

    f.Form7->Memo1->setPlainText("first line\nhttp://127.0.0.1:9/a\n");
    f.Form7->Button4->click();  // the first line is no address: not even the dialog
    EXPECT_TRUE(appkit::dialogs::testing::shown().isEmpty());

    f.Form7->Memo1->setPlainText(
        "http://127.0.0.1:9/a\nhttp://127.0.0.1:9/<b>\nhttp://127.0.0.1:9/c");
    // Picking the list that is already open is refused with a message, and the loaded entries stay
    // as they were.
    queueFileNames({dataPath("list.txt")});
    f.Form7->Button4->click();
    EXPECT_EQ(shownTexts().last(), "Already a file with this name");
    EXPECT_EQ(urls(), QStringList{"http://127.0.0.1:9/old"});

    appkit::dialogs::testing::clear();
    // An empty file-name queue stands for a cancelled dialog, so the open list's name is kept.
    queueFileNames({});
    f.Form7->Button4->click();  // cancelled
    EXPECT_EQ(f.Edit3->text(), "list.txt");

    const QString name = dataPath("new.txt");
    queueFileNames({name});
    // The position is set to 5 beforehand to show that the new list resets both the label and the
    // pane's stored position to 1.
    f.Label7->setText("5");
    f.Form7->Button4->click();
    EXPECT_EQ(f.Edit3->text(), name);
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(f.coingiv(), "1");
    EXPECT_EQ(shownTexts().last(), "Illegal Character");
    // The address with angle brackets is dropped with one message, the other two are written
    // without category, keyword or mode, and the old list file is left as it was.
    EXPECT_EQ(readData("new.txt"),
              line("", "", "", "http://127.0.0.1:9/a") + line("", "", "", "http://127.0.0.1:9/c"));
    EXPECT_EQ(readData("list.txt"), line("news,", "", "", "http://127.0.0.1:9/old"));
    EXPECT_EQ(urls(), (QStringList{"http://127.0.0.1:9/a", "http://127.0.0.1:9/c"}));
    // The empty load.ini receives the new list's full path and the reset position, joined by CRLF.
    EXPECT_EQ(readData("load.ini"), "<edit3>" + name.toUtf8() + "</edit3>\r\n<label7>1</label7>");
    // The categories of the list left behind stay known, to tag the new entries with.
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news"}));
    EXPECT_FALSE(f.Form7->isVisible());
}

TEST_F(MassAddition, ShownByTheMainWindowButton) {
    ravelin::TForm1& f = start();
    // Button31 opens the mass-addition window, and the hidden trace label records which handler
    // ran.
    f.Button31->click();
    EXPECT_TRUE(f.Form7->isVisible());
    EXPECT_EQ(f.traceLabel->text(), "Button31Click");
    f.Form7->Button2->click();
    EXPECT_FALSE(f.Form7->isVisible());

    // In French, both the refusal message and the accessible names change. The file dialog returns
    // the existing load.ini, which triggers the "already exists" refusal.
    f.Franais1->trigger();
    f.Form7->Memo1->setPlainText("http://127.0.0.1:9/a");
    queueFileNames({dataPath("load.ini")});
    f.Form7->Button4->click();
    EXPECT_EQ(shownTexts().last(), "Un fichier de ce nom existe déjà");
    EXPECT_EQ(f.Form7->Button3->accessibleName(), "Effacer le texte");
    f.English1->trigger();
}
