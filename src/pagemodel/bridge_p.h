#pragma once

// Internals of the page model: the synchronous call channel into the bridge script, the object
// the script reports to over the web channel, and the page class behind each pane.

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>

#include "pageobject.h"
#include "webbrowser.h"

class QEventLoop;

namespace pagemodel::detail {

// Decodes one value as the bridge encodes it: null, {v: scalar} or {r: realm, i: id}.
Var decode(const std::shared_ptr<Channel>& channel, const QJsonValue& encoded);

class Channel {
public:
    explicit Channel(WebBrowser* browser) : browser_(browser) {}

    // Runs one operation of the bridge and waits for its answer; throws PageError.
    QJsonValue exec(QJsonObject op);
    // Takes the answer of an operation that went through the frame relay.
    void deliver(int request, const QJsonObject& answer);
    WebBrowser* browser() const { return browser_; }

private:
    struct Waiting {
        QEventLoop* loop = nullptr;
        bool done = false;
        QJsonObject answer;
    };
    QJsonObject runOnce(const QString& script, int timeoutMs);

    QPointer<WebBrowser> browser_;
    QHash<int, Waiting*> waiting_;
    int nextRequest_ = 1;
};

// Receives the bridge's reports: ready states, frame loads, hovers and relayed answers.
class BridgeHost : public QObject {
    Q_OBJECT
public:
    explicit BridgeHost(WebBrowser* browser);
    Q_INVOKABLE void post(const QString& kind, const QString& json);

private:
    WebBrowser* browser_;
};

class Page : public QWebEnginePage {
    Q_OBJECT
public:
    Page(QWebEngineProfile* profile, WebBrowser* browser);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& origin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    void onCertificateError(QWebEngineCertificateError error);
    WebBrowser* browser_;
};

// The bridge script with the web channel client, as injected into every frame.
const QString& bridgeSource();

}  // namespace pagemodel::detail
