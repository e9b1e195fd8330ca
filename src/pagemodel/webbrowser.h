#pragma once

// The browser control of a pane: a QWebEngineView with navigation calls, a ready state read from
// the page, the classic navigation events, and the late-bound page model of pageobject.h.

#include <QObject>
#include <QSet>
#include <QString>
#include <QWebEngineView>
#include <memory>

#include "pageobject.h"

class QWebEngineProfile;

namespace pagemodel {

namespace detail {
class Channel;
class BridgeHost;
class Page;
}  // namespace detail

// The stop request: raised by the stop button and by closing; every wait ends on it.
class StopRequest : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void raise();
    void clear() { raised_ = false; }
    bool isRaised() const { return raised_; }

signals:
    void raised();

private:
    bool raised_ = false;
};

// The one persistent profile shared by all panes, stored under dataDir; created on first use.
// Cookies (session cookies included), cache and local storage survive a restart.
QWebEngineProfile* sharedProfile(const QString& dataDir);

// What the mouse pointer entered on a page.
struct HoverReport {
    QString tagName;  // upper case
    QString name;
    QString type;
    QString value;
    QString href;
    QString src;
    QString parentHref;       // null when the parent has no href
    QString grandparentHref;  // null when the grandparent has no href
    QString documentUrl;
    bool topDocument = true;  // false when the element lies in a frame
    Var element;
};

class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    // Ready states, as the top document reports them.
    enum { Uninitialized = 0, Loading = 1, Interactive = 3, Complete = 4 };

    explicit WebBrowser(QWebEngineProfile* profile, QWidget* parent = nullptr);
    ~WebBrowser() override;

    void Navigate(const QString& url);
    void GoBack();
    void GoForward();
    void Stop();

    Var Document() const;  // the top document; empty while none is loaded
    QString LocationURL() const;
    bool Busy() const { return busy_; }
    int ReadyState() const { return readyState_; }

    // Silent: JavaScript dialogs and certificate errors are answered without showing anything.
    bool Silent() const { return silent_; }
    void setSilent(bool silent) { silent_ = silent; }

    // The top document's HTML (doctype + outerHTML); empty when there is no document.
    QString saveHtml() const;
    // Shows an HTML text; an empty text shows an empty page.
    void LoadHtmlIntoBrowser(const QString& html, const QUrl& baseUrl = QUrl());

    // Lets events run until the ready state is interactive or complete (true), or until the stop
    // request is raised, the time-out passes or the pane is deleted (false).
    // A negative time-out waits without limit.
    bool waitUntilReady(StopRequest* stop = nullptr, int timeoutMs = 30000,
                        bool requireComplete = false);

    // Time-out of one synchronous page-model call.
    int callTimeoutMs() const { return callTimeoutMs_; }
    void setCallTimeoutMs(int ms) { callTimeoutMs_ = ms; }

signals:
    void BeforeNavigate2(const QString& url);
    void DocumentComplete(const QString& url);
    void ProgressChange(int progress, int progressMax);
    void CommandStateChange(int command, bool enable);  // 1 = forward, 2 = back
    void MouseOver(const pagemodel::HoverReport& report);
    void readyStateChanged(int state);

private:
    friend class detail::Channel;
    friend class detail::BridgeHost;
    friend class detail::Page;
    void setReadyState(int state);
    void beginLoad();
    void onLoadFinished(bool ok);
    void hostMessage(const QString& kind, const QString& json);

    std::shared_ptr<detail::Channel> channel_;
    detail::BridgeHost* host_ = nullptr;
    bool busy_ = false;
    bool silent_ = false;
    int readyState_ = Uninitialized;
    QString currentRealm_;         // the document whose ready state is shown
    QSet<QString> retiredRealms_;  // documents replaced since; their late reports are ignored
    int callTimeoutMs_ = 10000;
};

}  // namespace pagemodel

Q_DECLARE_METATYPE(pagemodel::HoverReport)
