// "Categories": adding and deleting categories, the filter modes and the mass recip commands,
// driven through the window's controls on a real list file.
#include "listsfixture.h"

// Both helpers turn a category name into a row of Form5's list view using its index in
// categories->names(), so the view's rows must follow that order.
class Categories : public ListsFixture {
protected:
    // Sets the check state through the model's CheckStateRole, as a click on the box would; an
    // unknown name stops the helper through ASSERT_GE.
    void check(const QString& name, bool on = true) {
        const int row = int(form->categories->names().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QAbstractItemModel* m = form->Form5->ListView1->model();
        m->setData(m->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    void selectCategory(const QString& name) {
        select(form->Form5->ListView1, int(form->categories->names().indexOf(name)));
    }
};

TEST_F(Categories, AddChecksTheNameAndReachesBothMenus) {
    ravelin::TForm1& f = open(line("news,", "", "", "http://127.0.0.1:9/a"));
    struct Case {
        const char* name;
        const char* message;  // nullptr: no message
        bool added;
    };
    // Comma, brackets and colon give "Invalid Characters", while '<' and '/' give "Illegal
    // Character". An empty name, a name read from the list ("news") and the built-in "crecip" are
    // all dropped without a message.
    const Case cases[] = {
        {"sport", nullptr, true},
        {"a,b", "Invalid Characters", false},
        {"a[b", "Invalid Characters", false},
        {"a]b", "Invalid Characters", false},
        {"a:b", "Invalid Characters", false},
        {"<b", "Illegal Character", false},
        {"a/b", "Illegal Character", false},
        {"", nullptr, false},
        {"news", nullptr, false},
        {"crecip", nullptr, false},
    };
    for (const Case& c : cases) {
        appkit::dialogs::testing::clear();
        const QStringList before = f.categories->names();
        f.Form5->Edit1->setText(c.name);
        f.Form5->Button1->click();
        // The typed text stays in the edit box whether or not the name was accepted.
        EXPECT_EQ(f.Form5->Edit1->text(), c.name);
        EXPECT_EQ(shownTexts(), c.message ? QStringList{c.message} : QStringList{}) << c.name;
        EXPECT_EQ(f.categories->names(), c.added ? before + QStringList{c.name} : before) << c.name;
        // Both popup menus are rebuilt after every attempt so that they match the names.
        EXPECT_EQ(menuItems(f.JvPopupMenu1), f.categories->names());
        EXPECT_EQ(menuItems(f.Form6->JvPopupMenu1), f.categories->names());
    }
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news", "sport"}));
    // Form6's menu actions are named after their category with "1" appended.
    EXPECT_EQ(f.Form6->JvPopupMenu1->actions().front()->objectName(), "crecip1");

    // The messages and the list header follow the language, and the header reverts when English is
    // picked again.
    f.Franais1->trigger();
    appkit::dialogs::testing::clear();
    f.Form5->Edit1->setText("x,y");
    f.Form5->Button1->click();
    f.Form5->Edit1->setText("x>y");
    f.Form5->Button1->click();
    EXPECT_EQ(shownTexts(), (QStringList{"Caractères non valides", "Caractère interdit"}));
    EXPECT_EQ(f.Form5->ListView1->model()->headerData(0, Qt::Horizontal).toString(), "Catégories");
    f.English1->trigger();
    EXPECT_EQ(f.Form5->ListView1->model()->headerData(0, Qt::Horizontal).toString(), "Category");
}

// "crecip" stays; another category leaves the menus but not the entries, and the next load of
// the list brings it back.
TEST_F(Categories, DeleteKeepsCrecipAndTheEntriesTexts) {
    const QByteArray lines = line("news,sport,", "", "", "http://127.0.0.1:9/a") +
                             line("", "", "", "http://127.0.0.1:9/b");
    ravelin::TForm1& f = open(lines);
    ASSERT_EQ(f.categories->names(), (QStringList{"crecip", "news", "sport"}));

    // "crecip" cannot be deleted.
    selectCategory("crecip");
    f.Form5->Button2->click();
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news", "sport"}));

    // A selection of two or more rows deletes nothing.
    f.Form5->ListView1->selectAll();  // two or more rows: nothing goes
    f.Form5->Button2->click();
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news", "sport"}));

    selectCategory("news");
    f.Form5->Button2->click();
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "sport"}));
    EXPECT_EQ(menuItems(f.JvPopupMenu1), (QStringList{"crecip", "sport"}));
    EXPECT_EQ(menuItems(f.Form6->JvPopupMenu1), (QStringList{"crecip", "sport"}));
    // Removing "news" changes only the names and both menus; the entry text and the list file keep
    // it.
    EXPECT_EQ(f.entries->entry(0).category, "news,sport,");
    EXPECT_EQ(readData("list.txt"), lines);

    // Loading the list again collects the categories from the entries, so "news" comes back.
    f.loadtheurllist("list.txt");
    EXPECT_EQ(f.categories->names(), (QStringList{"crecip", "news", "sport"}));
    EXPECT_EQ(menuItems(f.Form6->JvPopupMenu1), (QStringList{"crecip", "news", "sport"}));
}

// The check boxes and the mode buttons decide which entries "Save list" writes.
TEST_F(Categories, FilterModesFromTheWindow) {
    ravelin::TForm1& f = open(line("news,", "", "", "http://127.0.0.1:9/u1") +
                              line("news,sport,", "", "", "http://127.0.0.1:9/u2") +
                              line("", "", "", "http://127.0.0.1:9/u3") +
                              line("sport,", "", "", "http://127.0.0.1:9/u4"));
    struct Case {
        int mode;
        QStringList checked;
        QByteArray saved;
    };
    const QByteArray u1 = "http://127.0.0.1:9/u1\r\n", u2 = "http://127.0.0.1:9/u2\r\n",
                     u3 = "http://127.0.0.1:9/u3\r\n", u4 = "http://127.0.0.1:9/u4\r\n";
    // Traced from these cases: mode 0 keeps entries that have every checked category ({news,
    // sport} gives only u2), mode 1 drops entries that have any checked one ({news} gives u3 and
    // u4), and mode 2 keeps entries that have any checked one, so nothing checked saves nothing.
    const Case cases[] = {
        {0, {}, u1 + u2 + u3 + u4},
        {0, {"news"}, u1 + u2},
        {0, {"news", "sport"}, u2},
        {1, {"news"}, u3 + u4},
        {1, {}, u1 + u2 + u3 + u4},
        {2, {"news", "sport"}, u1 + u2 + u4},
        {2, {}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every category is set explicitly in each case, so checks left from the previous case
        // have no effect.
        for (const QString& name : f.categories->names()) check(name, c.checked.contains(name));
        f.Form5->RadioGroup1Items[c.mode]->click();
        // Each case writes its own file, because answering No appends and would mix in earlier
        // output.
        const QString out = dataPath(QString("saved%1.txt").arg(n++));
        queueFileNames({out});
        queueButton(QMessageBox::No);
        f.Button46Click();
        EXPECT_EQ(readData(QFileInfo(out).fileName()), c.saved)
            << c.mode << " " << c.checked.join(',').toStdString();
    }
}

// A name that merely contains the selected one ("smart" for "art") is another category.
TEST_F(Categories, CheckAndUncheckRecipForAll) {
    ravelin::TForm1& f = open(line("smart,", "k1", "m1", "http://127.0.0.1:9/a") +
                              line("art,", "", "", "http://127.0.0.1:9/b") +
                              line("crecip,art,", "", "", "http://127.0.0.1:9/c") +
                              line("news,", "", "", "http://127.0.0.1:9/d"));
    const QByteArray before = readData("list.txt");
    f.Form5->ListView1->clearSelection();
    f.Form5->Checkrecipforall1->trigger();  // no category selected: nothing
    EXPECT_EQ(readData("list.txt"), before);

    // Position 2 is stored so that entry b is the current one whose menu is checked later.
    f.Label7->setText("2");
    f.coinsav();
    selectCategory("art");
    f.Form5->Checkrecipforall1->trigger();
    // Only entries whose category list holds "art" exactly get "crecip" in front. "smart," stays
    // unchanged, and "crecip,art," is not doubled.
    EXPECT_EQ(readData("list.txt"), line("smart,", "k1", "m1", "http://127.0.0.1:9/a") +
                                        line("crecip,art,", "", "", "http://127.0.0.1:9/b") +
                                        line("crecip,art,", "", "", "http://127.0.0.1:9/c") +
                                        line("news,", "", "", "http://127.0.0.1:9/d"));
    EXPECT_EQ(f.traceLabel->text(), "jvpopupclick");
    // The list view and the command are enabled again once the command is done.
    EXPECT_TRUE(f.Form5->ListView1->isEnabled());
    EXPECT_TRUE(f.Form5->Checkrecipforall1->isEnabled());
    EXPECT_EQ(menuItems(f.JvPopupMenu1, true), (QStringList{"crecip", "art"}));  // entry 2

    // Putting "crecip" in the middle of entry 4 shows that removal finds it at any place in the
    // text.
    f.entries->setCell(3, urllist::EntriesModel::Cat, "art,crecip,news,");
    f.Form5->Uncheckrecipforall1->trigger();
    EXPECT_EQ(column(urllist::EntriesModel::Cat),
              (QStringList{"smart,", "art,", "art,", "art,news,"}));
    EXPECT_EQ(readData("list.txt"), line("smart,", "k1", "m1", "http://127.0.0.1:9/a") +
                                        line("art,", "", "", "http://127.0.0.1:9/b") +
                                        line("art,", "", "", "http://127.0.0.1:9/c") +
                                        line("art,news,", "", "", "http://127.0.0.1:9/d"));

    selectCategory("crecip");
    // With "crecip" itself selected, every entry gets "crecip" in front, including those with
    // other categories; the in-memory column is what is checked here.
    f.Form5->Checkrecipforall1->trigger();
    EXPECT_EQ(column(urllist::EntriesModel::Cat),
              (QStringList{"crecip,smart,", "crecip,art,", "crecip,art,", "crecip,art,news,"}));
}

TEST_F(Categories, OpenedFromTheMenuAndTheHiddenButton) {
    ravelin::TForm1& f = start();
    EXPECT_FALSE(f.Form5->isVisible());
    // Both the menu item and Button17 open Form5 through Button17Click, as the trace label shows;
    // clearing the label first makes the second check count.
    f.test1->trigger();
    EXPECT_TRUE(f.Form5->isVisible());
    EXPECT_EQ(f.traceLabel->text(), "Button17Click");
    f.Form5->Button3->click();
    EXPECT_FALSE(f.Form5->isVisible());
    f.traceLabel->clear();
    f.Button17->click();
    EXPECT_TRUE(f.Form5->isVisible());
    EXPECT_EQ(f.traceLabel->text(), "Button17Click");
}
