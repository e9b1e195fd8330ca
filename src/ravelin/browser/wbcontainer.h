#pragma once

#include <QFrame>
#include <QPointer>

class QMenu;

namespace pagemodel {
class WebBrowser;
}

namespace ravelin {

// The host container of one browser pane: it frames the pane, decides on a right-click between
// the browser's own menu and the program's, and shapes pages through an injected style sheet
// (no scroll bars, no text selection, the host style sheet).
class TWBContainer : public QFrame {
    Q_OBJECT
public:
    explicit TWBContainer(pagemodel::WebBrowser* browser, QWidget* parent = nullptr);

    pagemodel::WebBrowser* browser() const { return browser_; }

    // On: a right-click pops up the program's menu (nothing when there is none); off: the
    // browser's standard menu.
    bool ownMenu() const { return ownMenu_; }
    void setOwnMenu(bool on);
    // The program's menu of this pane (the insertion menu, the categories menu...).
    QMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    bool ShowScrollBars() const { return showScrollBars_; }
    void setShowScrollBars(bool show);
    bool Show3DBorder() const { return frameShape() != QFrame::NoFrame; }
    void setShow3DBorder(bool show);
    bool AllowTextSelection() const { return allowTextSelection_; }
    void setAllowTextSelection(bool allow);
    QString HostCss() const { return hostCss_; }
    void setHostCss(const QString& css);

    // The style sheet injected into every page of the pane; empty when nothing is to change.
    QString injectedStyle() const;

signals:
    // The program's menu was popped up (or would have been, when there is none) at this point.
    void ownMenuRequested(const QPoint& globalPos);

private:
    void showOwnMenu(const QPoint& pos);
    void updateStyleScript();

    pagemodel::WebBrowser* browser_;
    QPointer<QMenu> popupMenu_;
    bool ownMenu_ = false;
    bool showScrollBars_ = true;
    bool allowTextSelection_ = true;
    QString hostCss_;
};

}  // namespace ravelin
