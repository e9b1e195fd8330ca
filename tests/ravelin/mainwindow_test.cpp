/*
 * Tests of the main window TForm1, each started fresh on the fixture's data directory: first-start
 * defaults, reading and rewriting load.ini, the close confirmation, exception reporting through
 * the catching application, the status bar, progress text, page and tab layout, accessible names,
 * and the right-click-only buttons. Dialog answers are queued with queueButton before the action
 * that shows the dialog, and shownTexts gives the messages shown so far. Writes to load.ini are
 * compared byte for byte, so the exact tag order and the CRLF joins are part of what is checked.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <stdexcept>

#include "catchingapplication.h"
#include "ravelinfixture.h"
#include "webbrowser.h"

using appkit::dialogs::testing::queueButton;

class MainWindow : public RavelinFixture {};

// With no load.ini, an empty one is created. The defaults are position 1, English, right-click
// choice index 2, the first pane current, and every pane in Single fill mode.
TEST_F(MainWindow, FirstStartCreatesEmptyLoadIni) {
    ravelin::TForm1& f = start();
    EXPECT_TRUE(QFile::exists(dataPath("load.ini")));
    EXPECT_EQ(readData("load.ini"), "");
    EXPECT_EQ(f.windowTitle(), "Ravelin 1.00");
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(f.Edit2->text(), "");
    EXPECT_EQ(f.Edit3->text(), "");
    EXPECT_EQ(f.language(), ravelin::Language::English);
    EXPECT_TRUE(f.English1->isChecked());
    EXPECT_FALSE(f.Franais1->isChecked());
    EXPECT_EQ(f.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(f.CurrentBrowser, f.panes[0].browser);
    for (const ravelin::Pane& pane : f.panes) EXPECT_EQ(pane.fillMode, "Single");
    EXPECT_EQ(f.panes[0].position, "1");
}

TEST_F(MainWindow, LoadIniIsReadAtStart) {
    writeData("list.txt", "");
    writeData("fill.txt", "");
    // The label7 value becomes every pane's position. edit3 is kept because list.txt exists, and
    // edit2 is blanked because gone.txt does not. edit6 becomes DefaultListUrl, and the unknown
    // lang value falls back to English.
    writeData("load.ini",
              "<label7>7</label7>\r\n<edit3>list.txt</edit3><edit2>gone.txt</edit2>"
              "<edit6>http://127.0.0.1/</edit6><lang>xyz</lang>other stuff");
    ravelin::TForm1& f = start();
    EXPECT_EQ(f.Label7->text(), "7");
    for (const ravelin::Pane& pane : f.panes) EXPECT_EQ(pane.position, "7");
    EXPECT_EQ(f.Edit3->text(), "list.txt");
    EXPECT_EQ(f.Edit2->text(), "");  // names a file that no longer exists
    EXPECT_EQ(f.DefaultListUrl, "http://127.0.0.1/");
    EXPECT_EQ(f.language(), ravelin::Language::English);
    EXPECT_TRUE(f.English1->isChecked());

    // After a Yes, each known tag is rewritten where it stands: edit2 is now empty and lang
    // becomes eng. Unknown text after the tags is kept, and one CRLF is appended.
    queueButton(QMessageBox::Yes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(readData("load.ini"),
              "<label7>7</label7>\r\n<edit3>list.txt</edit3><edit2></edit2>"
              "<edit6>http://127.0.0.1/</edit6><lang>eng</lang>other stuff\r\n");
}

// ComboBox2 starts with single and generic, then adds one item per other .sit file in genr, named
// by the part before the first dot: music.v2.sit gives music. generic.sit is not listed twice, and
// notes.txt is ignored, so there are four items.
TEST_F(MainWindow, FillGroupsFollowSingleAndGeneric) {
    writeData("genr/generic.sit", "");
    writeData("genr/books.sit", "");
    writeData("genr/music.v2.sit", "");
    writeData("genr/notes.txt", "");
    ravelin::TForm1& f = start();
    QStringList items;
    for (int i = 0; i < f.ComboBox2->count(); ++i) items << f.ComboBox2->itemText(i);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.mid(0, 2), (QStringList{"single", "generic"}));
    EXPECT_TRUE(items.contains("books"));
    EXPECT_TRUE(items.contains("music"));
}

// A Cancel makes close return false, leaves CloseConfirmed unset, raises the stop request and
// writes nothing. The next close asks again.
TEST_F(MainWindow, CancelledCloseWritesNothingAndAsksAgain) {
    writeData("load.ini", "<lang>eng</lang>");
    ravelin::TForm1& f = start();
    f.Label7->setText("4");
    queueButton(QMessageBox::Cancel);
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(f.CloseConfirmed);
    EXPECT_TRUE(f.stopRequest()->isRaised());
    EXPECT_EQ(readData("load.ini"), "<lang>eng</lang>");

    queueButton(QMessageBox::Yes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(shownTexts(), (QStringList{"Close the software ?", "Close the software ?"}));
    // Tags missing from the file are appended after the existing lang tag, each preceded by CRLF.
    EXPECT_EQ(readData("load.ini"),
              "<lang>eng</lang>\r\n<label7>4</label7>\r\n<edit3></edit3>\r\n<edit2></edit2>");
}

// With load.ini deleted while running, all four tags are written in the order label7, edit3,
// edit2, lang, joined by CRLF with no trailing one.
TEST_F(MainWindow, LoadIniRemovedWhileRunningIsWrittenAnewOnClose) {
    ravelin::TForm1& f = start();
    QFile::remove(dataPath("load.ini"));
    queueButton(QMessageBox::Yes);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(readData("load.ini"),
              "<label7>1</label7>\r\n<edit3></edit3>\r\n<edit2></edit2>\r\n<lang>eng</lang>");
}

// An exception escaping a click handler is recorded on the Debug page; "Bump on bug" adds a box.
TEST_F(MainWindow, ErrorHandlerRecordsTheFailingControl) {
    ravelin::TForm1& f = start();
    auto* app = dynamic_cast<appkit::CatchingApplication*>(qApp);
    ASSERT_NE(app, nullptr);
    // The reporter passes the receiver of the escaping exception to ApplicationEvents1Exception,
    // which records its class.
    app->setReporter(
        [&f](QObject* receiver, const char*) { f.ApplicationEvents1Exception(receiver); });
    QObject::connect(f.Button4, &QPushButton::clicked, [] { throw std::runtime_error("boom"); });
    // This tracker text is expected to be copied into LatestBugTracker when the error is recorded.
    f.trackerLabel->setText("actwebbrowserDocumentComplete_before");

    // Both runs record the class QPushButton. Only the run with "Bump on bug" checked shows a
    // single "bump" message.
    for (bool bumpOn : {false, true}) {
        appkit::dialogs::testing::clear();
        f.bump->setChecked(bumpOn);
        f.LatestBugClass->setText("tracker");
        f.show();
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        EXPECT_EQ(f.LatestBugClass->text(), "QPushButton");
        EXPECT_EQ(f.LatestBugTracker->text(), "actwebbrowserDocumentComplete_before");
        EXPECT_EQ(shownTexts(), bumpOn ? QStringList{"bump"} : QStringList{});
    }
    app->setReporter({});
}

// Choice 0 gives the five panels the widths 50, 100, 100, 400 and 250. Choice n from 1 to 5 shows
// only panel n−1, at the full window width. Multiplying by visibility counts a hidden panel as
// width 0: choice 3 expects 0, 0, 1018, 0, 0.
TEST_F(MainWindow, StatusBarSelector) {
    ravelin::TForm1& f = start();
    f.resize(1018, 684);
    const int normal[] = {50, 100, 100, 400, 250};
    for (int choice = 0; choice <= 5; ++choice) {
        f.ComboBox3Select(choice);
        for (int panel = 0; panel < 5; ++panel) {
            int expected = choice == 0 ? normal[panel] : (panel == choice - 1 ? f.width() : 0);
            EXPECT_EQ(f.statusPanels[size_t(panel)]->width() *
                          f.statusPanels[size_t(panel)]->isVisibleTo(&f),
                      expected)
                << "choice " << choice << " panel " << panel;
        }
    }
}

TEST_F(MainWindow, ProgressDisplay) {
    ravelin::TForm1& f = start();
    struct Case {
        int max, progress;
        QString label, panel;
    };
    // The percentage is truncated, so 2 of 3 gives 66. A zero maximum, a negative progress or one
    // above the maximum clears both the label and the panel.
    const Case cases[] = {
        {100, 42, "42% loaded...", "42%"}, {0, 5, "", ""}, {100, -1, "", ""}, {100, 101, "", ""},
        {3, 2, "66% loaded...", "66%"},
    };
    for (const Case& c : cases) {
        f.progressLabel->setText("old");
        f.Browser1ProgressChange(c.max, c.progress);
        EXPECT_EQ(f.progressLabel->text(), c.label) << c.max << "/" << c.progress;
        EXPECT_EQ(f.statusPanels[0]->text(), c.panel);
    }
}

// The JvPageControl2 strip sets JvPageControl1's page to the same index. Button56 is enabled only
// after CheckBox14 is checked.
TEST_F(MainWindow, OptionStripSelectsThePage) {
    ravelin::TForm1& f = start();
    for (int i : {3, 1, 2, 0}) {
        f.JvPageControl2->setCurrentIndex(i);
        EXPECT_EQ(f.JvPageControl1->currentIndex(), i);
    }
    EXPECT_FALSE(f.Button56->isEnabled());
    f.CheckBox14->setChecked(true);
    EXPECT_TRUE(f.Button56->isEnabled());
}

TEST_F(MainWindow, PanesAndTabs) {
    ravelin::TForm1& f = start();
    // Ten browser tabs are expected, the first named "Main Browser" and the others "Browser n",
    // with sheets named TabSheet1 to TabSheet10.
    ASSERT_EQ(f.PageControl1->count(), 10);
    EXPECT_EQ(f.PageControl1->tabText(0), "Main Browser");
    EXPECT_EQ(f.PageControl1->tabText(9), "Browser 10");
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(f.findChild<QWidget*>(QString("TabSheet%1").arg(i + 1)), nullptr);
}

// Screen readers and outside automation find every control by a name a person understands.
TEST_F(MainWindow, EveryControlHasAnAccessibleName) {
    ravelin::TForm1& f = start();
    // The main window and every top-level window among its children are checked. Each window
    // checks only the named controls that belong to it, skipping Qt's internal qt_ children.
    QList<QWidget*> windows{&f};
    for (QWidget* w : f.findChildren<QWidget*>())
        if (w->isWindow()) windows << w;
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
            if (!control || w->window() != window || w->objectName().isEmpty() ||
                w->objectName().startsWith("qt_"))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            // On Linux a combo box reports its current item as name; its label is a relation.
            QString name =
                qobject_cast<QComboBox*>(w) ? w->accessibleName() : a->text(QAccessible::Name);
            // A control with no name of its own may take the name of the label it is related to.
            for (const auto& [label, relation] : a->relations(QAccessible::Label))
                if (name.isEmpty()) name = label->text(QAccessible::Name);
            // A name of fewer than two characters counts as missing. The message names the window
            // and control that fail.
            EXPECT_GE(name.size(), 2)
                << window->objectName().toStdString() << "::" << w->objectName().toStdString()
                << " '" << name.toStdString() << "'";
        }
    }
}

TEST_F(MainWindow, CatAndSysOpenTheirMenusOnARightClickOnly) {
    ravelin::TForm1& f = start();
    // Left clicks on Button30 and Button29 only show a hint. The trace label records the last
    // handler but stays hidden.
    f.Button30->click();
    f.Button29->click();
    EXPECT_EQ(shownTexts(), (QStringList{"please right click on this button",
                                         "please right click on this button"}));
    EXPECT_EQ(f.traceLabel->text(), "Button29Click");
    EXPECT_FALSE(f.traceLabel->isVisible());
    f.show();
    // Emitting the context-menu request stands for a right-click. It opens JvPopupMenu1 once the
    // window is shown.
    emit f.Button30->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(f.JvPopupMenu1->isVisible());
    f.JvPopupMenu1->close();
}

// An empty position would stop every list step; a load.ini without one starts at entry 1.
TEST_F(MainWindow, LoadIniWithoutPositionStartsAtTheFirstEntry) {
    writeData("load.ini", "<lang>eng</lang>");
    ravelin::TForm1& f = start();
    // The missing position becomes 1 both in the label and in each pane's stored position.
    EXPECT_EQ(f.Label7->text(), "1");
    EXPECT_EQ(f.panes[3].position, "1");
}
