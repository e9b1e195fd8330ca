/*
 * Checks that picking French or English from the menu rewrites the captions of the main window and
 * its child windows, stores the choice in load.ini, and that a stored choice applies at start-up
 * and to message boxes. Each test gets the main form from the fixture's start(). The caption test
 * looks controls up by object name from kCaptions and reads them through textOf. Tests that switch
 * to French trigger English1 before they end, so the next test starts in English.
 */
#include "listwindows.h"
#include "ravelinfixture.h"
#include "tform8.h"

class Languages : public RavelinFixture {};

namespace {

// One expected caption: the child window's object name under the main form, the control's object
// name, and both texts as UTF-8 literals.
struct Caption {
    const char* window;  // nullptr: the main window
    const char* control;
    const char* english;
    const char* french;
};

// A sample of every kind of text: buttons, labels, group boxes, check boxes and window titles.
const Caption kCaptions[] = {
    {nullptr, "Button4", "Fill", "Remplis"},
    {nullptr, "Button46", "Save list", "Sauv. liste"},
    {nullptr, "GroupBox1", "Search string", "Chercher chaîne"},
    {nullptr, "Label4", "Current url from list", "Lien de référence"},
    {nullptr, "CheckBox12", "Gatling mode", "Mode Gatling"},
    {nullptr, "bump", "Bump on bug", "Bump si bug"},
    {nullptr, "RadioButton1", "Default", "Princ."},
    {nullptr, "Button12", "Url list", "Charg"},
    {nullptr, "Label13", "Url list", "Liste de liens"},
    {nullptr, "Button29", "Sys", "Sys"},
    {"TForm5", "Button2", "Delete", "Effacer"},
    {"TForm6", "Button1", "Set to this one", "Fixe à ce lien"},
    {"TForm7", "CheckBox1", "Use domain as recip keyword",
     "Utiliser le domaine comme mot clé recip"},
    {"TForm10", "Label2", "To:", "A:"},
    {"TForm11", "Label7", "Pop3 Host", "Hôte Pop3"},
    {"TForm17", "Label1", "Search string:", "Rechercher ce texte"},
    {"TForm18", "Label1", "Search string:", "Rechercher ce texte"},
};

// A button has "text", a group box "title" and a window "windowTitle", so the first non-empty one
// is taken. A property the object lacks reads as an empty string, and a control with none of them
// yields an empty QString.
QString textOf(QObject* control) {
    for (const char* property : {"text", "title", "windowTitle"}) {
        QString value = control->property(property).toString();
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

TEST_F(Languages, SwitchingToFrenchAndBackRewritesEveryCaption) {
    ravelin::TForm1& f = start();
    // Item 3 is picked before any switch, so check() can prove that translating the items keeps
    // the selection and only changes its text.
    f.ComboBox1->setCurrentIndex(3);
    // An ASSERT inside this void lambda returns from the lambda only, so a missing window or
    // control ends that check() call and the test goes on.
    auto check = [&](bool french) {
        for (const Caption& c : kCaptions) {
            // A null window means the control sits on the main form itself.
            QObject* window = c.window ? f.findChild<QWidget*>(c.window) : &f;
            ASSERT_NE(window, nullptr) << c.window;
            QObject* control = window->findChild<QObject*>(c.control);
            ASSERT_NE(control, nullptr) << c.control;
            EXPECT_EQ(textOf(control), QString::fromUtf8(french ? c.french : c.english))
                << (c.window ? c.window : "TForm1") << "::" << c.control;
        }
        EXPECT_EQ(f.Form5->windowTitle(), french ? "Catégories" : "Categories");
        EXPECT_EQ(f.PageControl1->tabText(0), french ? "Fenêtre de Base" : "Main Browser");
        EXPECT_EQ(f.PageControl1->tabText(6), french ? "Fenêtre 7" : "Browser 7");
        EXPECT_EQ(f.ComboBox1->currentIndex(), 3);
        EXPECT_EQ(f.ComboBox1->currentText(), french ? "Catégories" : "Categories");
        EXPECT_EQ(f.ComboBox1->itemText(2), french ? "Normal" : "Default");
        EXPECT_EQ(f.Franais1->isChecked(), french);
        EXPECT_EQ(f.English1->isChecked(), !french);
        // The main title is not translated.
        EXPECT_EQ(f.windowTitle(), "Ravelin 1.00");
    };
    check(false);
    f.Franais1->trigger();
    check(true);
    // The French switch leaves exactly the tag with no line end, while the English switch below
    // adds CRLF; both exact byte strings are pinned.
    EXPECT_EQ(readData("load.ini"), "<lang>fra</lang>");
    f.English1->trigger();
    check(false);
    EXPECT_EQ(readData("load.ini"), "<lang>eng</lang>\r\n");
}

TEST_F(Languages, StartsInFrenchWhenStored) {
    writeData("load.ini", "<lang>fra</lang>");
    ravelin::TForm1& f = start();
    EXPECT_TRUE(f.Franais1->isChecked());
    EXPECT_EQ(f.Button4->text(), "Remplis");
    EXPECT_EQ(f.Form8->windowTitle(), "Paramètres des liens");
    EXPECT_EQ(f.Form8->ListView1->model()->headerData(2, Qt::Horizontal).toString(),
              "Fichier (relatif)");
    f.English1->trigger();  // leaves the application in English for the tests that follow
}

TEST_F(Languages, MessagesFollowTheLanguage) {
    writeData("load.ini", "<lang>fra</lang>");
    ravelin::TForm1& f = start();
    // Cancel is queued for the close confirmation, so the form stays open and only the question's
    // French text is recorded.
    appkit::dialogs::testing::queueButton(QMessageBox::Cancel);
    f.close();
    EXPECT_EQ(shownTexts(), QStringList{"Fermer le logiciel ?"});
    // Back to English for the tests that follow.
    f.English1->trigger();
}
