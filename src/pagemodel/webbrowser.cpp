/*
 * Provides the browser pane. The constructor installs the bridge script into every frame at
 * document creation in the application world and registers a BridgeHost on a web channel in that
 * same world. The pane's ready state comes from two sources: the page's load signals, and "ready"
 * reports that hostMessage receives for each document realm. waitUntilReady blocks on that state.
 * Document, saveHtml and the Var handles reach the page through the shared channel, whose relayed
 * answers also arrive via hostMessage.
 */
#include "webbrowser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "bridge_p.h"

namespace pagemodel {

// The flag stays raised after the call, and the signal wakes any waitUntilReady loop that is
// listening for it.
void StopRequest::raise() {
    raised_ = true;
    emit raised();
}

QWebEngineProfile* sharedProfile(const QString& dataDir) {
    // There is one profile per absolute data directory, so "data" and "./data" share one. The
    // application owns each profile, and destroying it removes its entry from the cache.
    static QHash<QString, QWebEngineProfile*> profiles;
    const QString dir = QDir(dataDir).absolutePath();
    if (QWebEngineProfile* p = profiles.value(dir)) return p;
    auto* profile = new QWebEngineProfile(QStringLiteral("ravelin"), QCoreApplication::instance());
    profile->setPersistentStoragePath(dir + QStringLiteral("/browser/storage"));
    profile->setCachePath(dir + QStringLiteral("/browser/cache"));
    // Logins held in session cookies survive a restart too.
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    profiles.insert(dir, profile);
    QObject::connect(profile, &QObject::destroyed, [dir] { profiles.remove(dir); });
    return profile;
}

WebBrowser::WebBrowser(QWebEngineProfile* profile, QWidget* parent)
    : QWebEngineView(parent),
      channel_(std::make_shared<detail::Channel>(this)),
      host_(new detail::BridgeHost(this)) {
    // Registering the type lets HoverReport travel in queued connections and variants.
    qRegisterMetaType<pagemodel::HoverReport>();
    auto* p = new detail::Page(profile, this);
    setPage(p);

    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("ravelin-pagemodel"));
    bridge.setSourceCode(detail::bridgeSource());
    // Injection at document creation, into subframes too, gives each frame its bridge before page
    // scripts run; the application world keeps it apart from them.
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::ApplicationWorld);
    bridge.setRunsOnSubFrames(true);
    p->scripts().insert(bridge);

    auto* webChannel = new QWebChannel(p);
    webChannel->registerObject(QStringLiteral("rvHost"), host_);
    // The channel sits in the bridge's own world, so the bridge script can reach rvHost.
    p->setWebChannel(webChannel, QWebEngineScript::ApplicationWorld);

    connect(p, &QWebEnginePage::loadStarted, this, &WebBrowser::beginLoad);
    connect(p, &QWebEnginePage::loadProgress, this,
            [this](int progress) { emit ProgressChange(progress, 100); });
    connect(p, &QWebEnginePage::loadFinished, this, &WebBrowser::onLoadFinished);
    // CommandStateChange uses code 1 for Forward and code 2 for Back.
    connect(p->action(QWebEnginePage::Forward), &QAction::enabledChanged, this,
            [this](bool enable) { emit CommandStateChange(1, enable); });
    connect(p->action(QWebEnginePage::Back), &QAction::enabledChanged, this,
            [this](bool enable) { emit CommandStateChange(2, enable); });
}

WebBrowser::~WebBrowser() = default;

void WebBrowser::Navigate(const QString& url) {
    const QUrl target = QUrl::fromUserInput(url);
    // Busy and loading from the call on, as the caller's wait must not see the old page's state;
    // a jump within the page loads nothing.
    if (target.adjusted(QUrl::RemoveFragment) != this->url().adjusted(QUrl::RemoveFragment))
        beginLoad();
    load(target);
}

void WebBrowser::beginLoad() {
    busy_ = true;
    // Retiring the old document's realm makes hostMessage ignore its late ready reports.
    if (!currentRealm_.isEmpty()) retiredRealms_.insert(currentRealm_);
    setReadyState(Loading);
}
void WebBrowser::GoBack() {
    back();
}
void WebBrowser::GoForward() {
    forward();
}
void WebBrowser::Stop() {
    stop();
}

QString WebBrowser::LocationURL() const {
    return url().toString();
}

Var WebBrowser::Document() const {
    // With no URL there is no call at all; channel errors also yield an empty Var.
    if (url().isEmpty()) return {};
    try {
        return detail::decode(channel_,
                              channel_->exec({{QStringLiteral("op"), QStringLiteral("doc")}}));
    } catch (const PageError&) {
        return {};
    }
}

QString WebBrowser::saveHtml() const {
    const Var doc = Document();
    return doc.isObject() ? pagemodel::saveHtml(doc) : QString();
}

void WebBrowser::LoadHtmlIntoBrowser(const QString& html, const QUrl& baseUrl) {
    beginLoad();
    setHtml(html, baseUrl);
}

bool WebBrowser::waitUntilReady(StopRequest* stop, int timeoutMs, bool requireComplete) {
    const auto ready = [this, requireComplete] {
        // Without requireComplete, Interactive is enough.
        return readyState_ == Complete || (!requireComplete && readyState_ == Interactive);
    };
    if (ready()) return true;
    if (stop && stop->isRaised()) return false;
    QPointer<WebBrowser> self(this);
    QEventLoop loop;
    connect(this, &WebBrowser::readyStateChanged, &loop, [&] {
        if (ready()) loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (stop) connect(stop, &StopRequest::raised, &loop, &QEventLoop::quit);
    // A negative timeout waits with no time limit. Unlike the channel's spin, this loop also
    // processes user input.
    if (timeoutMs >= 0) QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // self is checked first because the loop may have ended because the pane was destroyed.
    return self && ready();
}

void WebBrowser::setReadyState(int state) {
    // Repeated states emit nothing.
    if (state == readyState_) return;
    readyState_ = state;
    emit readyStateChanged(state);
}

void WebBrowser::onLoadFinished(bool ok) {
    busy_ = false;
    if (ok) {
        setReadyState(Complete);
    } else {
        // Stopped or failed: the document shown says where it stands.
        QPointer<WebBrowser> self(this);
        // The answer arrives asynchronously, so the pane may be gone by then; the QPointer guards
        // that.
        page()->runJavaScript(QStringLiteral("document.readyState"),
                              QWebEngineScript::ApplicationWorld, [self](const QVariant& v) {
                                  if (!self) return;
                                  const QString s = v.toString();
                                  self->setReadyState(s == QLatin1String("complete") ? Complete
                                                      : s == QLatin1String("interactive")
                                                          ? Interactive
                                                          : Loading);
                              });
    }
    // This emits in both cases with the current URL, before a failed load's state answer arrives.
    emit DocumentComplete(LocationURL());
}

namespace {
// A text the page may leave out: null when absent, possibly empty otherwise.
QString optionalText(const QJsonValue& v) {
    if (!v.isString()) return QString();
    const QString s = v.toString();
    // A string that is present stays non-null even when empty, so an empty name differs from an
    // absent one.
    return s.isNull() ? QStringLiteral("") : s;
}
}  // namespace

void WebBrowser::hostMessage(const QString& kind, const QString& json) {
    const QJsonObject body = QJsonDocument::fromJson(json.toUtf8()).object();
    if (kind == QLatin1String("reply")) {
        // Relayed answers are routed by their request number q to the operation that waits for
        // them.
        channel_->deliver(body.value(QLatin1String("q")).toInt(), body);
    } else if (kind == QLatin1String("ready")) {
        const QString realm = body.value(QLatin1String("r")).toString();
        const int state = body.value(QLatin1String("s")).toInt();
        // A retired realm is ignored. A new realm replaces the current one and takes its state
        // even if lower, while the same realm only takes a higher state.
        if (retiredRealms_.contains(realm)) return;
        if (realm != currentRealm_) {
            currentRealm_ = realm;
            setReadyState(state);
        } else if (state > readyState_) {
            setReadyState(state);  // answers may cross: a document's ready state only rises
        }
    } else if (kind == QLatin1String("complete")) {
        // DocumentComplete can therefore also fire from the bridge, with the URL the page reports,
        // besides onLoadFinished.
        emit DocumentComplete(body.value(QLatin1String("url")).toString());
    } else if (kind == QLatin1String("hover")) {
        HoverReport r;
        r.tagName = body.value(QLatin1String("tag")).toString();
        r.name = optionalText(body.value(QLatin1String("name")));
        r.type = optionalText(body.value(QLatin1String("type")));
        r.value = optionalText(body.value(QLatin1String("value")));
        r.href = optionalText(body.value(QLatin1String("href")));
        r.src = optionalText(body.value(QLatin1String("src")));
        r.parentHref = optionalText(body.value(QLatin1String("ph")));
        r.grandparentHref = optionalText(body.value(QLatin1String("gh")));
        r.documentUrl = body.value(QLatin1String("url")).toString();
        r.topDocument = body.value(QLatin1String("top")).toBool();
        // The hovered element arrives encoded and is decoded into a handle on this pane's channel.
        r.element = detail::decode(channel_, body.value(QLatin1String("el")));
        emit MouseOver(r);
    }
}

}  // namespace pagemodel
