// Construction of the main window's controls. Texts are set by retranslateUi.
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "formkit.h"
#include "tform1.h"
#include "wbcontainer.h"
#include "webbrowser.h"

namespace ravelin {
namespace {

// Creates a named push button. Only when the third argument is given does it get a fixed text
// here, for example "Go", "+" or "-"; the others are left without text, and retranslateUi gives
// many of them theirs.
QPushButton* button(QWidget* parent, const char* name, const char* sameInBothLanguages = nullptr) {
    auto* b = makeControl<QPushButton>(parent, name);
    if (sameInBothLanguages) b->setText(QString::fromUtf8(sameInBothLanguages));
    return b;
}

// The action's QObject parent is `owner`, which decides its lifetime. The menu only lists it,
// because QWidget::addAction does not take ownership. The caller sets the text.
QAction* action(QObject* owner, QMenu* menu, const char* name) {
    auto* a = new QAction(owner);
    a->setObjectName(name);
    menu->addAction(a);
    return a;
}

// Wraps the widgets in a strip with no margins, in the order of the list, from left to right. Each
// widget is reparented to the strip. The trailing stretch takes the spare width, so the widgets
// stay packed at the left.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* w = new QWidget(parent);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : widgets) {
        child->setParent(w);
        layout->addWidget(child);
    }
    layout->addStretch();
    return w;
}

}  // namespace

// Lays the top area out on a grid on `host`. Column 0 holds the search box above the Home/Main
// row, column 1 the fill mode box above the right-click menu row, and column 2 a row of four
// buttons. Rows 2 and 3 span all three columns, with the fill buttons and then the browser group.
// Row 4 stays empty and takes the spare height.
void TForm1::buildTopArea(QWidget* host) {
    // A layout built with a widget argument becomes that widget's layout, so `host` must not have
    // one already.
    auto* top = new QGridLayout(host);
    GroupBox1 = makeControl<QGroupBox>(host, "GroupBox1");
    Edit5 = makeControl<QLineEdit>(GroupBox1, "Edit5");
    Button13 = button(GroupBox1, "Button13", "Go");
    auto* search = new QHBoxLayout(GroupBox1);
    search->addWidget(Edit5);
    search->addWidget(Button13);
    // Besides their captions, the tool tips of Button14, Button13 and Button18 carry the loaded
    // site settings that getgoodurltoload reads.
    Button14 = button(host, "Button14");
    Button18 = button(host, "Button18");

    GroupBox2 = makeControl<QGroupBox>(host, "GroupBox2");
    ComboBox2 = makeControl<QComboBox>(GroupBox2, "ComboBox2");
    // The item texts are the fill mode names. givfimo maps a stored name to an index by exact,
    // case-sensitive text, and an unknown or empty name falls back to index 0, "single".
    ComboBox2->addItems({"single", "generic"});
    Button27 = button(GroupBox2, "Button27", "+");
    Button28 = button(GroupBox2, "Button28", "-");
    auto* fill = new QHBoxLayout(GroupBox2);
    // Stretch factor 1 gives the combo box all spare width, so "+" and "-" keep their size.
    fill->addWidget(ComboBox2, 1);
    fill->addWidget(Button27);
    fill->addWidget(Button28);

    ComboBox1 = makeControl<QComboBox>(host, "ComboBox1");
    // setonemenu uses the item index: 1 selects PopupMenu1, 2 switches the container's own menu
    // off, and 3 selects JvPopupMenu1. retranslateUi rewrites the texts by index, so the order of
    // these four items must not change.
    ComboBox1->addItems({"Submit", "System", "Default", "Categories"});
    Label3 = makeBuddyLabel(host, "Label3", ComboBox1);
    Button48 = button(host, "Button48", "R");

    Button4 = button(host, "Button4");
    Button34 = button(host, "Button34");
    Button35 = button(host, "Button35");
    Button36 = button(host, "Button36");
    Button37 = button(host, "Button37");
    Button38 = button(host, "Button38");
    Button2 = button(host, "Button2");
    Button6 = button(host, "Button6");
    Button46 = button(host, "Button46");
    Button39 = button(host, "Button39");
    Button47 = button(host, "Button47");

    top->addWidget(GroupBox1, 0, 0);
    top->addWidget(row(host, {Button14, Button18}), 1, 0);
    top->addWidget(GroupBox2, 0, 1);
    top->addWidget(row(host, {Label3, ComboBox1, Button48}), 1, 1);
    top->addWidget(row(host, {Button6, Button46, Button39, Button47}), 0, 2);
    top->addWidget(row(host, {Button4, Button34, Button35, Button36, Button37, Button38, Button2}),
                   2, 0, 1, 3);
    // buildBrowserGroup creates GroupBox4 with the window as its parent. Adding it to this layout
    // reparents it to `host`.
    top->addWidget(buildBrowserGroup(), 3, 0, 1, 3);
    // Only column 2 takes spare width, so columns 0 and 1 stay at their preferred size.
    top->setColumnStretch(2, 1);
    top->setRowStretch(4, 1);  // spare height stays below the controls
}

// Builds the list and browser group. Row 0 shows the current list URL, the position counter and
// the step controls. Row 1 shows the loaded URL with its Go button. Row 2 is a strip of list and
// navigation buttons.
QWidget* TForm1::buildBrowserGroup() {
    GroupBox4 = makeControl<QGroupBox>(this, "GroupBox4");
    Edit4 = makeControl<QLineEdit>(GroupBox4, "Edit4");
    Label4 = makeBuddyLabel(GroupBox4, "Label4", Edit4);
    Label7 = makeControl<QLabel>(GroupBox4, "Label7");
    // Label7 holds the list position as 1-based text, and step, gozero and coinsav read and write
    // it as a number. "1" stands for the first entry.
    Label7->setText("1");
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7->setMinimumWidth(40);
    // The left arrow (Button16) steps back through the list and the right arrow (Button15) steps
    // forward.
    Button16 = makeControl<QToolButton>(GroupBox4, "Button16");
    Button16->setArrowType(Qt::LeftArrow);
    Button15 = makeControl<QToolButton>(GroupBox4, "Button15");
    Button15->setArrowType(Qt::RightArrow);
    CheckBox6 = makeControl<QCheckBox>(GroupBox4, "CheckBox6");
    CheckBox6->setText("recip");
    Edit6 = makeControl<QLineEdit>(GroupBox4, "Edit6");
    Label5 = makeBuddyLabel(GroupBox4, "Label5", Edit6);
    Button20 = button(GroupBox4, "Button20", "Go");
    Button31 = button(GroupBox4, "Button31");
    Button19 = button(GroupBox4, "Button19");
    Button22 = button(GroupBox4, "Button22");
    // "-" goes back, "x" stops and "+" goes forward. docustatechange later enables "-" and "+"
    // from the browser's command states 2 and 1.
    Button24 = button(GroupBox4, "Button24", "-");
    Button26 = button(GroupBox4, "Button26", "x");
    Button25 = button(GroupBox4, "Button25", "+");
    // "0" reloads the entry at the shown position (gozero). Among the next buttons, "u" writes the
    // loaded URL into the entry and "x" deletes the entry.
    Button42 = button(GroupBox4, "Button42", "0");
    Button43 = button(GroupBox4, "Button43");
    Button49 = button(GroupBox4, "Button49");
    Button51 = button(GroupBox4, "Button51", "u");
    Button52 = button(GroupBox4, "Button52", "x");
    Button8 = button(GroupBox4, "Button8");
    Button9 = button(GroupBox4, "Button9");
    Button11 = button(GroupBox4, "Button11");
    Button10 = button(GroupBox4, "Button10");
    // These four stay hidden. Hidden widgets take no room in the strip they are added to below.
    for (QPushButton* b : {Button8, Button9, Button11, Button10}) b->hide();

    auto* grid = new QGridLayout(GroupBox4);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(Edit4, 0, 1);
    grid->addWidget(row(GroupBox4, {Label7, Button16, Button15, CheckBox6, Button8, Button9,
                                    Button11, Button10}),
                    0, 2);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(Edit6, 1, 1);
    // AlignLeft keeps Go at its own size instead of letting it fill the cell of column 2.
    grid->addWidget(Button20, 1, 2, Qt::AlignLeft);
    grid->addWidget(row(GroupBox4, {Button31, Button19, Button22, Button24, Button26, Button25,
                                    Button42, Button43, Button49, Button51, Button52}),
                    2, 0, 1, 3);
    // Only the column of the two line edits widens with the group.
    grid->setColumnStretch(1, 1);
    return GroupBox4;
}

// Builds the option area: a tab strip over a tab widget whose own bar is hidden. Each page builder
// appends one tab, so they must run in this order to line up with the strip's indexes: 0 Options,
// 1 File Options, 2 Table, 3 Debug.
QWidget* TForm1::buildOptionPages() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    JvPageControl2 = makeControl<QTabBar>(box, "JvPageControl2");
    JvPageControl2->setExpanding(false);
    JvPageControl2->setDrawBase(false);
    JvPageControl2->setUsesScrollButtons(false);
    JvPageControl2->setElideMode(Qt::ElideRight);  // the French captions are longer
    // Exactly four empty tabs. They match the four addTab calls of the page builders and the four
    // titles set by retranslateUi, so a new page needs all three places changed.
    for (int i = 0; i < 4; ++i) JvPageControl2->addTab(QString());
    JvPageControl1 = makeControl<QTabWidget>(box, "JvPageControl1");
    // With the widget's own bar hidden, the strip is the only way to change the page.
    JvPageControl1->tabBar()->hide();
    buildOptionsPage();
    buildFileOptionsPage();
    buildTablePage();
    buildDebugPage();
    // Showing a tab of the strip shows the option page with the same index.
    connect(JvPageControl2, &QTabBar::currentChanged, JvPageControl1, &QTabWidget::setCurrentIndex);
    layout->addWidget(JvPageControl2);
    layout->addWidget(JvPageControl1);
    // With a fixed width of 360 and no scroll buttons, titles that don't fit are elided rather
    // than scrolled.
    box->setFixedWidth(360);
    return box;
}

// Builds the Options page: a caption, the "Use" radio group and thirteen option check boxes in two
// columns. getgoodurltoload reads the radio group to pick which page of an entry is loaded.
void TForm1::buildOptionsPage() {
    TabSheet14 = makeControl<QWidget>(JvPageControl1, "TabSheet14");
    Label6 = makeControl<QLabel>(TabSheet14, "Label6");
    GroupBox3 = makeControl<QGroupBox>(TabSheet14, "GroupBox3");
    // Radio buttons with the same parent are mutually exclusive by default, so the four in
    // GroupBox3 form one choice. The first is checked and the fourth is hidden.
    RadioButton1 = makeControl<QRadioButton>(GroupBox3, "RadioButton1");
    RadioButton2 = makeControl<QRadioButton>(GroupBox3, "RadioButton2");
    RadioButton3 = makeControl<QRadioButton>(GroupBox3, "RadioButton3");
    RadioButton4 = makeControl<QRadioButton>(GroupBox3, "RadioButton4");
    RadioButton1->setChecked(true);
    RadioButton4->hide();
    auto* use = new QHBoxLayout(GroupBox3);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        use->addWidget(r);

    // `boxes` and `names` are parallel arrays: index i pairs a member with its object name. Both
    // must keep 13 items in the same order, because the loop bound below is fixed at 13.
    QCheckBox** boxes[] = {&CheckBox7,  &CheckBox2, &CheckBox3,  &CheckBox4,  &CheckBox13,
                           &CheckBox10, &CheckBox5, &CheckBox11, &CheckBox12, &CheckBox9,
                           &CheckBox8,  &bump,      &CheckBox1};
    const char* names[] = {"CheckBox7",  "CheckBox2", "CheckBox3",  "CheckBox4",  "CheckBox13",
                           "CheckBox10", "CheckBox5", "CheckBox11", "CheckBox12", "CheckBox9",
                           "CheckBox8",  "bump",      "CheckBox1"};
    auto* grid = new QGridLayout(TabSheet14);
    grid->addWidget(Label6, 0, 0, 1, 2);
    grid->addWidget(GroupBox3, 1, 0, 1, 2);
    for (int i = 0; i < 13; ++i) {
        *boxes[i] = makeControl<QCheckBox>(TabSheet14, names[i]);
        // Each box goes to row 2 + i/2, column i%2. For example i=0 (CheckBox7) lands at row 2,
        // column 0, i=1 (CheckBox2) at row 2, column 1, and i=12 (CheckBox1) at row 8, column 0.
        grid->addWidget(*boxes[i], 2 + i / 2, i % 2);
    }
    // Row 9 is the first row under the last check box (row 8), so the spare height collects below
    // the options.
    grid->setRowStretch(9, 1);
    JvPageControl1->addTab(TabSheet14, QString());
}

// Builds the File Options page. Edit3 takes the URL list file name, which listPath resolves
// against the data directory, and Edit2 the fill file name, each with its row of buttons below.
void TForm1::buildFileOptionsPage() {
    TabSheet15 = makeControl<QWidget>(JvPageControl1, "TabSheet15");
    Edit3 = makeControl<QLineEdit>(TabSheet15, "Edit3");
    Label13 = makeBuddyLabel(TabSheet15, "Label13", Edit3);
    Button12 = button(TabSheet15, "Button12");
    Button21 = button(TabSheet15, "Button21");
    Edit2 = makeControl<QLineEdit>(TabSheet15, "Edit2");
    Label14 = makeBuddyLabel(TabSheet15, "Label14", Edit2);
    Button5 = button(TabSheet15, "Button5");
    Button23 = button(TabSheet15, "Button23");
    Button50 = button(TabSheet15, "Button50");
    auto* layout = new QVBoxLayout(TabSheet15);
    layout->addWidget(Label13);
    layout->addWidget(Edit3);
    layout->addWidget(row(TabSheet15, {Button12, Button21}));
    layout->addWidget(Label14);
    layout->addWidget(Edit2);
    layout->addWidget(row(TabSheet15, {Button5, Button23, Button50}));
    layout->addStretch();
    JvPageControl1->addTab(TabSheet15, QString());
}

// Builds the Table page: a code check box, a Before/After choice, a text area and a Save button.
void TForm1::buildTablePage() {
    TabSheet11 = makeControl<QWidget>(JvPageControl1, "TabSheet11");
    CheckBox14 = makeControl<QCheckBox>(TabSheet11, "CheckBox14");
    Button56 = button(TabSheet11, "Button56", "P");
    // Button56 starts disabled to match the unchecked CheckBox14. From then on, every toggle of
    // CheckBox14, by the user or by code, enables or disables it.
    Button56->setEnabled(false);
    connect(CheckBox14, &QCheckBox::toggled, Button56, &QWidget::setEnabled);
    RadioGroup1 = makeControl<QGroupBox>(TabSheet11, "RadioGroup1");
    RadioGroup1Before = makeControl<QRadioButton>(RadioGroup1, "RadioGroup1Before");
    RadioGroup1After = makeControl<QRadioButton>(RadioGroup1, "RadioGroup1After");
    RadioGroup1Before->setChecked(true);
    auto* choice = new QHBoxLayout(RadioGroup1);
    choice->addWidget(RadioGroup1Before);
    choice->addWidget(RadioGroup1After);
    Memo1 = makeControl<QPlainTextEdit>(TabSheet11, "Memo1");
    Button55 = button(TabSheet11, "Button55");
    auto* layout = new QVBoxLayout(TabSheet11);
    layout->addWidget(row(TabSheet11, {CheckBox14, Button56}));
    layout->addWidget(RadioGroup1);
    layout->addWidget(Memo1);
    layout->addWidget(row(TabSheet11, {Button55}));
    JvPageControl1->addTab(TabSheet11, QString());
}

// Builds the Debug page. trackerLabel shows progress markers that navig, beforenavig2 and
// docucomplet write. Other labels and elementInfo hold inspection output, and a few tools sit in
// the row at the bottom.
void TForm1::buildDebugPage() {
    TabSheet16 = makeControl<QWidget>(JvPageControl1, "TabSheet16");
    trackerLabel = makeControl<QLabel>(TabSheet16, "trackerLabel");
    trackerLabel->setText("tracker");
    Label15 = makeControl<QLabel>(TabSheet16, "Label15");
    LatestBugClass = makeControl<QLabel>(TabSheet16, "LatestBugClass");
    LatestBugTracker = makeControl<QLabel>(TabSheet16, "LatestBugTracker");
    LatestBugClass->setText("tracker");
    LatestBugTracker->setText("tracker");
    Label16 = makeControl<QLabel>(TabSheet16, "Label16");
    Label11 = makeControl<QLabel>(TabSheet16, "Label11");
    Label12 = makeControl<QLabel>(TabSheet16, "Label12");
    label2 = makeControl<QLabel>(TabSheet16, "label2");
    label2->hide();
    elementInfo = makeControl<QPlainTextEdit>(TabSheet16, "elementInfo");
    elementInfo->setReadOnly(true);
    Button53 = button(TabSheet16, "Button53", "u");
    Button54 = button(TabSheet16, "Button54", "u");
    CheckBox15 = makeControl<QCheckBox>(TabSheet16, "CheckBox15");
    CheckBox15->setText("d");
    CheckBox17 = makeControl<QCheckBox>(TabSheet16, "CheckBox17");
    CheckBox17->setText("h");
    ComboBox3 = makeControl<QComboBox>(TabSheet16, "ComboBox3");
    ComboBox3->addItems({"0", "1", "2", "3", "4", "5"});
    // `activated` is emitted only for a choice made by the user, not for setCurrentIndex called
    // from code.
    connect(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Select);
    auto* layout = new QVBoxLayout(TabSheet16);
    layout->addWidget(trackerLabel);
    layout->addWidget(row(TabSheet16, {Label15, LatestBugClass, LatestBugTracker}));
    layout->addWidget(row(TabSheet16, {Label16, Label11, Label12}));
    layout->addWidget(elementInfo);
    layout->addWidget(row(TabSheet16, {Button53, Button54, CheckBox15, CheckBox17, ComboBox3}));
    JvPageControl1->addTab(TabSheet16, QString());
}

// Creates the browser panes. Each is a tab holding a container that wraps a WebBrowser, and all
// browsers share one profile taken from the data directory. The handler for each pane's browser is
// connected with its index.
void TForm1::buildPanes() {
    PageControl1 = makeControl<QTabWidget>(this, "PageControl1");
    PageControl1->setDocumentMode(true);
    QWebEngineProfile* profile = pagemodel::sharedProfile(dataDir_);
    for (int i = 0; i < kPaneCount; ++i) {
        Pane& pane = panes[size_t(i)];
        // Names count from 1 while indexes count from 0: pane 0 becomes TabSheet1, WebBrowser1 and
        // Container1.
        QByteArray n = QByteArray::number(i + 1);
        pane.tab = makeControl<QWidget>(PageControl1, ("TabSheet" + n).constData());
        pane.browser = new pagemodel::WebBrowser(profile, pane.tab);
        pane.browser->setObjectName("WebBrowser" + n);
        pane.browser->setAccessibleName(tr("Browser %1").arg(i + 1));
        pane.container = new TWBContainer(pane.browser, pane.tab);
        pane.container->setObjectName("Container" + n);
        pane.container->setShow3DBorder(false);
        auto* layout = new QVBoxLayout(pane.tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pane.container);
        PageControl1->addTab(pane.tab, QString());
        // The pane's widgets must exist before this call, because connectPane reads
        // panes[i].browser.
        connectPane(i);
    }
    // Connected after the tabs are added. The currentChanged that QTabWidget emits when its first
    // tab is inserted therefore does not run TabSheetShow.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::TabSheetShow);
}

// Creates Timer1 to Timer7 as single-shot timers with a 1 ms interval. Each fires once, soon after
// control returns to the event loop. Because arm starts a timer only when it is idle, several arm
// calls before the timeout give a single timeout. The loop bound of 7 must match the size of the
// array.
void TForm1::buildTimers() {
    QTimer** timers[] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7};
    for (int i = 0; i < 7; ++i) {
        *timers[i] = new QTimer(this);
        (*timers[i])->setObjectName(QString("Timer%1").arg(i + 1));
        (*timers[i])->setSingleShot(true);
        (*timers[i])->setInterval(1);
    }
}

void TForm1::buildHiddenButtons() {
    // Buttons without a place on screen that run what the menu items ask for.
    Button3 = button(this, "Button3");
    Button33 = button(this, "Button33");
    Button32 = button(this, "Button32");
    Button45 = button(this, "Button45");
    Button7 = button(this, "Button7");
    Button17 = button(this, "Button17");
    Button44 = button(this, "Button44", "Mail");
    traceLabel = makeControl<QLabel>(this, "traceLabel");
    traceLabel->setAccessibleName("trace");
    progressLabel = makeControl<QLabel>(this, "progressLabel");
    // Every widget built above is hidden. Button30Click shows traceLabel again on a Ctrl-click.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button3, Button33, Button32, Button45, Button7, Button17,
                                         Button44, traceLabel, progressLabel})
        w->hide();
}

// Builds the menu bar: plain actions directly on the bar, the Infos menu with the language choice,
// and the "Sys" and "Cat" buttons with their context menus.
void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    // Bar actions start with an empty text. retranslateUi fills in all of them except Mail1 and
    // Cropwell1, which get fixed texts below.
    auto topAction = [&](const char* name) {
        auto* a = bar->addAction(QString());
        a->setObjectName(name);
        return a;
    };
    UrlList1 = topAction("UrlList1");
    test1 = topAction("test1");
    RightclickMenu1 = topAction("RightclickMenu1");
    EditKeys1 = topAction("EditKeys1");
    Ukeys1 = topAction("Ukeys1");
    Urlssettings1 = topAction("Urlssettings1");
    Scrollsettings1 = topAction("Scrollsettings1");
    Mail1 = topAction("Mail1");
    Mail1->setText("Mail");
    Cropwell1 = topAction("Cropwell1");
    Cropwell1->setText("Cropwell");
    Infos1 = makeControl<QMenu>(this, "Infos1");
    Infos1->setTitle("Infos");
    bar->addMenu(Infos1);
    English1 = action(this, Infos1, "English1");
    English1->setText("English");
    Franais1 = action(this, Infos1, "Franais1");
    Franais1->setText(QString::fromUtf8("Français"));
    // The two language actions are not in an action group, so checking one does not uncheck the
    // other by itself.
    English1->setCheckable(true);
    Franais1->setCheckable(true);
    N1 = action(this, Infos1, "N1");
    // N1 is a disabled item with a line of underscores that serves as a separator.
    N1->setText("__________");
    N1->setEnabled(false);
    Website1 = action(this, Infos1, "Website1");
    Help1 = action(this, Infos1, "Help1");

    // "Sys": the site-settings menu.
    Button29 = button(this, "Button29", "Sys");
    PopupMenu1 = makeControl<QMenu>(this, "PopupMenu1");
    // The submenu is a child of PopupMenu1 and stands in it through its menuAction. That action is
    // named "gla1", while the QMenu itself keeps the name "gla1Menu".
    gla1 = makeControl<QMenu>(PopupMenu1, "gla1Menu")->menuAction();
    gla1->setObjectName("gla1");
    Auto1 = action(this, gla1->menu(), "Auto1");
    Manual1 = action(this, gla1->menu(), "Manual1");
    Setsearchbutton1 = makeControl<QMenu>(PopupMenu1, "Setsearchbutton1Menu")->menuAction();
    Setsearchbutton1->setObjectName("Setsearchbutton1");
    Auto2 = action(this, Setsearchbutton1->menu(), "Auto2");
    Manual2 = action(this, Setsearchbutton1->menu(), "Manual2");
    Auto1->setText("Auto");
    Auto2->setText("Auto");
    PopupMenu1->addAction(gla1);
    PopupMenu1->addAction(Setsearchbutton1);
    Settextsearch1 = action(this, PopupMenu1, "Settextsearch1");
    Setsearchpage1 = action(this, PopupMenu1, "Setsearchpage1");
    Setsubmitpage1 = action(this, PopupMenu1, "Setsubmitpage1");
    Setsearchpage2 = action(this, PopupMenu1, "Setsearchpage2");
    Addurl1 = action(this, PopupMenu1, "Addurl1");
    // These three entries stay hidden. Addurl1 starts disabled, and when enabled it adds the
    // hovered link to the list.
    for (QAction* a : {gla1, Setsearchbutton1, Settextsearch1}) a->setVisible(false);
    Addurl1->setEnabled(false);

    // "Cat": the categories menu; both menus open by a right-click on their button.
    Button30 = button(this, "Button30", "Cat");
    JvPopupMenu1 = makeControl<QMenu>(this, "JvPopupMenu1");
    // Both buttons pop up their menu on a right-click. The point from customContextMenuRequested
    // is in button coordinates, so mapToGlobal converts it for popup. With `menu` as the context
    // object, the connection ends if the menu is destroyed.
    for (auto [b, menu] : {std::pair{Button29, PopupMenu1}, std::pair{Button30, JvPopupMenu1}}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, menu,
                [b, menu](const QPoint& at) { menu->popup(b->mapToGlobal(at)); });
    }
    Button41 = button(this, "Button41");
    Button40 = button(this, "Button40");
}

// Adds one label per element of statusPanels to the status bar. QMainWindow::statusBar creates the
// bar if none exists yet. The panels are named from StatusPanel0, counting from 0, unlike the
// panes. applyStatusWidths runs only after all panels exist.
void TForm1::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    for (size_t i = 0; i < statusPanels.size(); ++i) {
        statusPanels[i] = makeControl<QLabel>(StatusBar1, "StatusPanel");
        statusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        statusPanels[i]->setAccessibleName(QString("Status %1").arg(i));
        StatusBar1->addWidget(statusPanels[i]);
    }
    applyStatusWidths(-1);
}

}  // namespace ravelin
