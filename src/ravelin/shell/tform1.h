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
}  // namespace pagemodel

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

// One browser pane with its per-pane memory.
struct Pane {
    QWidget* tab = nullptr;  // TabSheetN
    pagemodel::WebBrowser* browser = nullptr;
    QString position;  // list position last used in this pane, empty until first saved
    QString fillMode = "Single";
    bool canGoBack = false;
    bool canGoForward = false;
    QString lastClickedUrl;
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
    QMenu *PopupMenu1, *CategoryMenu;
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

public slots:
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

    QString dataDir_;
    Language language_ = Language::English;
    LanguageSwitcher languageSwitcher_;
    pagemodel::StopRequest* stopRequest_;
};

}  // namespace ravelin
