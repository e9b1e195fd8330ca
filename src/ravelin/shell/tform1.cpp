/*
 * Builds the main window and drives its start-up and shutdown. The constructor assembles the top
 * area, option pages, menu, ten panes, hidden buttons, status bar and timers, then FormCreate
 * reads the fill groups and load.ini; createToolWindows must follow, and ends in completeStartup,
 * which opens or loads the last list and applies the stored language. Settings live in load.ini in
 * the data directory and are written key by key, at once for the language and on a confirmed close
 * for the others. Closing asks first, then saves and stops the browser of each pane.
 */
#include "tform1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSplitter>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>

#include "categorymodel.h"
#include "dialogs.h"
#include "entriesmodel.h"
#include "keywindows.h"
#include "listwindows.h"
#include "mailwindows.h"
#include "taggedtext.h"
#include "textfile.h"
#include "tform8.h"
#include "webbrowser.h"

namespace ravelin {

using textfiles::getfromstrxml;

namespace {
// Default widths of the five status panels, by panel index.
constexpr int kStatusWidths[] = {50, 100, 100, 400, 250};
}

TForm1::TForm1(const QString& dataDir, QWidget* parent)
    : QMainWindow(parent),
      entries(new urllist::EntriesModel(this)),
      categories(new urllist::CategoryModel(this)),
      dataDir_(dataDir),
      stopRequest_(new pagemodel::StopRequest(this)) {
    setObjectName("TForm1");
    setWindowTitle("Ravelin 1.00");
    resize(1018, 684);

    auto* central = new QWidget(this);
    // Buttons as wide as their captions: the window holds many short ones ("x", "u", "0").
    central->setStyleSheet("QPushButton { padding: 3px 8px; }");
    auto* upper = new QWidget(central);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget(upper);
    buildTopArea(left);
    upperLayout->addWidget(left, 1);
    // The left part has stretch 1, so it takes any extra width and the option pages keep their
    // own.
    upperLayout->addWidget(buildOptionPages());
    buildMenu();
    buildPanes();
    buildHiddenButtons();
    buildStatusBar();
    StatusBar1->addPermanentWidget(traceLabel);  // shown on demand, after the panels
    buildTimers();
    connectListCommands();
    connect(Timer5, &QTimer::timeout, this, [this] {
        if (CheckBox10->isChecked()) rotatePane();  // "Next Tab"
    });
    // The trace label shows "butubb4" while rotatePane runs and "butubafter" once it returns, so a
    // rotation that never returns leaves the first text on screen.
    connect(Timer6, &QTimer::timeout, this, [this] {
        if (!CheckBox12->isChecked()) return;  // "Gatling mode"
        trace("butubb4");
        rotatePane();
        trace("butubafter");
    });

    auto* overPanes = new QHBoxLayout;
    for (QPushButton* b : {Button41, Button29, Button30, Button40}) overPanes->addWidget(b);
    overPanes->addStretch();
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(upper);
    layout->addLayout(overPanes);
    // The panes get stretch 1 and so take all height left under the top area.
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);

    connect(English1, &QAction::triggered, this, &TForm1::English1Click);
    connect(Franais1, &QAction::triggered, this, &TForm1::Franais1Click);
    connect(Cropwell1, &QAction::triggered, this, &TForm1::Cropwell1Click);
    connect(Website1, &QAction::triggered, this, &TForm1::Website1Click);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);

    retranslateUi();
    // FormCreate must come after the build steps, as it reads pane 1's browser and Label7.
    FormCreate();
}

TForm1::~TForm1() = default;

QString TForm1::loadIniPath() const {
    return QDir(dataDir_).filePath("load.ini");
}

void TForm1::trace(const QString& text) {
    traceLabel->setText(text);
}

void TForm1::FormCreate() {
    CurrentBrowser = panes[0].browser;
    CurrentContainer = panes[0].container;
    // Pane 1 takes Label7's initial text; readLoadIni later gives every pane the stored position.
    panes[0].position = Label7->text();
    ListWrapped = false;
    trace("Formcreate");
    listFillGroups();
    readLoadIni();
    // Signals are blocked so picking entry 2 at start-up doesn't run its change handler.
    ComboBox1->blockSignals(true);
    ComboBox1->setCurrentIndex(2);
    ComboBox1->blockSignals(false);
}

void TForm1::listFillGroups() {
    // Every group file but the generic one is a fill mode, in the order the directory lists them.
    QDir genr(QDir(dataDir_).filePath("genr"));
    for (const QString& file : genr.entryList({"*.sit"}, QDir::Files, QDir::Unsorted)) {
        // The name is the text before the first dot: "blog.old.sit" gives "blog".
        QString name = file.section('.', 0, 0);
        if (name != "generic") ComboBox2->addItem(name);
    }
}

void TForm1::readLoadIni() {
    const QString path = loadIniPath();
    // On a first start an empty load.ini is created, English is ticked and both file fields stay
    // empty.
    if (!QFileInfo::exists(path)) {
        textfiles::writeTextAtomic(path, QString());
        English1->setChecked(true);
        return;
    }
    const QString ini = textfiles::LoadFile(path, textfiles::ReadMode::IfPresent);
    // Without a stored position the list starts at its first entry, as on a first start.
    const QString position = getfromstrxml(ini, "label7");
    if (!position.isEmpty()) Label7->setText(position);
    for (Pane& pane : panes) pane.position = Label7->text();
    // A stored file name is kept only if that file exists in the data directory; "list.txt" with
    // no such file gives an empty field, so completeStartup won't open it.
    auto existingFile = [this](const QString& file) {
        return !file.isEmpty() && QFileInfo::exists(QDir(dataDir_).filePath(file)) ? file
                                                                                   : QString();
    };
    Edit2->setText(existingFile(getfromstrxml(ini, "edit2")));
    Edit3->setText(existingFile(getfromstrxml(ini, "edit3")));
    // edit6 is only read here; saveLoadIni never writes it.
    DefaultListUrl = getfromstrxml(ini, "edit6");
    language_ = languageFromCode(getfromstrxml(ini, "lang"));
    English1->setChecked(language_ == Language::English);
    Franais1->setChecked(language_ == Language::French);
}

void TForm1::createToolWindows() {
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form5 = new TForm5(this);
    Form6 = new TForm6(this);
    Form7 = new TForm7(this);
    Form8 = new TForm8(this);
    Form9 = new TForm9(this);
    Form10 = new TForm10(this);
    Form11 = new TForm11(this);
    Form12 = new TForm12(this);
    Form13 = new TForm13(this);
    Form17 = new TForm17(this);
    Form18 = new TForm18(this);
    completeStartup();
}

void TForm1::completeStartup() {
    // Pending events are handled before the list is read.
    QCoreApplication::processEvents();
    // The entry views hold the list named in the Url list box from the start; with a fill file
    // the whole list is opened, which reads it.
    if (!Edit2->text().isEmpty() && !Edit3->text().isEmpty())
        openListAtStart();
    else if (!listPath().isEmpty() && QFileInfo::exists(listPath()))
        entries->load(listPath());
    // The language is applied last; for English with nothing installed the call returns at once.
    languageSwitcher_.apply(language_);
}

// Opens the list of the last run and loads the entry of pane 1 into pane 1.
void TForm1::openListAtStart() {
    loadtheurllist(Edit3->text());
    const QString table = QDir(dataDir_).filePath("table.ini");
    if (QFileInfo::exists(table)) Memo1->setPlainText(textfiles::readText(table));
    const QString url = entryUrlAt(panes[0].position);
    // With no URL at pane 1's position nothing is navigated and the address fields are left as
    // they were.
    if (url.isEmpty()) return;
    Edit4->setText(url);
    loadEntrySiteSettings(url);
    Edit6->setText(url);
    navig(url);
}

void TForm1::writeLoadIniKey(const QString& key, const QString& value) {
    const QString path = loadIniPath();
    // A load.ini removed while the program ran is written anew rather than losing the settings.
    if (!QFileInfo::exists(path)) textfiles::writeTextAtomic(path, QString());
    textfiles::updatexmlconfigfilefromxmlentry(path, key, true, value);
}

void TForm1::saveLoadIni() {
    // Only these four keys are saved; website and edit6 are left as the file holds them.
    writeLoadIniKey("label7", Label7->text());
    writeLoadIniKey("edit3", Edit3->text());
    writeLoadIniKey("edit2", Edit2->text());
    writeLoadIniKey("lang", languageCode(language_));
}

bool TForm1::FormCloseQuery() {
    trace("Formclose");
    // The stop request is raised on every close attempt, even one the user then cancels.
    stopRequest_->raise();
    using appkit::dialogs::ask;
    const auto yesCancel = QMessageBox::Yes | QMessageBox::Cancel;
    // After a confirmed close CloseConfirmed stays true, so a later close request first offers a
    // forced exit; Cancel falls through to the normal question.
    if (CloseConfirmed &&
        ask(this, windowTitle(), tr("Force to close ?"), yesCancel) == QMessageBox::Yes)
        std::_Exit(0);  // ends at once and saves nothing, as asked
    if (ask(this, windowTitle(), tr("Close the software ?"), yesCancel) != QMessageBox::Yes) {
        CloseConfirmed = false;
        return false;
    }
    CloseConfirmed = true;
    saveLoadIni();
    // Each pane's browser is stopped after the settings are saved.
    for (Pane& pane : panes) pane.browser->Stop();
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user cancels.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TForm1::event(QEvent* event) {
    // Activation changes are handled before the base class sees the event.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    if (event->type() == QEvent::WindowDeactivate) FormDeactivate();
    return QMainWindow::event(event);
}

void TForm1::FormActivate() {
    trace("FormActivate");
    MainWindowActive = true;
    // Activation can come before createToolWindows has run; then only the flag is set.
    if (!Form6) return;
    if (Form6->isVisible()) {
        // The attribute lets Form6 come to the front without taking the focus.
        Form6->setAttribute(Qt::WA_ShowWithoutActivating);
        Form6->raise();
    }
    // Each visible tool window gets the focus in turn, so the last visible one keeps it.
    QWidget* first = Form11->isVisible() ? static_cast<QWidget*>(Form11) : Form3;
    for (QWidget* w :
         std::initializer_list<QWidget*>{first, Form10, Form12, Form13, Form7, Form17, Form18})
        if (w->isVisible()) w->activateWindow();
}

void TForm1::FormDeactivate() {
    MainWindowActive = false;
}

void TForm1::ApplicationEvents1Exception(const QObject* receiver) {
    // A null receiver is recorded as "unknown".
    LatestBugClass->setText(
        QString::fromLatin1(receiver ? receiver->metaObject()->className() : "unknown"));
    LatestBugTracker->setText(trackerLabel->text());
    if (bump->isChecked()) appkit::dialogs::inform(this, windowTitle(), "bump");
}

void TForm1::switchLanguage(Language to) {
    language_ = to;
    English1->setChecked(to == Language::English);
    Franais1->setChecked(to == Language::French);
    languageSwitcher_.apply(to);
    // The language is saved to load.ini at once, not only on close.
    writeLoadIniKey("lang", languageCode(to));
}

void TForm1::English1Click() {
    switchLanguage(Language::English);
}
void TForm1::Franais1Click() {
    switchLanguage(Language::French);
}

void TForm1::changeEvent(QEvent* event) {
    // LanguageSwitcher::apply sends this event, so the texts change as soon as the language does.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(event);
}

void TForm1::Cropwell1Click() {
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("cropwell");
    // The program is looked for beside this executable and started detached with the same data
    // directory; if it is missing or not executable, nothing happens.
    if (QFileInfo(program).isExecutable())
        QProcess::startDetached(program, {"--data-dir", dataDir_});
}

QString TForm1::webSiteAddress() const {
    // The address is read from load.ini on each call, so a change to the file takes effect without
    // a restart.
    const QString ini = textfiles::LoadFile(loadIniPath(), textfiles::ReadMode::IfPresent);
    return getfromstrxml(ini, "website");
}

void TForm1::openSitePage(const QString& englishPage, const QString& frenchPage) {
    QString site = webSiteAddress();
    if (site.isEmpty()) {
        appkit::dialogs::inform(this, windowTitle(),
                                tr("No web site address is set (key website in load.ini)."));
        return;
    }
    // A trailing slash is added so the page name is appended as the last path segment.
    if (!site.endsWith('/')) site += '/';
    QDesktopServices::openUrl(
        QUrl(site + (language_ == Language::French ? frenchPage : englishPage)));
}

void TForm1::Website1Click() {
    openSitePage("index.html", "index_fr.html");
}
void TForm1::Help1Click() {
    openSitePage("modop_en.html", "modop.html");
}

void TForm1::applyStatusWidths(int fullPanel) {
    for (int i = 0; i < int(statusPanels.size()); ++i) {
        // A negative fullPanel restores the default widths; otherwise that panel spans the window
        // and the others get width 0 and are hidden.
        int w = fullPanel < 0 ? kStatusWidths[i] : (i == fullPanel ? width() : 0);
        statusPanels[size_t(i)]->setFixedWidth(w);
        statusPanels[size_t(i)]->setVisible(w > 0);
    }
}

void TForm1::ComboBox3Select(int index) {
    // Entry 0 of ComboBox3 gives -1 and the default layout; entry 3 gives panel 2 alone at full
    // width.
    applyStatusWidths(index - 1);
}

void TForm1::Browser1ProgressChange(int progressMax, int progress) {
    // Any of these values clears both texts, which also keeps the division below from dividing by
    // zero.
    if (progressMax == 0 || progress == -1 || progress > progressMax) {
        progressLabel->clear();
        statusPanels[0]->clear();
        return;
    }
    // Integer division: progress 37 of 200 gives 3700 / 200 = 18, shown as "18% loaded...".
    const int pct = progress * 100 / progressMax;
    progressLabel->setText(QString::number(pct) + "% loaded...");
    statusPanels[0]->setText(QString::number(pct) + "%");
}

}  // namespace ravelin
