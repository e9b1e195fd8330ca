/*
 * Builds the list tool windows of the main window: "Categories", "File entries", "Mass addition",
 * and the two search windows that share SearchWindow. Each constructor creates its controls, lays
 * them out, lets retranslateUi set their texts and only then connects the signals; several also
 * hook a button or action of the owner so that it brings the window up. The windows share no state
 * with each other directly: every edit goes through the owner's categories and entries models, and
 * a change to the list is followed by the owner's rewriteListFile and refresh calls. The search
 * windows read the same entries model and select rows in the list view of the window they serve,
 * which they follow through an event filter.
 */
#include "listwindows.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "categorymodel.h"
#include "dialogs.h"
#include "entryviews.h"
#include "massaddition.h"
#include "navigation.h"
#include "textfile.h"
#include "tform1.h"
#include "tform8.h"

namespace ravelin {

using appkit::dialogs::ask;
using appkit::dialogs::inform;
using urllist::EntriesModel;

namespace {

// The URL list file named in the main window, as a path.
}  // namespace

// ---------------------------------------------------------------------------------------------
// "Categories"

TForm5::TForm5(TForm1* owner) : ToolWindow(owner, "TForm5"), m_owner(owner) {
    ListView1 = makeListView(this, "ListView1", 1);
    // The view shows only column 0 of the owner's categories model; the heading comes from
    // retranslateUi, not from the model.
    showColumns(ListView1, owner->categories, {0});
    ListView1->setColumnWidth(0, 195);
    // Many rows can be selected, but Button2Click and changeRecipForAll use singleSelectedRow, so
    // with two or more rows selected they do nothing.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    GroupBox1 = makeControl<QGroupBox>(this, "GroupBox1");
    Edit1 = makeControl<QLineEdit>(GroupBox1, "Edit1");
    Button1 = makeControl<QPushButton>(GroupBox1, "Button1");
    auto* addRow = new QHBoxLayout(GroupBox1);
    addRow->addWidget(Edit1);
    addRow->addWidget(Button1);
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    RadioGroup1 = makeControl<QGroupBox>(this, "RadioGroup1");
    auto* modes = new QVBoxLayout(RadioGroup1);
    // The index i is cast to FilterMode, so the button order must follow that enum: item 0
    // "Include", 1 "Exclude", 2 "Include if at least 1".
    for (int i = 0; i < 3; ++i) {
        RadioGroup1Items[i] = makeControl<QRadioButton>(RadioGroup1, "RadioGroup1Item");
        modes->addWidget(RadioGroup1Items[i]);
        connect(RadioGroup1Items[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the button that turns on sets the mode, so one click changes it once and not
            // again for the button turning off.
            if (on) m_owner->categories->setMode(urllist::FilterMode(i));
        });
    }
    // The toggled handler is already connected here, so this also sets mode 0 on the shared
    // categories model when the window is built.
    RadioGroup1Items[0]->setChecked(true);
    PopupMenu1 = makeControl<QMenu>(this, "PopupMenu1");
    Checkrecipforall1 = PopupMenu1->addAction(QString());
    Checkrecipforall1->setObjectName("Checkrecipforall1");
    Uncheckrecipforall1 = PopupMenu1->addAction(QString());
    Uncheckrecipforall1->setObjectName("Uncheckrecipforall1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(GroupBox1);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttonRow({Button2, Button3}));
    retranslateUi();

    connect(Button1, &QAbstractButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QAbstractButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QAbstractButton::clicked, this, &QWidget::close);
    connect(Checkrecipforall1, &QAction::triggered, this, &TForm5::Checkrecipforall1Click);
    connect(Uncheckrecipforall1, &QAction::triggered, this, &TForm5::Uncheckrecipforall1Click);
    // The position arrives in viewport coordinates and is mapped to the screen from the viewport,
    // so the menu opens at the click.
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });
    // Both the owner's action and its button open this window through the same slot.
    connect(owner->test1, &QAction::triggered, this, &TForm5::Button17Click);
    connect(owner->Button17, &QAbstractButton::clicked, this, &TForm5::Button17Click);
    // Shown and closed once at creation, so that the window has its place and size from then on.
    show();
    close();
}

void TForm5::retranslateUi() {
    setWindowTitle(tr("Categories"));
    Button2->setText(tr("Delete"));
    Button3->setText(tr("Close"));
    GroupBox1->setTitle(tr("Add new"));
    Edit1->setAccessibleName(tr("Add new"));
    Button1->setText(tr("Add"));
    setColumnHeadings(ListView1, {tr("Category")});
    ListView1->setAccessibleName(tr("Categories"));
    Checkrecipforall1->setText(tr("Check recip for all"));
    Uncheckrecipforall1->setText(tr("Uncheck recip for all"));
    RadioGroup1Items[0]->setText(tr("Include"));
    RadioGroup1Items[1]->setText(tr("Exclude"));
    RadioGroup1Items[2]->setText(tr("Include if at least 1"));
}

void TForm5::Button17Click() {
    m_owner->trace("Button17Click");
    // Raising and activating as well brings the window to the front even when it is already open.
    show();
    raise();
    activateWindow();
}

// addtomnu with the name typed; the field keeps its text.
void TForm5::Button1Click() {
    // Only a refused name shows a message; on Ok nothing more happens here.
    switch (m_owner->categories->addtomnu(Edit1->text())) {
        case urllist::NameCheck::IllegalCharacter:
            inform(this, m_owner->windowTitle(), tr("Illegal Character"));
            break;
        case urllist::NameCheck::InvalidCharacters:
            inform(this, m_owner->windowTitle(), tr("Invalid Characters"));
            break;
        case urllist::NameCheck::Ok:
            break;
    }
}

// The category goes from this list and from both menus; the entries keep it in their texts.
void TForm5::Button2Click() {
    if (auto row = singleSelectedRow(ListView1)) m_owner->categories->removeCategory(*row);
}

// Does nothing when the list has no entries or when not exactly one category is selected; coinsav
// runs first when coingiv gives an empty text.
template <typename Change>
void TForm5::changeRecipForAll(Change&& change) {
    m_owner->trace("jvpopupclick");
    const auto row = singleSelectedRow(ListView1);
    if (m_owner->entries->isEmpty() || !row) return;
    if (m_owner->coingiv().isEmpty()) m_owner->coinsav();
    // No second mass command, and no other category, while this one runs.
    auto setIdle = [this](bool idle) {
        ListView1->setEnabled(idle);
        Checkrecipforall1->setEnabled(idle);
        Uncheckrecipforall1->setEnabled(idle);
    };
    setIdle(false);
    const auto enableAgain = qScopeGuard([&] { setIdle(true); });  // also when a write fails
    // Order: the entries change first, then the file is rewritten with them, then the main
    // window's marks, the "File entries" menu and checkrecip see the new state.
    change(m_owner->categories->name(*row));
    m_owner->rewriteListFile();
    m_owner->refreshCategoryMarks();
    m_owner->Form6->refreshMenuFromSelection();
    m_owner->checkrecip();
}

void TForm5::Checkrecipforall1Click() {
    // The two menu commands differ only in the entries call passed to changeRecipForAll.
    changeRecipForAll([this](const QString& name) { m_owner->entries->checkRecipForAll(name); });
}

void TForm5::Uncheckrecipforall1Click() {
    changeRecipForAll([this](const QString& name) { m_owner->entries->uncheckRecipForAll(name); });
}

// ---------------------------------------------------------------------------------------------
// "File entries"

TForm6::TForm6(TForm1* owner) : ToolWindow(owner, "TForm6"), m_owner(owner) {
    ListView1 = makeListView(this, "ListView1", 2);
    // The proxy is kept so that sortByHeader can turn a view column into a source column.
    m_view = showColumns(
        ListView1, owner->entries,
        {EntriesModel::kFileEntriesColumns.begin(), EntriesModel::kFileEntriesColumns.end()});
    ListView1->setColumnWidth(0, 155);
    ListView1->setColumnWidth(1, 320);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->setSectionsClickable(true);
    // The sort indicator stays hidden until the first header click; sortByHeader shows it.
    ListView1->header()->setSortIndicatorShown(false);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button6 = makeControl<QPushButton>(this, "Button6");
    Button8 = makeControl<QPushButton>(this, "Button8");
    Button8->setText("R");
    SpeedButton4 = makeControl<QToolButton>(this, "SpeedButton4");
    SpeedButton3 = makeControl<QToolButton>(this, "SpeedButton3");
    SpeedButton1 = makeControl<QToolButton>(this, "SpeedButton1");
    SpeedButton2 = makeControl<QToolButton>(this, "SpeedButton2");
    SpeedButton4->setText("-10");
    SpeedButton3->setText("-1");
    SpeedButton1->setText("+1");
    SpeedButton2->setText("+10");
    Button15 = makeControl<QToolButton>(this, "Button15");
    Button15->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    JvPopupMenu1 = makeControl<QMenu>(this, "JvPopupMenu1");
    bindCategoryMenu(JvPopupMenu1, owner->categories, [this](int row) { jv2popupclick(row); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(
        buttonRow({SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2, Button15}));
    layout->addLayout(buttonRow({Button1, Button6, Button3, Button2, Button5, Button8, Button4}));
    retranslateUi();

    connect(Button1, &QAbstractButton::clicked, this, &TForm6::Button1Click);
    connect(Button6, &QAbstractButton::clicked, this, &TForm6::Button6Click);
    connect(Button2, &QAbstractButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QAbstractButton::clicked, this, &TForm6::Button3Click);
    connect(Button5, &QAbstractButton::clicked, this, &TForm6::Button5Click);
    connect(Button8, &QAbstractButton::clicked, this, &TForm6::Button8Click);
    connect(Button4, &QAbstractButton::clicked, this, &QWidget::close);
    // Each arrow button moves the selected entry by its step: -10, -1, +1 or +10 rows.
    for (auto [button, delta] : {std::pair{SpeedButton4, -10}, std::pair{SpeedButton3, -1},
                                 std::pair{SpeedButton1, 1}, std::pair{SpeedButton2, 10}})
        connect(button, &QAbstractButton::clicked, this, [this, delta] { moveSelected(delta); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TForm6::sortByHeader);
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The marks are refreshed before the menu opens, so its checks match the entry under the
        // selection.
        refreshMenuFromSelection();
        JvPopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });
    // Picking an entry by hand stops the automatic walk through the panes.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // Only a selection that adds a row clears the two boxes; a cleared selection does
                // not. Selections made by code, such as moveSelected or a search window, also
                // count.
                if (selected.isEmpty()) return;
                m_owner->CheckBox10->setChecked(false);
                m_owner->CheckBox12->setChecked(false);
            });
}

void TForm6::retranslateUi() {
    setWindowTitle(tr("File entries"));
    ListView1->setAccessibleName(tr("File entries"));
    // These two headings are not translated.
    setColumnHeadings(ListView1, {"Cat", "Url"});
    Button1->setText(tr("Set to this one"));
    Button2->setText(tr("Delete"));
    Button3->setText(tr("Edit"));
    Button4->setText(tr("Close"));
    Button5->setText(tr("Save"));
    Button6->setText(tr("Local Set"));
    Button8->setAccessibleName(tr("Reload"));
    Button15->setAccessibleName(tr("Search"));
    SpeedButton4->setAccessibleName(tr("Move 10 up"));
    SpeedButton3->setAccessibleName(tr("Move 1 up"));
    SpeedButton1->setAccessibleName(tr("Move 1 down"));
    SpeedButton2->setAccessibleName(tr("Move 10 down"));
    JvPopupMenu1->setTitle(tr("Categories"));
}

std::optional<int> TForm6::selectedRow() const {
    return singleSelectedRow(ListView1);
}

void TForm6::refreshMenuFromSelection() {
    const auto row = selectedRow();
    // With no single selection the menu keeps the marks it had.
    if (!row) return;
    setMenuMarks(JvPopupMenu1,
                 m_owner->categories->menuMarks(m_owner->entries->entry(*row).category));
}

// "Set to this one" makes the entry the list position; "Local Set" opens it in the current pane
// only, leaving the list position and load.ini alone.
void TForm6::openSelected(bool setListPosition) {
    // Closes the window first. The number is 1-based: row 4 gives "5". Site settings are loaded
    // before navig, and load.ini's "label7" is written only after it, and only for "Set to this
    // one".
    const auto row = selectedRow();
    if (!row) return;
    close();
    const QString url = m_owner->entries->entry(*row).url;
    const QString number = QString::number(*row + 1);
    m_owner->Edit4->setText(url);
    if (setListPosition) {
        m_owner->Label7->setText(number);
        m_owner->coinsav();
    } else {
        // Only the current pane's position changes; Label7 and coinsav are left untouched.
        m_owner->panes[size_t(m_owner->currentPane())].position = number;
    }
    m_owner->loadEntrySiteSettings(url);
    m_owner->navig(m_owner->getgoodurltoload(url));
    if (setListPosition) m_owner->writeLoadIniKey("label7", number);
    m_owner->afterwebloadposttreat();
    m_owner->checkrecip();
}

void TForm6::Button1Click() {
    openSelected(true);
}

void TForm6::Button6Click() {
    openSelected(false);
}

void TForm6::Button2Click() {
    EntriesModel& entries = *m_owner->entries;
    // A single entry is refused before the selection is even checked.
    if (entries.size() == 1) {
        inform(m_owner, m_owner->windowTitle(), tr("Last member of a list"));
        return;
    }
    const auto row = selectedRow();
    if (!row) return;
    if (ask(m_owner, m_owner->windowTitle(), tr("Delete and save ?"),
            QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Positions are 1-based. If the list position is 7 and row 2 (number 3) goes, the position
    // becomes 6; if number 7 itself goes, goback runs; a later entry leaves it as it is. When
    // Label7 does not parse, the position is left alone.
    const int deleted = *row + 1;
    entries.remove(*row);
    m_owner->coinafdel(deleted);
    if (const auto position = urllist::parsePosition(m_owner->Label7->text())) {
        if (deleted < *position) m_owner->Label7->setText(QString::number(*position - 1));
        if (deleted == *position) m_owner->goback();
    }
    m_owner->rewriteListFile();
}

// The new address reaches both views at once; the file waits for the next rewrite.
void TForm6::Button3Click() {
    const auto row = selectedRow();
    if (!row) return;
    const QString current = m_owner->entries->entry(*row).url;
    const auto answer =
        appkit::dialogs::getText(this, tr("Warning this will update your file list !"),
                                 tr("Please type the new Url"), current);
    // Cancel, or the same text, changes nothing.
    if (answer && *answer != current) m_owner->entries->setCell(*row, EntriesModel::Url, *answer);
}

// Rewrites the list file, then reads it back, which also forgets the relative files found.
void TForm6::Button5Click() {
    m_owner->rewriteListFile();
    // With no list path the file is only rewritten, not read back.
    if (const QString path = m_owner->listPath(); !path.isEmpty()) m_owner->entries->load(path);
}

// Reads the list again: fully (categories, first entry) when a fill file is named too.
void TForm6::Button8Click() {
    // The model is cleared first, so when neither branch applies the list stays empty.
    m_owner->entries->clear();
    if (!m_owner->Edit2->text().isEmpty() && !m_owner->Edit3->text().isEmpty())
        m_owner->loadtheurllist(m_owner->Edit3->text());
    else if (const QString path = m_owner->listPath(); !path.isEmpty())
        m_owner->entries->load(path);
}

void TForm6::moveSelected(int delta) {
    const auto row = selectedRow();
    if (!row) return;
    // moveBy gives the row where the entry ended up; both this list and Form8's list select that
    // row.
    const int moved = m_owner->entries->moveBy(*row, delta);
    selectRow(ListView1, moved);
    selectRow(m_owner->Form8->ListView1, moved);
}

void TForm6::sortByHeader(int column) {
    // The toggle is keyed by source column, and sorting the source reorders every view of the
    // entries model.
    const Qt::SortOrder order = m_sort.click(m_view->sourceColumn(column));
    ListView1->header()->setSortIndicatorShown(true);
    ListView1->header()->setSortIndicator(column, order);
    m_owner->entries->sort(m_view->sourceColumn(column), order);
}

void TForm6::jv2popupclick(int row) {
    EntriesModel& entries = *m_owner->entries;
    const auto selected = selectedRow();
    if (entries.isEmpty() || !selected) return;
    // The menu row chooses the category to toggle in the selected entry's Cat text; the file is
    // rewritten at once.
    entries.setCell(*selected, EntriesModel::Cat,
                    m_owner->categories->toggledText(entries.entry(*selected).category, row));
    m_owner->rewriteListFile();
    refreshMenuFromSelection();
    m_owner->refreshCategoryMarks();
    if (row == 0) m_owner->checkrecip();  // the "crecip" item: the main window's "recip" box
}

// ---------------------------------------------------------------------------------------------
// "Mass addition"

TForm7::TForm7(TForm1* owner) : ToolWindow(owner, "TForm7"), m_owner(owner) {
    Memo1 = makeControl<QPlainTextEdit>(this, "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label1 = makeBuddyLabel(this, "Label1", Memo1);
    CheckBox1 = makeControl<QCheckBox>(this, "CheckBox1");
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button3->setText("x");
    Button4 = makeControl<QPushButton>(this, "Button4");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttonRow({Button1, Button4, Button3, Button2}));
    retranslateUi();

    connect(Button1, &QAbstractButton::clicked, this, &TForm7::Button1Click);
    connect(Button4, &QAbstractButton::clicked, this, &TForm7::Button4Click);
    // Clearing goes straight to the text field, with no check.
    connect(Button3, &QAbstractButton::clicked, Memo1, &QPlainTextEdit::clear);
    connect(Button2, &QAbstractButton::clicked, this, &QWidget::close);
    // The owner's button opens this window.
    connect(owner->Button31, &QAbstractButton::clicked, this, &TForm7::Button31Click);
}

void TForm7::retranslateUi() {
    setWindowTitle(tr("Mass addition"));
    Button1->setText(tr("Add"));
    Button2->setText(tr("Close"));
    Button3->setAccessibleName(tr("Clear the text"));
    CheckBox1->setText(tr("Use domain as recip keyword"));
    Label1->setText(tr("Here you can add several websites to your list"));
    Button4->setText(tr("New list"));
}

void TForm7::Button31Click() {
    m_owner->trace("Button31Click");
    show();
    raise();
    activateWindow();
}

// Appends the address lines to the open list; without a list file nothing is added and the
// text stays for another try.
void TForm7::Button1Click() {
    const auto plan = urllist::planMassAddition(Memo1->toPlainText(), CheckBox1->isChecked(), true);
    const QString path = m_owner->listPath();
    // Stops only when there is no list file and the text gave something to add or refuse; an empty
    // plan with no list file still clears the text and closes.
    if (path.isEmpty() && (!plan.entries.isEmpty() || !plan.refused.isEmpty())) return;
    // One identical message for each refused line.
    for (qsizetype i = 0; i < plan.refused.size(); ++i)
        inform(this, m_owner->windowTitle(), tr("Illegal Character"));
    if (!plan.entries.isEmpty()) m_owner->entries->appendToFile(path, plan.entries);
    Memo1->clear();
    close();
}

// Starts a new list file holding the address lines of the text.
void TForm7::Button4Click() {
    const QString text = Memo1->toPlainText();
    // Returns silently unless the text starts with an address line.
    if (!urllist::firstLineIsAddress(text)) return;
    const QString name = m_owner->saveDialogFileName();
    // An empty name from the save dialog ends the command with nothing changed.
    if (name.isEmpty()) return;
    if (QFileInfo::exists(name)) {
        inform(this, m_owner->windowTitle(), tr("Already a file with this name"));
        return;
    }
    // The new file is created empty and becomes the list in Edit3 and load.ini, with the list
    // position reset to 1, before any entry is written to it.
    m_owner->Edit3->setText(name);
    textfiles::writeTextAtomic(name, QString());
    m_owner->writeLoadIniKey("edit3", name);
    m_owner->writeLoadIniKey("label7", "1");
    m_owner->Label7->setText("1");
    m_owner->coinsav();
    // The categories of the list left behind stay known, to tag the new entries with.
    m_owner->rebuildCategories();
    // The old entries are dropped before the new ones are appended, so the model holds only the
    // new list.
    m_owner->entries->clear();
    const auto plan = urllist::planMassAddition(text, CheckBox1->isChecked(), true);
    for (qsizetype i = 0; i < plan.refused.size(); ++i)
        inform(this, m_owner->windowTitle(), tr("Illegal Character"));
    m_owner->entries->appendToFile(name, plan.entries);
    Memo1->clear();
    close();
}

// ---------------------------------------------------------------------------------------------
// "Search"

SearchWindow::SearchWindow(TForm1* owner, const char* className, urllist::SearchIn in,
                           QWidget* listWindow, QTreeView* list, QAbstractButton* opener)
    : ToolWindow(owner, className),
      m_owner(owner),
      m_in(in),
      m_listWindow(listWindow),
      m_list(list) {
    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button1->setText("<<");
    Button2->setText("<");
    Button3->setText("0");
    Button4->setText(">");
    Button5->setText(">>");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Edit1);
    layout->addLayout(row);
    layout->addLayout(buttonRow({Button1, Button2, Button3, Button4, Button5}));
    // Kept above other windows so it stays usable over its list window.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    retranslateUi();

    connect(Button1, &QAbstractButton::clicked, this, &SearchWindow::Button1Click);
    // The "<" button runs Button4Click (previous match) and ">" runs Button2Click (next match).
    connect(Button2, &QAbstractButton::clicked, this, &SearchWindow::Button4Click);
    connect(Button3, &QAbstractButton::clicked, this, &SearchWindow::Button3Click);
    connect(Button4, &QAbstractButton::clicked, this, &SearchWindow::Button2Click);
    connect(Button5, &QAbstractButton::clicked, this, &SearchWindow::Button5Click);
    connect(opener, &QAbstractButton::clicked, this, &SearchWindow::showAboveList);
    // Lets eventFilter follow activation and closing of the list window.
    m_listWindow->installEventFilter(this);
}

void SearchWindow::retranslateUi() {
    setWindowTitle(tr("Search"));
    Label1->setText(tr("Search string:"));
    Button1->setAccessibleName(tr("First match from the top"));
    Button2->setAccessibleName(tr("Previous match"));
    Button3->setAccessibleName(tr("Go to the current list position"));
    Button4->setAccessibleName(tr("Next match"));
    Button5->setAccessibleName(tr("First match from the bottom"));
}

// While its list window is in use the search window stays over it, without taking the focus
// from the list; it closes with it.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Nothing happens while the search window is hidden; every event is passed on afterwards.
    if (watched == m_listWindow && isVisible()) {
        if (event->type() == QEvent::WindowActivate) {
            // Set before raising, so the search window comes up without taking activation and the
            // list keeps the focus.
            setAttribute(Qt::WA_ShowWithoutActivating);
            raise();
            m_list->setFocus();
        } else if (event->type() == QEvent::Close) {
            close();
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void SearchWindow::showAboveList() {
    // Cleared so that opening the window on purpose activates it, unlike the raise in eventFilter.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    show();
    const QRect list = m_listWindow->frameGeometry();
    // Placed with its bottom at the list window's top: list top 120 and own frame height 90 give y
    // 30; list top 50 would give -40, clamped to 0.
    move(list.left(), std::max(0, list.top() - frameGeometry().height()));
    raise();
    activateWindow();
}

void SearchWindow::select(std::optional<int> row) {
    // No match leaves the selection as it was.
    if (!row) return;
    m_list->clearSelection();
    // The focus moves to the list only while its window is shown; the row is selected in any case.
    if (m_listWindow->isVisible()) m_list->setFocus();
    selectRow(m_list, *row);
}

void SearchWindow::Button1Click() {
    select(urllist::searchFirst(*m_owner->entries, m_in, Edit1->text()));
}

void SearchWindow::Button2Click() {
    // Starts from the single selected row, or from none when zero or several are selected.
    select(urllist::searchNext(*m_owner->entries, m_in, Edit1->text(), singleSelectedRow(m_list)));
}

void SearchWindow::Button3Click() {
    // Goes to the row that the list position stands for, from coingiv, Label7 and the number of
    // entries.
    select(urllist::rowOfPosition(m_owner->coingiv(), m_owner->Label7->text(),
                                  m_owner->entries->size()));
}

void SearchWindow::Button4Click() {
    select(
        urllist::searchPrevious(*m_owner->entries, m_in, Edit1->text(), singleSelectedRow(m_list)));
}

void SearchWindow::Button5Click() {
    select(urllist::searchLast(*m_owner->entries, m_in, Edit1->text()));
}

TForm17::TForm17(TForm1* owner)
    : SearchWindow(owner, "TForm17", urllist::SearchIn::FileEntries, owner->Form6,
                   owner->Form6->ListView1, owner->Form6->Button15) {}

TForm18::TForm18(TForm1* owner)
    : SearchWindow(owner, "TForm18", urllist::SearchIn::UrlSettings, owner->Form8,
                   owner->Form8->ListView1, owner->Form8->Button15) {}

}  // namespace ravelin
