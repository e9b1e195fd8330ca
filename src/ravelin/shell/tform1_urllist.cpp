// The URL list as the main window walks it: steps, loading an entry, opening, creating,
// extending, saving and editing the list, and the category menu of the current entry.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "categorymodel.h"
#include "dialogs.h"
#include "entriesmodel.h"
#include "entryviews.h"
#include "listfile.h"
#include "listwindows.h"
#include "navigation.h"
#include "taggedtext.h"
#include "textfile.h"
#include "tform1.h"
#include "tform8.h"
#include "userinput.h"
#include "wbcontainer.h"
#include "webbrowser.h"

namespace ravelin {

using appkit::dialogs::ask;
using appkit::dialogs::inform;

namespace {

// An entry as added by hand: no category, keyword or fill mode yet.
urllist::Entry newEntry(const QString& url) {
    // The other fields keep their default values.
    urllist::Entry entry;
    entry.url = url;
    return entry;
}

}  // namespace

// Connects the list and navigation controls to their handlers. It also binds the category menu to
// jvpopupclick and wires the "Sys" and "Cat" buttons and the Url settings entries.
void TForm1::connectListCommands() {
    // Under pane rotation the step buttons wait, disabled, until the next pane is shown.
    auto stepButton = [this](QAbstractButton* button, QList<QWidget*> disabled, const char* name,
                             void (TForm1::*action)()) {
        connect(button, &QAbstractButton::clicked, this, [=, this] {
            if (CheckBox10->isChecked() || CheckBox12->isChecked())
                for (QWidget* w : disabled) w->setEnabled(false);
            trace(name);
            (this->*action)();
        });
    };
    stepButton(Button15, {Button15, Button16}, "Button15Click", &TForm1::goforw);
    stepButton(Button16, {Button15, Button16}, "Button16Click", &TForm1::goback);
    stepButton(Button42, {Button42}, "Button42Click", &TForm1::gozero);
    stepButton(Button43, {Button43}, "Button43Click", &TForm1::gozero2);
    connect(Button12, &QAbstractButton::clicked, this, &TForm1::urllistclick);
    connect(Button21, &QAbstractButton::clicked, this, &TForm1::Button21Click);
    connect(Button19, &QAbstractButton::clicked, this, &TForm1::Button19Click);
    connect(Addurl1, &QAction::triggered, this, &TForm1::Addurl1Click);
    connect(Button46, &QAbstractButton::clicked, this, &TForm1::Button46Click);
    connect(Button51, &QAbstractButton::clicked, this, &TForm1::Button51Click);
    connect(Button52, &QAbstractButton::clicked, this, &TForm1::Button52Click);
    connect(Button22, &QAbstractButton::clicked, this, &TForm1::Button22Click);
    connect(UrlList1, &QAction::triggered, this, &TForm1::Button22Click);
    connect(Button20, &QAbstractButton::clicked, this, &TForm1::Button20Click);
    connect(Button24, &QAbstractButton::clicked, this, &TForm1::Button24Click);
    connect(Button25, &QAbstractButton::clicked, this, &TForm1::Button25Click);
    bindCategoryMenu(JvPopupMenu1, categories, [this](int row) { jvpopupclick(row); });
    connect(Button30, &QAbstractButton::clicked, this, &TForm1::Button30Click);
    // A left-click only points to the right-click, which opens PopupMenu1.
    connect(Button29, &QAbstractButton::clicked, this, [this] {
        trace("Button29Click");
        inform(this, windowTitle(), tr("please right click on this button"));
    });
    // "Url Settings", from the menu and from its hidden button.
    connect(Urlssettings1, &QAction::triggered, this, [this] {
        for (QCheckBox* option : {CheckBox10, CheckBox12, CheckBox3, CheckBox4})
            option->setChecked(false);
        Form8->show();
    });
    connect(Button33, &QAbstractButton::clicked, this, [this] {
        CheckBox10->setChecked(false);
        Form8->show();
    });
}

// Empty when no list name is set. A relative name is resolved against the data directory, while an
// absolute name, such as one from the save dialog, is kept as it is.
QString TForm1::listPath() const {
    return Edit3->text().isEmpty() ? QString() : QDir(dataDir_).filePath(Edit3->text());
}

bool TForm1::listIsEmpty() const {
    return entries->isEmpty();
}

// Returns an empty string when the position text does not map to a row.
QString TForm1::entryUrlAt(const QString& position) const {
    auto row = urllist::entryRow(position, entries->size());
    return row ? entries->entry(*row).url : QString();
}

QString TForm1::saveDialogFileName() {
    return appkit::dialogs::saveFileName(this, QString(), dataDir_);
}

// Runs checkrecip first, then stops any load in the current container's browser before navigating,
// and arms Timer5.
void TForm1::navig(const QString& url) {
    trackerLabel->setText("navig_b4");
    trace("navig");
    checkrecip();
    CurrentContainer->browser()->Stop();
    CurrentContainer->browser()->Navigate(url);
    arm(Timer5);
    trackerLabel->setText("navig_after");
}

QString TForm1::getgoodurltoload(const QString& entryUrl) const {
    using urllist::UsePage;
    // The radio buttons are tested in the order Home, Search, Submit; if none of those is checked,
    // Default applies.
    const UsePage use = RadioButton2->isChecked()   ? UsePage::Home
                        : RadioButton3->isChecked() ? UsePage::Search
                        : RadioButton4->isChecked() ? UsePage::Submit
                                                    : UsePage::Default;
    // The loaded site settings sit in the tool tips of the buttons that open those pages.
    return urllist::getgoodurltoload(
        entryUrl, use, {Button14->toolTip(), Button13->toolTip(), Button18->toolTip()});
}

void TForm1::goforw() {
    step("go");
}
void TForm1::goback() {
    step("bk");
}

// Only "go" steps forward; any other value steps back. NavigationDirection is stored even when the
// list is empty, so grozut follows it. The step filters entries by the category filter. A wrap
// sets ListWrapped and clears AutoNext. Positions are 1-based: position 5 shows entry row 4.
void TForm1::step(const QString& direction) {
    trace(direction == "go" ? "goforw" : "goback");
    NavigationDirection = direction;
    if (listIsEmpty()) return;
    const urllist::EntryFilter passes = entries->filter(categories->filter());
    auto next = direction == "go" ? urllist::goforwStep(Label7->text(), entries->size(), passes)
                                  : urllist::gobackStep(Label7->text(), entries->size(), passes);
    if (!next) return;
    if (next->wrapped) {
        ListWrapped = true;
        CheckBox4->setChecked(false);
    }
    Label7->setText(QString::number(next->position));
    Edit4->setText(entries->entry(next->position - 1).url);
    coinsav();
    afterStep(next->position);
}

// What every list step does once the entry is chosen and shown in "Current url from list".
void TForm1::afterStep(int position) {
    const QString url = Edit4->text();
    loadEntrySiteSettings(url);
    // Lets pending events, such as the repaint of the new position and URL, run before the entry
    // check and the navigation.
    QCoreApplication::processEvents();
    if (!afterwebloadposttreat()) return;
    // The position is written to the load settings only once the entry is used.
    writeLoadIniKey("label7", QString::number(position));
    navig(getgoodurltoload(url));
}

// Reloads the entry at the shown position without moving. An unparsable position or an empty list
// does nothing, and the direction is reset to forward.
void TForm1::gozero() {
    trace("gozerob4");
    NavigationDirection = "go";
    ListWrapped = false;
    if (listIsEmpty()) return;
    auto row = urllist::entryRow(Label7->text(), entries->size());
    if (!row) return;
    coinsav();
    Edit4->setText(entries->entry(*row).url);
    loadEntrySiteSettings(Edit4->text());
    if (afterwebloadposttreat()) {
        writeLoadIniKey("label7", Label7->text());
        navig(getgoodurltoload(Edit4->text()));
    }
    trace("gozeroafter");
}

// Reloads with the current pane's saved position and the URL already in Edit4. A pane with no
// saved position does nothing.
void TForm1::gozero2() {
    trace("gozero2b4");
    NavigationDirection = "go";
    ListWrapped = false;
    if (listIsEmpty() || coingiv().isEmpty()) return;
    loadEntrySiteSettings(Edit4->text());
    if (!afterwebloadposttreat()) return;
    writeLoadIniKey("label7", coingiv());
    navig(getgoodurltoload(Edit4->text()));
    trace("gozeroa2fter");
}

// Unless the list wrapped and is back at position 1, it keeps stepping in the last direction.
// After the wrap it opens the first entry's URL directly, without the site settings, the entry
// check or writing the position.
void TForm1::grozut() {
    trace("grozut");
    if (Label7->text() != "1" || !ListWrapped) {
        QCoreApplication::processEvents();
        step(NavigationDirection == "bk" ? "bk" : "go");
        return;
    }
    coinsav();
    QCoreApplication::processEvents();
    if (!listIsEmpty()) navig(entries->entry(0).url);
}

// After the file dialog, the position is reset to 1 and saved for the pane before loading. The
// first entry is opened as stored, not through getgoodurltoload.
void TForm1::urllistclick() {
    CheckBox10->setChecked(false);
    CheckBox12->setChecked(false);
    trace("Button12Click");
    ListWrapped = false;
    const QString file = appkit::dialogs::openFileName(this, QString(), dataDir_);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    Label7->setText("1");
    coinsav();
    loadtheurllist(file);
    if (afterwebloadposttreat()) {
        writeLoadIniKey("edit3", Edit3->text());
        writeLoadIniKey("label7", "1");
        navig(Edit4->text());
    }
}

// The path is resolved against the data directory, and names of 0 or 1 characters are refused. A
// plain URL file is not loaded as a list: it is offered to Form7 for appending, and Edit3 keeps
// the old name. Otherwise Edit3 keeps the path as given, and the categories and site settings come
// from the new entries.
void TForm1::loadtheurllist(const QString& path) {
    trace("loadtheurllistb4");
    const QString file = QDir(dataDir_).filePath(path);
    if (path.size() <= 1 || !QFileInfo(file).isFile()) return;
    if (urllist::isPlainUrlFile(file)) {
        if (ask(this, windowTitle(), tr("Append this text file?"),
                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
            Form7->Memo1->setPlainText(textfiles::readText(file));
            Form7->show();
        }
        return;
    }
    Edit3->setText(path);
    entries->load(file);
    Edit4->setText(listIsEmpty() ? QString() : entries->entry(0).url);
    rebuildCategories();
    loadEntrySiteSettings(Edit4->text());
    trace("loadtheurllistafter");
}

void TForm1::rebuildCategories() {
    categories->resetavcat();
    categories->loadwhatishere(entries->categoryTextsInOrder());
}

// Does nothing while no list name is set.
void TForm1::rewriteListFile() {
    if (!listPath().isEmpty()) entries->write(listPath());
}

// Creates a new list. Without a loaded URL it falls back to DefaultListUrl, and it refuses an
// existing file. The empty file is written before the entries are cleared. The URL is added as the
// first entry, and the load settings are written, only when userfrompasscombo returns false.
void TForm1::Button21Click() {
    trace("Button21Click");
    if (Edit6->text().isEmpty()) Edit6->setText(DefaultListUrl);
    if (Edit6->text().isEmpty()) {
        inform(this, windowTitle(), tr("Can t create a void list to start: Enter an Url"));
        return;
    }
    const QString name = saveDialogFileName();
    if (name.isEmpty()) return;
    if (QFileInfo::exists(name)) {
        inform(this, windowTitle(), tr("Already a file with this name"));
        return;
    }
    Edit3->setText(name);
    textfiles::writeTextAtomic(name, QString());
    Label7->setText("1");
    coinsav();
    rebuildCategories();
    entries->clear();
    if (!urllist::userfrompasscombo(name, Edit6->text())) {
        entries->appendToFile(name, {newEntry(Edit6->text())});
        writeLoadIniKey("edit3", name);
        writeLoadIniKey("label7", "1");
    }
}

// The character check comes first, so illegal input is reported even when no list is open. Empty
// URLs and lists without a name are ignored silently.
void TForm1::addToList(const QString& url) {
    if (!urllist::ccheckuserinput(url)) {
        inform(this, windowTitle(), tr("Illegal Character"));
        return;
    }
    if (listPath().isEmpty() || url.isEmpty()) return;
    if (urllist::userfrompasscombo(listPath(), url)) return;
    entries->appendToFile(listPath(), {newEntry(url)});
}

void TForm1::Button19Click() {
    trace("Button19Click");
    addToList(Edit6->text());
}

// Adds the link under the pointer, through the same checks as the Add button.
void TForm1::Addurl1Click() {
    trace("Button19Click");
    addToList(HoveredLink);
}

// The file is chosen before the question. Cancel aborts, and No passes true as the last argument
// of saveList, Yes false.
void TForm1::Button46Click() {
    const QString name = saveDialogFileName();
    if (name.isEmpty()) return;
    const auto answer = ask(this, windowTitle(), tr("Save also url datas ?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return;
    entries->saveList(name, categories->filter(), answer == QMessageBox::No);
}

// Replaces the URL of the entry at the pane's saved position with the loaded URL. The list file is
// not rewritten here.
void TForm1::Button51Click() {
    auto row = urllist::entryRow(coingiv(), entries->size());
    if (!row) return;
    entries->setCell(*row, urllist::EntriesModel::Url, Edit6->text());
    Edit4->setText(Edit6->text());
}

// Refuses to delete the only entry. The row comes from the pane's saved position and the shown
// position from Label7. With both at "5", row 4 is removed and Label7 becomes "4". The pane
// positions are then adjusted for 5, and goforw steps from 4 to the next entry that passes. The
// file is rewritten last.
void TForm1::Button52Click() {
    if (listIsEmpty()) return;
    if (entries->size() == 1) {
        inform(this, windowTitle(), tr("Last member of a list"));
        return;
    }
    auto row = urllist::entryRow(coingiv(), entries->size());
    auto position = urllist::parsePosition(Label7->text());
    if (!row || !position) return;
    if (ask(this, windowTitle(), tr("Delete and save ?"), QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return;
    entries->remove(*row);
    Label7->setText(QString::number(*position - 1));
    coinafdel(*row + 1);
    goforw();
    rewriteListFile();
}

// Clears the same four options as the Url settings before showing Form6. The UrlList1 menu entry
// runs this as well.
void TForm1::Button22Click() {
    for (QCheckBox* option : {CheckBox10, CheckBox12, CheckBox3, CheckBox4})
        option->setChecked(false);
    Form6->show();
}

void TForm1::Button20Click() {
    trace("Button20Click");
    if (!Edit6->text().isEmpty()) navig(Edit6->text());
}

// "Cat" opens its menu on a right-click; a click with Ctrl held shows the trace label.
void TForm1::Button30Click() {
    trace("Button30Click");
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        traceLabel->show();
        return;
    }
    traceLabel->hide();
    inform(this, windowTitle(), tr("please right click on this button"));
}

// Checks the menu items from the category text of the pane's entry, or of Label7's entry when the
// pane has no position. Without a row the text is empty. Items beyond the marks list are
// unchecked, because QList::value returns false there.
void TForm1::refreshCategoryMarks() {
    auto row = urllist::entryRow(coingiv().isEmpty() ? Label7->text() : coingiv(), entries->size());
    const QList<bool> marks =
        categories->menuMarks(row ? entries->entry(*row).category : QString());
    const QList<QAction*> items = JvPopupMenu1->actions();
    for (qsizetype i = 0; i < items.size(); ++i) items[i]->setChecked(marks.value(i));
}

// Saves the shown position for the pane if it has none, toggles category `row` in the entry's
// category text, rewrites the file, then refreshes the checks and the recip box.
void TForm1::jvpopupclick(int row) {
    trace("jvpopupclick");
    if (listIsEmpty()) return;
    if (coingiv().isEmpty()) coinsav();
    auto entry = urllist::entryRow(coingiv(), entries->size());
    if (!entry) return;
    const QString text = categories->toggledText(entries->entry(*entry).category, row);
    entries->setCell(*entry, urllist::EntriesModel::Cat, text);
    rewriteListFile();
    refreshCategoryMarks();
    checkrecip();
}

// The site settings of the entry (start, search and submit pages, click settings) are loaded
// here by the per-site settings.
void TForm1::loadEntrySiteSettings(const QString&) {}

// The automation's entry check decides here whether the entry is used; every entry is for now.
bool TForm1::afterwebloadposttreat() {
    return true;
}

// The recip check of the entry updates the "recip" box here.
void TForm1::checkrecip() {}

}  // namespace ravelin
