/*
 * Tests of TForm1's ten browser panes against two local pages served by a PageServer, where a.html
 * links to b.html. The pages load asynchronously, so results are awaited with waitFor rather than
 * checked right after a call. The loaded helper waits until a browser reports the given URL
 * together with ReadyState 4. Tests drive the window through navig, the tab control and its
 * buttons, then check the pane records in panes, the current browser and container, and the trace
 * and tracker labels.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QWebEnginePage>

#include "browserwait.h"
#include "pageserver.h"
#include "ravelinfixture.h"
#include "wbcontainer.h"
#include "webbrowser.h"

using pagemodel::WebBrowser;

class Panes : public RavelinFixture {
protected:
    // The pages are written before each test, and the URLs returned for them are kept as pageA and
    // pageB.
    void SetUp() override {
        RavelinFixture::SetUp();
        pageA = server.writeFile(
            "a.html", QString("<html><body><a id=link href='b.html'>b</a></body></html>"));
        pageB = server.writeFile("b.html", QString("<html><body><p>b</p></body></html>"));
    }

    bool loaded(WebBrowser* browser, const QString& url) {
        return waitFor([&] { return browser->LocationURL() == url && browser->ReadyState() == 4; });
    }

    testsupport::PageServer server;
    QString pageA, pageB;
};

// A completed load copies the URL into Edit6, fires Timer4, records the pane as
// LastCompletedBrowser, marks it documentHooked, sets the tracker label and shows 100% in the
// first panel.
TEST_F(Panes, NavigationRecordsTheLoadedUrlAndArmsTheDocumentTimer) {
    ravelin::TForm1& f = start();
    QSignalSpy documentTimer(f.Timer4, &QTimer::timeout);
    f.navig(pageA);
    ASSERT_TRUE(loaded(f.CurrentBrowser, pageA));
    ASSERT_TRUE(waitFor([&] { return f.Edit6->text() == pageA && documentTimer.count() > 0; }));
    EXPECT_EQ(f.LastCompletedBrowser, f.panes[0].browser);
    EXPECT_TRUE(f.panes[0].documentHooked);
    EXPECT_EQ(f.trackerLabel->text(), "actwebbrowserDocumentComplete_after");
    EXPECT_TRUE(waitFor([&] { return f.statusPanels[0]->text() == "100%"; }));
}

TEST_F(Panes, ShowingATabMakesItsPaneCurrent) {
    ravelin::TForm1& f = start();
    f.PageControl1->setCurrentIndex(2);
    // The spy starts after the move to tab 2, so only the switch from tab 2 to tab 6 is counted.
    QSignalSpy tabTimer(f.Timer7, &QTimer::timeout);
    f.PageControl1->setCurrentIndex(6);
    EXPECT_EQ(f.CurrentBrowser, f.panes[6].browser);
    EXPECT_EQ(f.CurrentContainer, f.panes[6].container);
    // The traced sheet name counts from 1, so index 6 is TabSheet7. The switch also resets
    // PaneSwitchMarker to 0.
    EXPECT_EQ(f.traceLabel->text(), "TabSheet7Showafter");
    EXPECT_EQ(f.PaneSwitchMarker, 0);
    EXPECT_TRUE(waitFor([&] { return tabTimer.count() == 1; }));
}

TEST_F(Panes, HistoryButtonsFollowEachPane) {
    ravelin::TForm1& f = start();
    // Pane 1 is used so that pane 0's history stays empty. Button24 and Button25 follow the
    // current pane's canGoBack and canGoForward flags.
    f.PageControl1->setCurrentIndex(1);
    WebBrowser* b = f.CurrentBrowser;
    f.navig(pageA);
    ASSERT_TRUE(loaded(b, pageA));
    f.navig(pageB);
    ASSERT_TRUE(loaded(b, pageB));
    EXPECT_TRUE(waitFor([&] { return f.panes[1].canGoBack && f.Button24->isEnabled(); }));
    EXPECT_FALSE(f.panes[0].canGoBack);
    f.CheckBox10->setChecked(true);
    f.Button24->click();
    // Going back clears CheckBox10.
    EXPECT_FALSE(f.CheckBox10->isChecked());
    ASSERT_TRUE(loaded(b, pageA));
    EXPECT_TRUE(waitFor([&] { return f.panes[1].canGoForward && f.Button25->isEnabled(); }));
    f.Button25->click();
    EXPECT_TRUE(loaded(b, pageB));
}

TEST_F(Panes, HttpsNavigationTurnsSilentOff) {
    ravelin::TForm1& f = start();
    WebBrowser* b = f.CurrentBrowser;
    b->setSilent(true);
    // Nothing listens there: only the start of the navigation matters.
    f.navig("https://127.0.0.1:1/");
    EXPECT_TRUE(waitFor([&] { return !b->Silent(); }));
    b->setSilent(true);
    f.navig(pageA);
    ASSERT_TRUE(loaded(b, pageA));
    EXPECT_TRUE(b->Silent());  // a plain http page leaves it as it was
}

TEST_F(Panes, PaneMemory) {
    ravelin::TForm1& f = start();
    f.panes[0].position = "6";
    f.panes[1].position = "";
    f.panes[4].position = "3";
    // coinafdel(4) lowers the stored position 6 to 5, while an empty position and the position 3
    // stay as they are.
    f.coinafdel(4);
    EXPECT_EQ(f.panes[0].position, "5");
    EXPECT_EQ(f.panes[1].position, "");
    EXPECT_EQ(f.panes[4].position, "3");

    f.PageControl1->setCurrentIndex(3);
    f.Label7->setText("12");
    // coinsav stores Label7 in the current pane (3), and coingiv reads it back.
    f.coinsav();
    EXPECT_EQ(f.coingiv(), "12");
    EXPECT_EQ(f.panes[3].position, "12");
    f.ComboBox2->addItem("books");
    // Fill modes map to ComboBox2 indices by case-sensitive name: "books" finds index 2 once
    // added. An unknown name such as "Books" gives 0, as does "Single".
    const std::pair<QString, int> fillModes[] = {
        {"Single", 0}, {"single", 0}, {"generic", 1}, {"books", 2}, {"Books", 0}};
    for (const auto& [mode, index] : fillModes) {
        f.savefimo(mode);
        EXPECT_EQ(f.givfimo(), index) << mode.toStdString();
    }
}

TEST_F(Panes, NextTabRotatesAfterAProgramNavigation) {
    ravelin::TForm1& f = start();
    // From the last tab with CheckBox10 checked, a program navigation wraps to tab 0 and
    // re-enables Button15.
    f.PageControl1->setCurrentIndex(9);
    f.CheckBox10->setChecked(true);
    f.Button15->setEnabled(false);
    f.navig(pageA);
    EXPECT_TRUE(waitFor([&] { return f.PageControl1->currentIndex() == 0; }));
    EXPECT_EQ(f.CurrentBrowser, f.panes[0].browser);
    EXPECT_TRUE(f.Button15->isEnabled());
}

TEST_F(Panes, GatlingModeRotatesWhenTheCurrentPaneStartsLoading) {
    ravelin::TForm1& f = start();
    f.CheckBox12->setChecked(true);
    // With CheckBox12 checked, a load started on the browser itself rather than through navig
    // still moves from tab 0 to tab 1.
    f.CurrentBrowser->Navigate(pageA);
    EXPECT_TRUE(waitFor([&] { return f.PageControl1->currentIndex() == 1; }));
    EXPECT_EQ(f.traceLabel->text(), "butubafter");
}

// The right-click menu choice decides, at each navigation, whose menu a right-click shows.
TEST_F(Panes, ContextMenuChoice) {
    ravelin::TForm1& f = start();
    ravelin::TWBContainer* c = f.CurrentContainer;
    struct Case {
        int choice;
        bool ownMenu;
        QMenu* menu;
    };
    // Choices 1 and 3 give the container its own menu, PopupMenu1 or JvPopupMenu1. Choice 2 leaves
    // right-clicks to the view's default menu. Each choice takes effect at a navigation, so navig
    // follows every change.
    const Case cases[] = {{1, true, f.PopupMenu1}, {3, true, f.JvPopupMenu1}, {2, false, nullptr}};
    for (const Case& k : cases) {
        f.ComboBox1->setCurrentIndex(k.choice);
        f.navig(pageA);
        EXPECT_TRUE(waitFor([&] {
            return c->ownMenu() == k.ownMenu && (!k.menu || c->popupMenu() == k.menu);
        })) << k.choice;
        if (k.menu) {
            EXPECT_EQ(c->popupMenu(), k.menu);
        }
        EXPECT_EQ(c->browser()->contextMenuPolicy(),
                  k.ownMenu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    }
}

// The view asks for a custom menu this way when a right-click reaches a page (offscreen views get
// no real input, so the request is made as the view makes it).
TEST_F(Panes, OwnMenuShowsTheProgramMenuOrNothing) {
    ravelin::TForm1& f = start();
    ravelin::TWBContainer* c = f.CurrentContainer;
    c->setOwnMenu(true);
    QSignalSpy requested(c, &ravelin::TWBContainer::ownMenuRequested);

    // With no program menu set, the request is still signalled, but no popup appears.
    c->setPopupMenu(nullptr);
    emit c->browser()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    c->setPopupMenu(f.PopupMenu1);
    emit c->browser()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(requested.count(), 2);
    EXPECT_TRUE(f.PopupMenu1->isVisible());
    f.PopupMenu1->close();
}

TEST_F(Panes, HostStyleSheetReachesThePage) {
    ravelin::TForm1& f = start();
    ravelin::TWBContainer* c = f.CurrentContainer;
    EXPECT_FALSE(c->Show3DBorder());
    c->setShowScrollBars(false);
    c->setAllowTextSelection(false);
    // With scroll bars off, the style holds overflow:hidden, and with text selection off it holds
    // user-select:none, followed by the host CSS. The style reaches the page in an element with id
    // ravelin-host-style.
    c->setHostCss("p{color:red}");
    f.navig(pageA);
    ASSERT_TRUE(loaded(c->browser(), pageA));
    QString css;
    ASSERT_TRUE(waitFor([&] {
        // Until that element exists, the page call throws PageError. It is caught so that waitFor
        // tries again.
        try {
            css = c->browser()
                      ->Document()
                      .call("getElementById", {"ravelin-host-style"})
                      .str("innerHTML");
        } catch (const pagemodel::PageError&) {
        }
        return !css.isEmpty();
    }));
    EXPECT_TRUE(css.contains("overflow:hidden"));
    EXPECT_TRUE(css.contains("user-select:none"));
    EXPECT_TRUE(css.contains("p{color:red}"));
}

TEST_F(Panes, MouseOverReportsReachTheInspectorAfterTheDocumentCompletes) {
    ravelin::TForm1& f = start();
    QSignalSpy hovered(&f, &ravelin::TForm1::elementHovered);
    f.navig(pageA);
    ASSERT_TRUE(loaded(f.CurrentBrowser, pageA));
    // Reports come only after the pane is documentHooked. A synthetic bubbling mouseover on the
    // link then stands for the pointer.
    ASSERT_TRUE(waitFor([&] { return f.panes[0].documentHooked; }));
    f.CurrentBrowser->page()->runJavaScript(
        "document.getElementById('link').dispatchEvent(new "
        "MouseEvent('mouseover',{bubbles:true}))");
    ASSERT_TRUE(waitFor([&] { return hovered.count() > 0; }));
    // The signal carries the pane index, 0, and a HoverReport whose href is the absolute address
    // of b.html rather than the relative attribute.
    EXPECT_EQ(hovered.first().at(0).toInt(), 0);
    auto report = hovered.first().at(1).value<pagemodel::HoverReport>();
    EXPECT_EQ(report.tagName, "A");
    EXPECT_EQ(report.href, pageB);
}
