/*
 * Runs page-model operations synchronously. Channel::exec wraps a JSON operation in a script that
 * calls the bridge in the page's application world, and runOnce spins a local event loop until the
 * runJavaScript callback answers. When the answer only says it is pending ("p"), exec keeps
 * waiting until deliver receives the relayed answer under the same request number;
 * BridgeHost::post hands such reports to the pane. decode turns the bridge's encoded values into
 * Var handles. Page sends main-frame navigations to BeforeNavigate2 and shows script dialogs and
 * certificate questions unless the pane is silent.
 */
#include "bridge_p.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEngineScript>

#include "dialogs.h"
#include "webbrowser.h"

namespace pagemodel::detail {

namespace {

QString readResource(const QString& path) {
    QFile f(path);
    // Both resources are compiled in, so a missing one stops the program at once instead of
    // leaving panes without a bridge.
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing resource %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

// Spins a local event loop until *done, the time-out, or the pane's destruction. Input events
// wait: a page-model call is short and must not let the user act in the middle of it.
void spin(WebBrowser* browser, const bool& done, QEventLoop*& slot, int timeoutMs) {
    // A relayed answer can arrive while runOnce is still spinning, so done may already be true
    // here; waiting then would only run into the time-out.
    if (done) return;
    QEventLoop loop;
    // Publishing the loop lets the answer's callback quit it early; the slot is cleared afterwards
    // because the loop is a local that dies on return.
    slot = &loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(browser, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    slot = nullptr;
}

}  // namespace

const QString& bridgeSource() {
    // Built once on first use; the web channel client text comes first and the bridge text follows
    // it.
    static const QString source = readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) +
                                  QLatin1Char('\n') +
                                  readResource(QStringLiteral(":/pagemodel/bridge.js"));
    return source;
}

Var decode(const std::shared_ptr<Channel>& channel, const QJsonValue& encoded) {
    // Undefined becomes an empty Var, any other non-object becomes null. For example
    // {"r":"abc","i":7} gives an object handle in realm "abc" with id 7, and {"v":3} gives the
    // scalar 3.
    if (encoded.isUndefined()) return Var();
    if (!encoded.isObject()) return Var::null();
    const QJsonObject o = encoded.toObject();
    if (o.contains(QLatin1String("r")))
        return Var::object(channel, o.value(QLatin1String("r")).toString(),
                           o.value(QLatin1String("i")).toInteger());
    const QJsonValue v = o.value(QLatin1String("v"));
    return v.isNull() ? Var::null() : Var::fromScalar(v.toVariant());
}

QJsonObject Channel::runOnce(const QString& script, int timeoutMs) {
    struct State {
        bool done = false;
        QVariant result;
        QEventLoop* loop = nullptr;
    };
    // The state lives on the heap and is shared with the callback, which may still run after a
    // time-out has already returned from this frame.
    auto state = std::make_shared<State>();
    browser_->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                    [state](const QVariant& v) {
                                        state->done = true;
                                        state->result = v;
                                        if (state->loop) state->loop->quit();
                                    });
    spin(browser_, state->done, state->loop, timeoutMs);
    // browser_ is a QPointer, so it reads null once the pane was destroyed during the spin.
    if (!browser_) throw PageError(QStringLiteral("the browser pane was deleted"));
    if (!state->done) throw PageError(QStringLiteral("the page did not answer in time"));
    // Any non-text answer turns into an empty object, which exec reports as an unavailable page
    // model.
    if (state->result.typeId() != QMetaType::QString) return {};
    return QJsonDocument::fromJson(state->result.toString().toUtf8()).object();
}

QJsonValue Channel::exec(QJsonObject op) {
    if (!browser_) throw PageError(QStringLiteral("the browser pane was deleted"));
    const int timeoutMs = browser_->callTimeoutMs();
    // The waiting entry is registered before the script runs, so a relayed answer that arrives
    // during runOnce's spin already finds it.
    const int request = nextRequest_++;
    Waiting relayed;
    waiting_.insert(request, &relayed);
    // Removing the entry on every exit, including throws, keeps a late deliver from writing into
    // this frame's dead Waiting.
    const auto forget = qScopeGuard([&] { waiting_.remove(request); });

    const QString script =
        QStringLiteral("typeof __rvBridge==='object'?__rvBridge.exec(%1,%2):'{\"nobridge\":1}'")
            .arg(QString::fromUtf8(QJsonDocument(op).toJson(QJsonDocument::Compact)),
                 QString::number(request));
    QJsonObject answer = runOnce(script, timeoutMs);
    if (answer.contains(QLatin1String("nobridge"))) {
        // A document the injected scripts did not reach (about:blank, an early call).
        runOnce(bridgeSource(), timeoutMs);
        answer = runOnce(script, timeoutMs);
    }
    if (answer.contains(QLatin1String("p"))) {
        // The relayed answer gets its own full time-out, on top of the one runOnce already used.
        spin(browser_, relayed.done, relayed.loop, timeoutMs);
        if (!browser_) throw PageError(QStringLiteral("the browser pane was deleted"));
        if (!relayed.done) throw PageError(QStringLiteral("the frame did not answer in time"));
        answer = relayed.answer;
    }
    if (answer.isEmpty()) throw PageError(QStringLiteral("the page model is not available"));
    if (!answer.value(QLatin1String("ok")).toBool())
        throw PageError(answer.value(QLatin1String("e")).toString());
    return answer.value(QLatin1String("v"));
}

void Channel::deliver(int request, const QJsonObject& answer) {
    // Answers for unknown or already abandoned requests are dropped.
    Waiting* w = waiting_.value(request);
    if (!w) return;
    w->done = true;
    w->answer = answer;
    if (w->loop) w->loop->quit();
}

BridgeHost::BridgeHost(WebBrowser* browser) : QObject(browser), browser_(browser) {}

void BridgeHost::post(const QString& kind, const QString& json) {
    // post is reached from the page through the web channel, where the pane registers this object
    // under the name rvHost.
    browser_->hostMessage(kind, json);
}

Page::Page(QWebEngineProfile* profile, WebBrowser* browser)
    : QWebEnginePage(profile, browser), browser_(browser) {
    connect(this, &QWebEnginePage::certificateError, this, &Page::onCertificateError);
}

bool Page::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // Only main-frame navigations are reported, and every navigation is allowed.
    if (isMainFrame) emit browser_->BeforeNavigate2(url.toString());
    return true;
}

void Page::javaScriptAlert(const QUrl& origin, const QString& msg) {
    if (!browser_->Silent()) appkit::dialogs::inform(browser_, origin.host(), msg);
}

bool Page::javaScriptConfirm(const QUrl& origin, const QString& msg) {
    // A silent pane confirms without asking.
    if (browser_->Silent()) return true;
    return appkit::dialogs::ask(browser_, origin.host(), msg,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool Page::javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                            QString* result) {
    if (browser_->Silent()) return false;
    const auto text = appkit::dialogs::getText(browser_, origin.host(), msg, defaultValue);
    // A cancelled dialog leaves result untouched and reports the prompt as cancelled.
    if (!text) return false;
    *result = *text;
    return true;
}

// A certificate that does not verify is refused; silently when the pane is silent, otherwise
// the user may choose to go on when the error can be overridden.
void Page::onCertificateError(QWebEngineCertificateError error) {
    if (browser_->Silent() || !error.isOverridable()) {
        error.rejectCertificate();
        return;
    }
    // Deferring keeps the decision open while the modal question runs; its default button is No.
    error.defer();
    const auto answer = appkit::dialogs::ask(
        browser_, error.url().host(),
        QObject::tr("The certificate of %1 is not valid:\n%2\n\nContinue anyway?")
            .arg(error.url().host(), error.description()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        error.acceptCertificate();
    else
        error.rejectCertificate();
}

}  // namespace pagemodel::detail
