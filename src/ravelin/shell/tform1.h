#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "language.h"

class QStatusBar;

namespace pagemodel {
class WebBrowser;
class StopRequest;
struct HoverReport;
}  // namespace pagemodel

namespace urllist {
class EntriesModel;
class CategoryModel;
}  // namespace urllist

namespace ravelin {

class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm17;
class TForm18;
class TWBContainer;

// One browser pane with its per-pane memory.
struct Pane {
    QWidget* tab = nullptr;  // TabSheetN
    pagemodel::WebBrowser* browser = nullptr;
    TWBContainer* container = nullptr;
    QString position;  // list position last used in this pane, empty until first saved
    QString fillMode = "Single";
    bool canGoBack = false;
    bool canGoForward = false;
    QString lastClickedUrl;
    bool documentHooked = false;  // the mouse-over report of the current document is attached
};

// The main window: option pages, the browser group, the ten panes, the menu and the Debug page.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPaneCount = 10;

    explicit TForm1(const QString& dataDir, QWidget* parent = nullptr);
    ~TForm1() override;

    // Creates the tool windows hidden, in their fixed order, then completes start-up.
    void createToolWindows();
    void completeStartup();

    QString dataDir() const { return dataDir_; }
    QString loadIniPath() const;

    // The error handler of the whole application: records the receiver's class and the
    // tracker label on the Debug page; shows "bump" when "Bump on bug" is ticked.
    void ApplicationEvents1Exception(const QObject* receiver);

    // Global state shared by the windows.
    pagemodel::WebBrowser* CurrentBrowser = nullptr;
    Language language() const { return language_; }
    pagemodel::StopRequest* stopRequest() const { return stopRequest_; }
    bool MainWindowActive = true;
    bool CloseConfirmed = false;
    bool ListWrapped = false;
    QString DefaultListUrl;
    int PaneSwitchMarker = 0;
    std::array<Pane, kPaneCount> panes;

    void trace(const QString& text);

    // The open URL list, shared by "File entries" and "Url Settings", and the known categories.
    urllist::EntriesModel* entries;
    urllist::CategoryModel* categories;
    TWBContainer* CurrentContainer = nullptr;
    QString NavigationDirection = "go";
    QString HoveredLink, HoveredSubmitValue;

    // The automation's one-shot timers: Timer1 submit click, Timer2 next entry, Timer3 search
    // click, Timer4 document complete, Timer5 navigation, Timer6 navigation start, Timer7 tab
    // change. Arming an armed timer does nothing.
    QTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7;
    static void arm(QTimer* timer);

    // Pane memory; all of it works on the current pane.
    int currentPane() const;  // 0-based
    void coinsav();
    QString coingiv() const;
    void savefimo(const QString& name);
    int givfimo() const;
    static int comboboxcaptiontoindex(const QString& name, const QComboBox* combo);
    void coinafdel(int deleted);
    // Moves to the next pane's tab (after pane 10 comes pane 1) and enables the list buttons.
    void rotatePane();

    // The URL list.
    void navig(const QString& url);
    QString getgoodurltoload(const QString& entryUrl) const;
    void goforw();
    void goback();
    void gozero();
    void gozero2();
    void grozut();
    void urllistclick();
    void loadtheurllist(const QString& path);
    QString listPath() const;     // the list file named in Edit3, inside the data directory
    void rewriteListFile();       // that file, from the entries
    void rebuildCategories();     // resetavcat, then loadwhatishere
    void refreshCategoryMarks();  // the category menu's marks for the current entry
    void jvpopupclick(int row);
    void writeLoadIniKey(const QString& key, const QString& value);
    QString saveDialogFileName();  // the list save dialog; empty when cancelled

    // What a list step asks of the site settings, the automation and the recip checks.
    void loadEntrySiteSettings(const QString& entryUrl);
    bool afterwebloadposttreat();
    void checkrecip();
    // Applies the right-click menu choice to the current pane.
    void setonemenu();
    pagemodel::WebBrowser* LastCompletedBrowser = nullptr;

    // Tool windows, in creation order.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    TForm17* Form17 = nullptr;
    TForm18* Form18 = nullptr;

    // Top left, fill mode and context-menu choice.
    QGroupBox* GroupBox1;
    QLineEdit* Edit5;
    QPushButton *Button13, *Button14, *Button18;
    QGroupBox* GroupBox2;
    QComboBox* ComboBox2;
    QPushButton *Button27, *Button28;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QPushButton* Button48;
    // Fill buttons and the top row.
    QPushButton *Button4, *Button34, *Button35, *Button36, *Button37, *Button38, *Button2;
    QPushButton *Button6, *Button46, *Button39, *Button47;
    // Group "Browser".
    QGroupBox* GroupBox4;
    QLabel *Label4, *Label7, *Label5;
    QLineEdit *Edit4, *Edit6;
    QToolButton *Button15, *Button16;
    QCheckBox* CheckBox6;
    QPushButton *Button20, *Button31, *Button19, *Button22, *Button24, *Button26, *Button25,
        *Button42, *Button43, *Button49, *Button51, *Button52;
    // "This" and "Cancel" of "Set start page" and "Set search page".
    QPushButton *Button8, *Button9, *Button11, *Button10;
    // Over the panes.
    QPushButton *Button41, *Button29, *Button30, *Button40;
    QMenu *PopupMenu1, *JvPopupMenu1;
    QAction *gla1, *Auto1, *Manual1, *Setsearchbutton1, *Auto2, *Manual2, *Settextsearch1,
        *Setsearchpage1, *Setsubmitpage1, *Setsearchpage2, *Addurl1;
    // Panes.
    QTabWidget* PageControl1;
    // Option pages and the strip of tabs over them.
    QTabBar* JvPageControl2;
    QTabWidget* JvPageControl1;
    QWidget *TabSheet14, *TabSheet15, *TabSheet11, *TabSheet16;
    QLabel* Label6;
    QGroupBox* GroupBox3;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QCheckBox *CheckBox7, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox13, *CheckBox10, *CheckBox5,
        *CheckBox11, *CheckBox12, *CheckBox9, *CheckBox8, *bump, *CheckBox1;
    QLabel *Label13, *Label14;
    QLineEdit *Edit3, *Edit2;
    QPushButton *Button12, *Button21, *Button5, *Button23, *Button50;
    QCheckBox* CheckBox14;
    QPushButton *Button56, *Button55;
    QGroupBox* RadioGroup1;
    QRadioButton *RadioGroup1Before, *RadioGroup1After;
    QPlainTextEdit* Memo1;
    // Debug page.
    QLabel *trackerLabel, *Label15, *LatestBugClass, *LatestBugTracker, *Label16, *Label11,
        *Label12, *label2;
    QPlainTextEdit* elementInfo;
    QPushButton *Button53, *Button54;
    QCheckBox *CheckBox15, *CheckBox17;
    QComboBox* ComboBox3;
    // Hidden helpers: the trace label, the progress label and the buttons behind menu items.
    QLabel *traceLabel, *progressLabel;
    QPushButton *Button3, *Button33, *Button32, *Button45, *Button7, *Button17, *Button44;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 5> statusPanels{};
    // Menu.
    QAction *UrlList1, *test1, *RightclickMenu1, *EditKeys1, *Ukeys1, *Urlssettings1,
        *Scrollsettings1, *Mail1, *Cropwell1, *English1, *Franais1, *N1, *Website1, *Help1;
    QMenu* Infos1;

    QString webSiteAddress() const;
    // Title of the dialog that picks the raw recip file.
    QString OpenDialog4Title() const { return tr("Select raw recip file"); }

signals:
    // The mouse entered an element of the document of a pane (0-based).
    void elementHovered(int pane, const pagemodel::HoverReport& report);

public slots:
    void Button19Click();
    void Addurl1Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button24Click();
    void Button25Click();
    void Button30Click();
    void Button46Click();
    void Button51Click();
    void Button52Click();
    void English1Click();
    void Franais1Click();
    void Cropwell1Click();
    void Website1Click();
    void Help1Click();
    void ComboBox3Select(int index);
    void Browser1ProgressChange(int progressMax, int progress);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    void FormActivate();
    void FormDeactivate();
    void switchLanguage(Language to);
    void retranslateUi();
    void applyStatusWidths(int fullPanel);
    void openSitePage(const QString& englishPage, const QString& frenchPage);
    void listFillGroups();
    void readLoadIni();
    void openListAtStart();
    void saveLoadIni();

    void buildTopArea(QWidget* host);
    QWidget* buildBrowserGroup();
    QWidget* buildOptionPages();
    void buildOptionsPage();
    void buildFileOptionsPage();
    void buildTablePage();
    void buildDebugPage();
    void buildPanes();
    void buildMenu();
    void buildStatusBar();
    void buildHiddenButtons();
    void buildTimers();
    void connectPane(int index);
    void connectListCommands();
    void TabSheetShow(int index);
    void beforenavig2(int pane, const QString& url);
    void docucomplet(int pane, const QString& url);
    void docustatechange(int command, bool enable, int index);
    void step(const QString& direction);
    void afterStep(int position);
    void addToList(const QString& url);
    bool listIsEmpty() const;
    QString entryUrlAt(const QString& position) const;

    QString dataDir_;
    Language language_ = Language::English;
    LanguageSwitcher languageSwitcher_;
    pagemodel::StopRequest* stopRequest_;
};

}  // namespace ravelin
