/*
 * Drives the Multimake panel of the thumbnail window through its real buttons. A group file of
 * width:height lines is picked in the combo box, its rows appear checked in a list, and the make
 * button writes one JPEG per checked row from the current cut into the picture's folder. The tests
 * cover how rows uncheck as they succeed and how a failing row stops the run. They also cover how
 * groups are created, filled, reloaded and deleted, and the message each mistake produces, with
 * every dialog answer queued through the headless dialogs.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include "tform2.h"
#include "window_fixture.h"

namespace {

class MultimakeTest : public WindowTest {
protected:
    // Writes the file straight into the fixture's data directory. A group written after the panel
    // is open only appears once Button5 reloads the list.
    void writeGroup(const QString& name, const QByteArray& text) {
        QFile file(QDir(data).filePath("cropwelldata/" + name + ".cwb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray groupText(const QString& name) {
        QFile file(QDir(data).filePath("cropwelldata/" + name + ".cwb"));
        // A missing file reads as "<missing>", so it never compares equal to an empty group.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Button11 opens the panel, and Form2 must exist after the click.
    cropwell::TForm2& panel() {
        window().Button11->click();
        return *window().Form2();
    }

    // A picture opened and cut whole, ready for Multimake.
    void prepareCut() {
        // Button4 with no selection cuts the whole 120 x 90 picture.
        open(savePicture("a.png", pattern(120, 90)));
        window().Button4->click();
    }

    static Qt::CheckState checkOf(cropwell::TForm2& p, int row) {
        // Column 0 of each row carries the check box; columns 1 and 2 hold the text before and
        // after the colon.
        return p.items()->item(row, 0)->checkState();
    }

    static void trigger(cropwell::TForm2& p, const char* action) {
        // Actions are found by objectName, so renaming one in the panel breaks every test that
        // triggers it.
        for (QAction* a : p.PopupMenu1->actions())
            if (a->objectName() == action) a->trigger();
    }
};

TEST_F(MultimakeTest, MakesEveryCheckedSizeAndRestoresTheSizeBoxes) {
    writeGroup("sizes", "90:120\r\n150:200\r\n30:40\r\n");
    writeGroup("other", "");
    prepareCut();
    cropwell::TForm2& p = panel();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.ComboBox1->count(), 2);
    // Two groups are listed, but none is chosen until the test picks one.
    EXPECT_EQ(p.ComboBox1->currentIndex(), -1);
    p.ComboBox1->setCurrentIndex(p.ComboBox1->findText("sizes"));
    ASSERT_EQ(p.items()->rowCount(), 3);
    EXPECT_EQ(checkOf(p, 2), Qt::Checked);
    // Unchecking the 30:40 row is what keeps 3040logo.jpg from being made.
    p.items()->item(2, 0)->setCheckState(Qt::Unchecked);

    // The 77 typed before the run must still be there afterwards, so each row's size only occupies
    // the boxes during its own make.
    window().Edit2->setText("77");
    p.Edit3->setText("logo");
    p.Button4->click();
    for (const auto& [name, size] : {std::pair{"90120logo.jpg", QSize(90, 120)},
                                     std::pair{"150200logo.jpg", QSize(150, 200)}}) {
        const QString path = QDir(pics).filePath(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        EXPECT_EQ(imaging::readPicture(path).size(), size);
    }
    EXPECT_FALSE(QFile::exists(QDir(pics).filePath("3040logo.jpg")));
    // Every row ends unchecked: the made rows uncheck as they succeed, and the row unchecked by
    // hand stays unchecked.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(checkOf(p, row), Qt::Unchecked);
    EXPECT_EQ(window().Edit2->text(), "77");
    EXPECT_EQ(window().Edit3->text(), "120");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MultimakeTest, AFailureEndsTheRunAndLeavesTheRestChecked) {
    // The middle line has a non-numeric width, so the run stops there after 20:10 has been
    // written.
    writeGroup("mixed", "20:10\r\nabc:5\r\n30:40\r\n");
    prepareCut();
    cropwell::TForm2& p = panel();
    p.ComboBox1->setCurrentIndex(0);
    p.Edit3->setText("m");
    p.Button4->click();
    EXPECT_EQ(messages(), QStringList{"Use numbers"});
    EXPECT_TRUE(QFile::exists(QDir(pics).filePath("2010m.jpg")));
    EXPECT_FALSE(QFile::exists(QDir(pics).filePath("3040m.jpg")));
    EXPECT_EQ(checkOf(p, 0), Qt::Unchecked);
    EXPECT_EQ(checkOf(p, 1), Qt::Checked);
    EXPECT_EQ(checkOf(p, 2), Qt::Checked);
    EXPECT_EQ(window().Edit2->text(), "abc");  // the failed size stays in the boxes
}

TEST_F(MultimakeTest, WithoutACutNothingIsWritten) {
    writeGroup("g", "20:10\r\n");
    cropwell::TForm2& p = panel();
    p.ComboBox1->setCurrentIndex(0);
    // With no cut there is one message, and the row keeps its check because nothing was made.
    p.Button4->click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(checkOf(p, 0), Qt::Checked);
}

TEST_F(MultimakeTest, GroupsAreAddedCheckedFilledAndDeleted) {
    cropwell::TForm2& p = panel();
    p.Button3->click();  // no group selected
    // The queued names are, in order: one with a slash, one climbing upward, a new name, the same
    // name again, and an empty name, which adds no message.
    for (const char* name : {"a/b", "../up", "new", "new", ""}) {
        appkit::dialogs::testing::queueText(QString(name));
        p.Button2->click();
    }
    EXPECT_EQ(messages(), (QStringList{"Select a group", "Illegal Character", "Illegal Character",
                                       "Please choose another name"}));
    // The new group is an empty file, and "../up" wrote nothing beside the data directory.
    EXPECT_EQ(groupText("new"), QByteArray());
    EXPECT_FALSE(QFile::exists(temp.filePath("up.cwb")));
    ASSERT_EQ(p.ComboBox1->findText("new"), 0);
    p.ComboBox1->setCurrentIndex(0);

    p.Edit1->setText("x");
    p.Edit2->setText("5");
    // A non-numeric width is refused before anything is appended.
    p.Button3->click();
    EXPECT_EQ(messages().last(), "Use numbers");
    for (const auto& [h, v] : {std::pair{"90", "120"}, std::pair{"150", "200"}}) {
        p.Edit1->setText(h);
        p.Edit2->setText(v);
        p.Button3->click();
    }
    // Each add appends width:height with CRLF, clears the boxes and shows the new row checked.
    EXPECT_EQ(groupText("new"), QByteArray("90:120\r\n150:200\r\n"));
    EXPECT_TRUE(p.Edit1->text().isEmpty());
    EXPECT_EQ(checkOf(p, 1), Qt::Checked);

    trigger(p, "UncheckAll");
    EXPECT_EQ(checkOf(p, 0), Qt::Unchecked);
    trigger(p, "CheckAll");
    EXPECT_EQ(checkOf(p, 0), Qt::Checked);
    // UseValue copies the selected row's two values into the window's size boxes. Delete then
    // rewrites the file without that row.
    p.ListView1->selectionModel()->select(p.items()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    trigger(p, "UseValue");
    EXPECT_EQ(window().Edit2->text(), "150");
    EXPECT_EQ(window().Edit3->text(), "200");
    trigger(p, "Delete");
    EXPECT_EQ(groupText("new"), QByteArray("90:120\r\n"));

    // Reloading lists the files; "-" asks first.
    writeGroup("later", "1:2\r\n");
    // Button5 rereads the directory, so the group written after the panel opened now shows.
    p.Button5->click();
    EXPECT_EQ(p.ComboBox1->count(), 2);
    p.ComboBox1->setCurrentIndex(p.ComboBox1->findText("new"));
    // Button1 asks first. Answering No keeps the file; Yes removes it, empties the list and leaves
    // no group chosen.
    appkit::dialogs::testing::queueButton(QMessageBox::No);
    p.Button1->click();
    EXPECT_TRUE(QFile::exists(QDir(data).filePath("cropwelldata/new.cwb")));
    appkit::dialogs::testing::queueButton(QMessageBox::Yes);
    p.Button1->click();
    EXPECT_EQ(messages().last(), "Confirmation to delete ?");
    EXPECT_FALSE(QFile::exists(QDir(data).filePath("cropwelldata/new.cwb")));
    EXPECT_EQ(p.ComboBox1->findText("new"), -1);
    EXPECT_EQ(p.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(p.items()->rowCount(), 0);
}

TEST_F(MultimakeTest, ALineWithoutColonHasNoWidthAndAMissingDirectoryIsReported) {
    writeGroup("odd", "300\r\n");
    cropwell::TForm2& p = panel();
    p.ComboBox1->setCurrentIndex(0);
    ASSERT_EQ(p.items()->rowCount(), 1);
    // A line with no colon puts its whole text in column 2 and leaves column 1 empty.
    EXPECT_EQ(p.items()->item(0, 1)->text(), "");
    EXPECT_EQ(p.items()->item(0, 2)->text(), "300");

    // With the cropwelldata directory gone, adding a group reports that instead of creating a
    // file.
    QDir(QDir(data).filePath("cropwelldata")).removeRecursively();
    appkit::dialogs::testing::queueText(QString("fresh"));
    p.Button2->click();
    EXPECT_EQ(messages(), QStringList{"No cropwelldata directory"});
}

}  // namespace
