// The ten browser panes: which one is current, the per-pane memory and the first handling of
// every browser event.
#include <QCoreApplication>

#include "entriesmodel.h"
#include "navigation.h"
#include "tform1.h"
#include "wbcontainer.h"
#include "webbrowser.h"

namespace ravelin {

// Starts the timer only if it is idle. Restarting a running timer would push its timeout back, so
// repeated arm calls give one timeout at the first due time.
void TForm1::arm(QTimer* timer) {
    if (!timer->isActive()) timer->start();
}

// Finds the pane whose browser is CurrentBrowser. If none matches, for example while
// CurrentBrowser is null, it returns 0, so the per-pane memory below then reads and writes pane 0.
int TForm1::currentPane() const {
    for (int i = 0; i < kPaneCount; ++i)
        if (panes[size_t(i)].browser == CurrentBrowser) return i;
    return 0;
}

// Stores the shown list position (Label7) as the current pane's position. coingiv reads it back,
// and it is empty for a pane that never saved one.
void TForm1::coinsav() {
    panes[size_t(currentPane())].position = Label7->text();
}

QString TForm1::coingiv() const {
    return panes[size_t(currentPane())].position;
}

void TForm1::savefimo(const QString& name) {
    panes[size_t(currentPane())].fillMode = name;
}

int TForm1::givfimo() const {
    return comboboxcaptiontoindex(panes[size_t(currentPane())].fillMode, ComboBox2);
}

// findText returns -1 when no item matches, and std::max turns that into 0. An empty or unknown
// name, or a different case, therefore maps to the first item.
int TForm1::comboboxcaptiontoindex(const QString& name, const QComboBox* combo) {
    return std::max(0, combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Copies every pane's position into an array, lets urllist::coinafdel adjust it for the deleted
// entry, then writes it back. Button52Click passes the deleted entry as a 1-based position.
void TForm1::coinafdel(int deleted) {
    std::array<QString, kPaneCount> positions;
    for (int i = 0; i < kPaneCount; ++i) positions[size_t(i)] = panes[size_t(i)].position;
    urllist::coinafdel(positions, deleted);
    for (int i = 0; i < kPaneCount; ++i) panes[size_t(i)].position = positions[size_t(i)];
}

void TForm1::connectPane(int index) {
    pagemodel::WebBrowser* browser = panes[size_t(index)].browser;
    connect(browser, &pagemodel::WebBrowser::BeforeNavigate2, this,
            [this, index](const QString& url) {
                Pane& pane = panes[size_t(index)];
                // An https navigation switches the browser's silent mode off, and completing an
                // https document switches it back on.
                if (url.left(5) == "https") pane.browser->setSilent(false);
                // Timer6 is armed only when the navigating pane is the current one. beforenavig2
                // runs for every pane.
                if (pane.browser == CurrentBrowser) arm(Timer6);
                beforenavig2(index, url);
            });
    connect(browser, &pagemodel::WebBrowser::DocumentComplete, this,
            [this, index](const QString& url) {
                if (url.left(5) == "https") panes[size_t(index)].browser->setSilent(true);
                docucomplet(index, url);
            });
    connect(browser, &pagemodel::WebBrowser::ProgressChange, this,
            [this, index](int progress, int max) {
                // Progress from background panes is dropped. Note that Browser1ProgressChange
                // takes the maximum first, the reverse of the signal's order.
                if (panes[size_t(index)].browser == CurrentBrowser)
                    Browser1ProgressChange(max, progress);
            });
    connect(browser, &pagemodel::WebBrowser::CommandStateChange, this,
            [this, index](int command, bool enable) { docustatechange(command, enable, index); });
    // The document event object: reports reach the inspector only while a completed document
    // of the pane has it attached.
    connect(browser, &pagemodel::WebBrowser::MouseOver, this,
            [this, index](const pagemodel::HoverReport& report) {
                if (panes[size_t(index)].documentHooked) emit elementHovered(index, report);
            });
}

// Runs when the tab changes. PaneSwitchMarker holds the 1-based pane number while the switch is
// traced and is reset to 0 at the end. For example, index 2 traces "TabSheet3Show" and
// "TabSheet3Showafter". After the switch, Timer7 is armed.
void TForm1::TabSheetShow(int index) {
    const QString name = QString("TabSheet%1Show").arg(index + 1);
    PaneSwitchMarker = index + 1;
    trace(name);
    CurrentBrowser = panes[size_t(index)].browser;
    CurrentContainer = panes[size_t(index)].container;
    trace(name + "after");
    arm(Timer7);
    PaneSwitchMarker = 0;
}

// Unhooks the pane's document, so MouseOver reports stop until docucomplet runs for it. setonemenu
// applies the right-click choice to CurrentContainer, not to the navigating pane.
void TForm1::beforenavig2(int pane, const QString&) {
    trackerLabel->setText("actwebbrowserBeforeNavigate2_before");
    panes[size_t(pane)].documentHooked = false;
    setonemenu();
    // The fill mode of the list entry belongs to the current pane, whichever pane navigates.
    QString position = coingiv().isEmpty() ? Label7->text() : coingiv();
    if (auto row = urllist::entryRow(position, entries->size()))
        savefimo(entries->entry(*row).fillMode);
    trackerLabel->setText("actwebbrowserBeforeNavigate2_after");
}

// Only the current pane updates the "Loaded Url" field. Every pane that completes hooks its
// document and becomes LastCompletedBrowser, and Timer4 is armed.
void TForm1::docucomplet(int pane, const QString&) {
    trace("docucompletb4");
    trackerLabel->setText("actwebbrowserDocumentComplete_before");
    Pane& p = panes[size_t(pane)];
    if (p.browser == CurrentBrowser) Edit6->setText(p.browser->LocationURL());
    p.documentHooked = true;
    LastCompletedBrowser = p.browser;
    trackerLabel->setText("actwebbrowserDocumentComplete_after");
    trace("docucompletafter");
    arm(Timer4);
}

// Command 1 drives the forward button "+" and command 2 the back button "-", and the state is kept
// per pane. Other command values are ignored.
void TForm1::docustatechange(int command, bool enable, int index) {
    if (command == 1) {
        Button25->setEnabled(enable);
        panes[size_t(index)].canGoForward = enable;
    } else if (command == 2) {
        Button24->setEnabled(enable);
        panes[size_t(index)].canGoBack = enable;
    }
}

// Applies ComboBox1 to the current container. 0 (Submit) keeps its own menu on without changing
// the popup, 1 sets PopupMenu1, 2 (Default) switches its own menu off, and 3 sets JvPopupMenu1.
void TForm1::setonemenu() {
    trace("setonemenub4");
    const int choice = ComboBox1->currentIndex();
    CurrentContainer->setOwnMenu(choice != 2);
    if (choice == 1) CurrentContainer->setPopupMenu(PopupMenu1);
    if (choice == 3) CurrentContainer->setPopupMenu(JvPopupMenu1);
    trace("setonemenuafter");
}

void TForm1::rotatePane() {
    // Moves to the next pane and wraps: from the last pane the index returns to 0. The index
    // change emits currentChanged, which runs TabSheetShow.
    PageControl1->setCurrentIndex((currentPane() + 1) % kPaneCount);
    // Re-enables the step buttons that the handlers in connectListCommands disable under Next Tab
    // or Gatling mode.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button15, Button16, Button41, Button42, Button43})
        w->setEnabled(true);
}

// Clears "Next Tab" (CheckBox10) and stops the current load before going back. Button25Click does
// the same before going forward.
void TForm1::Button24Click() {
    trace("Button24Click");
    CheckBox10->setChecked(false);
    CurrentBrowser->Stop();
    CurrentBrowser->GoBack();
}

void TForm1::Button25Click() {
    trace("Button25Click");
    CheckBox10->setChecked(false);
    CurrentBrowser->Stop();
    CurrentBrowser->GoForward();
}

}  // namespace ravelin
