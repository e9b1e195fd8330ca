// The main window's captions, hints and items in the current interface language.
#include "formkit.h"
#include "tform1.h"

namespace ravelin {

// Sets the translatable captions, hints, accessible names and item texts through tr, so it can be
// run again after the language changes. Texts given fixed values while the controls are built are
// left alone.
void TForm1::retranslateUi() {
    Button10->setText(tr("Cancel"));
    Button11->setText(tr("This"));
    Button14->setText(tr("Home"));
    Button18->setText(tr("Main"));
    Button2->setText(tr("Rst from list"));
    Button34->setText(tr("Scroll n Fill"));
    Button35->setText(tr("Fill Generic"));
    Button36->setText(tr("S'nFill Single"));
    Button37->setText(tr("Fill Single"));
    Button38->setText(tr("S'nFill Gen."));
    Button39->setText(tr("Filter Rcp file"));
    Button4->setText(tr("Fill"));
    Button40->setText(tr("Start"));
    Button41->setText(tr("Go2Form"));
    Button46->setText(tr("Save list"));
    Button47->setText(tr("Pastml"));
    Button6->setText(tr("Click"));
    Button8->setText(tr("This"));
    Button9->setText(tr("Cancel"));
    // The context-menu choice keeps its selected item.
    ComboBox1->setItemText(0, tr("Submit"));
    ComboBox1->setItemText(1, tr("System"));
    // The second tr argument separates this "Default" from RadioButton1's "Default" ("use page"),
    // so the two can be translated differently. The same applies to the "Url list" label and
    // button below.
    ComboBox1->setItemText(2, tr("Default", "right click menu choice"));
    ComboBox1->setItemText(3, tr("Categories"));
    GroupBox1->setTitle(tr("Search string"));
    Edit5->setAccessibleName(tr("Search string"));
    GroupBox2->setTitle(tr("Fill mode"));
    ComboBox2->setAccessibleName(tr("Fill mode"));
    GroupBox4->setTitle(tr("Browser"));
    Button19->setText(tr("Add"));
    Button22->setText(tr("select"));
    Button31->setText(tr("M A"));
    setHint(Button31, tr("Mass Addition"));
    Button43->setText(tr("Rego"));
    Button49->setText(tr("End Check"));
    Label4->setText(tr("Current url from list"));
    Label5->setText(tr("Loaded Url"));
    Label6->setText(tr("When available:"));
    GroupBox3->setTitle(tr("Use"));
    RadioButton1->setText(tr("Default", "use page"));
    RadioButton2->setText(tr("Home"));
    RadioButton3->setText(tr("Search"));
    RadioButton4->setText(tr("Submit"));
    CheckBox5->setText(tr("Extra url"));
    CheckBox13->setText(tr("SFill mode"));
    CheckBox9->setText(tr("Pop on email"));
    bump->setText(tr("Bump on bug"));
    CheckBox8->setText(tr("Insert"));
    CheckBox12->setText(tr("Gatling mode"));
    CheckBox1->setText(tr("Save mode"));
    CheckBox10->setText(tr("Next Tab"));
    CheckBox4->setText(tr("AutoNext"));
    CheckBox3->setText(tr("Autoclick"));
    CheckBox11->setText(tr("Force Fill Mode"));
    CheckBox2->setText(tr("Autofill"));
    CheckBox7->setText(tr("Scr2form"));
    Label13->setText(tr("Url list", "label"));
    Label14->setText(tr("Fill File"));
    Button12->setText(tr("Url list", "button"));
    Button21->setText(tr("New list"));
    Button5->setText(tr("fill file"));
    Button23->setText(tr("New file"));
    Button50->setText(tr("Clean Fill file"));
    setHint(Button56, tr("Precreate tables from recip file"));
    Button3->setText(tr("Scroll settings"));
    Button33->setText(tr("Urls settings"));
    Button32->setText(tr("Edit Keys"));
    Button45->setText(tr("U keys"));
    Button7->setText(tr("Right click Menu"));
    Button17->setText(tr("Choose cat."));
    CheckBox14->setText(tr("Add this code for recip generation"));
    RadioGroup1Before->setText(tr("Before"));
    RadioGroup1After->setText(tr("After"));
    Button55->setText(tr("Save"));
    Memo1->setAccessibleName(tr("Table Opt."));
    Label11->setText(tr("scrollcontrol"));
    Label15->setText(tr("Latest bug"));
    Label16->setText(tr("Fct n Scroll"));
    setHint(Button53, tr("Unframer"));
    setHint(Button54, tr("Unframer"));
    setHint(CheckBox15, tr("Debug Fillform"));
    setHint(CheckBox17, tr("Fill also hidden datas"));
    // "StatusBar" is passed without tr and so stays the same in every language.
    setHint(ComboBox3, "StatusBar");
    elementInfo->setAccessibleName(tr("Element information"));
    Label3->setText(tr("Right click menu:"));
    UrlList1->setText(tr("Url List"));
    test1->setText(tr("Choose Categories"));
    RightclickMenu1->setText(tr("Right Click Menu"));
    EditKeys1->setText(tr("Edit Keys"));
    Ukeys1->setText(tr("U Keys"));
    Urlssettings1->setText(tr("Urls Settings"));
    Scrollsettings1->setText(tr("Scroll Settings"));
    Website1->setText(tr("Website"));
    Help1->setText(tr("Online help"));
    // Tab 0 has its own title. The others count from i+1: tab 1 reads "Browser 2", matching the
    // accessible names set in buildPanes.
    PageControl1->setTabText(0, tr("Main Browser"));
    for (int i = 1; i < kPaneCount; ++i) PageControl1->setTabText(i, tr("Browser %1").arg(i + 1));
    gla1->setText(tr("Set click button"));
    Manual1->setText(tr("Manual"));
    Setsearchbutton1->setText(tr("Set search button"));
    Manual2->setText(tr("Manual"));
    Settextsearch1->setText(tr("Set text search"));
    Setsearchpage1->setText(tr("Set start page"));
    Setsubmitpage1->setText(tr("Set submit page (main)"));
    Setsearchpage2->setText(tr("Set search page"));
    Addurl1->setText(tr("Add url"));

    // The option pages and the strip of tabs over them.
    const QString pageTitles[] = {"Options  ", tr("File Options"), tr("Table Opt."), "Debug   "};
    for (int i = 0; i < 4; ++i) {
        JvPageControl1->setTabText(i, pageTitles[i]);
        JvPageControl2->setTabText(i, pageTitles[i]);
    }
    JvPageControl2->setAccessibleName(tr("Option pages"));

    // Accessible names for buttons whose visible text is only a symbol or an arrow.
    Button24->setAccessibleName(tr("Back"));
    Button25->setAccessibleName(tr("Forward"));
    Button26->setAccessibleName(tr("Stop"));
    Button15->setAccessibleName(tr("Next entry"));
    Button16->setAccessibleName(tr("Previous entry"));
    Button42->setAccessibleName(tr("Go to the list position"));
    Button27->setAccessibleName(tr("Add a fill group"));
    Button28->setAccessibleName(tr("Delete the fill group"));
    Button48->setAccessibleName(tr("Apply the right click menu"));
    Button51->setAccessibleName(tr("Unframe"));
    Button52->setAccessibleName(tr("Stop all"));
}

}  // namespace ravelin
