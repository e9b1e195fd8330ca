/*
 * Frames one WebBrowser pane, sends its right-click to the program's menu when asked, and keeps
 * one named document-ready script in the page's script collection that writes the combined style
 * sheet into pages. Each style setter stores its flag and then calls updateStyleScript, which
 * drops the old script and inserts a new one built from injectedStyle, so the latest setting wins.
 * A script in the collection is injected as documents load, so the page already on screen keeps
 * its old style until it loads again.
 */
#include "wbcontainer.h"

#include <QMenu>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "webbrowser.h"

namespace ravelin {
namespace {

// updateStyleScript finds earlier scripts by this name; the element id written inside the script
// text is a separate literal with the same spelling.
const QString kStyleScriptName = QStringLiteral("ravelin-host-style");

// A script that adds (or replaces) one style element holding the given style sheet.
QString styleScriptSource(const QString& css) {
    // The text goes into a JavaScript template literal. Backslashes are doubled first, so the
    // backslashes added for backticks and "${" are not doubled again; "a{content:`x`}" becomes
    // "a{content:\`x\`}", and "${" cannot start an interpolation.
    QString literal = css;
    literal.replace('\\', "\\\\").replace('`', "\\`").replace("${", "\\${");
    // getElementById reuses the element of an earlier run in the same document, so one style
    // element remains; appendChild then moves it to the end, and documentElement serves when there
    // is no head yet.
    return QStringLiteral(
               "(function(){var id='ravelin-host-style';"
               "var s=document.getElementById(id)||document.createElement('style');"
               "s.id=id;s.textContent=`%1`;"
               "(document.head||document.documentElement).appendChild(s);})();")
        .arg(literal);
}

}  // namespace

// customContextMenuRequested fires only under Qt::CustomContextMenu, so the program's menu stays
// off until setOwnMenu(true).
TWBContainer::TWBContainer(pagemodel::WebBrowser* browser, QWidget* parent)
    : QFrame(parent), browser_(browser) {
    Q_ASSERT(browser);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser->setParent(this);
    layout->addWidget(browser);
    connect(browser, &QWidget::customContextMenuRequested, this, &TWBContainer::showOwnMenu);
}

void TWBContainer::setOwnMenu(bool on) {
    ownMenu_ = on;
    browser_->setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

// popupMenu_ is a QPointer, so a deleted menu reads as null and is skipped; the signal is emitted
// either way.
void TWBContainer::showOwnMenu(const QPoint& pos) {
    const QPoint global = browser_->mapToGlobal(pos);
    if (popupMenu_) popupMenu_->popup(global);
    emit ownMenuRequested(global);
}

void TWBContainer::setShow3DBorder(bool show) {
    setFrameStyle(show ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TWBContainer::setShowScrollBars(bool show) {
    showScrollBars_ = show;
    updateStyleScript();
}

void TWBContainer::setAllowTextSelection(bool allow) {
    allowTextSelection_ = allow;
    updateStyleScript();
}

void TWBContainer::setHostCss(const QString& css) {
    hostCss_ = css;
    updateStyleScript();
}

// Host CSS comes last, so at equal specificity and importance its rules follow the built-in ones.
// With every flag at its default and no host CSS the result is empty.
QString TWBContainer::injectedStyle() const {
    QString css;
    if (!showScrollBars_)
        css += "html,body{overflow:hidden!important}::-webkit-scrollbar{display:none}\n";
    if (!allowTextSelection_)
        css += "*{-webkit-user-select:none!important;user-select:none!important}\n";
    return css + hostCss_;
}

// Every script of this name is removed before the empty check, so an empty style leaves the pane
// with no style script at all.
void TWBContainer::updateStyleScript() {
    QWebEngineScriptCollection& scripts = browser_->page()->scripts();
    for (const QWebEngineScript& old : scripts.find(kStyleScriptName)) scripts.remove(old);
    const QString css = injectedStyle();
    if (css.isEmpty()) return;
    QWebEngineScript script;
    script.setName(kStyleScriptName);
    // The application world keeps the script apart from the page's own JavaScript while it still
    // reaches the shared DOM.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setSourceCode(styleScriptSource(css));
    scripts.insert(script);
}

}  // namespace ravelin
