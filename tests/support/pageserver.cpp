/*
 * Starts pageserver.py under python3, serving either the given directory or a fresh temporary one.
 * It learns the port from the first line the script prints and builds URLs on that port. writeFile
 * places content below the root through QSaveFile and returns the matching URL. The destructor
 * stops the script by closing its input and kills it if it has not exited within three seconds.
 */
#include "pageserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace testsupport {

namespace {
// Adds a slash only when the path lacks one: "a" and "/a" both give base + "/a", and an empty path
// gives base + "/".
QString join(const QString& base, const QString& path) {
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}
}  // namespace

PageServer::PageServer(const QString& rootDir) {
    if (rootDir.isEmpty()) {
        // Owning the QTemporaryDir keeps the served directory alive exactly as long as the server.
        tempRoot_ = std::make_unique<QTemporaryDir>();
        root_ = tempRoot_->path();
    } else {
        root_ = QDir(rootDir).absolutePath();
    }
    // Script errors go straight to the test's stderr, while stdout stays free for the port
    // announcement.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("python3"),
                   {QStringLiteral(TESTSUPPORT_PAGESERVER_PY), QStringLiteral("--root"), root_});
    if (!process_.waitForStarted(10000))
        throw std::runtime_error("page server: python3 did not start");
    // The first line is "PORT <n>".
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    // If no full line arrived within the waits, readLine returns whatever partial data there is,
    // and the prefix check below throws.
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("PORT ")) throw std::runtime_error("page server: no port announced");
    // For example "PORT 8123" gives 8123. A non-numeric rest gives 0, which isRunning() reports as
    // not running.
    port_ = quint16(line.mid(5).toUInt());
}

PageServer::~PageServer() {
    // A script that never started or has already exited needs no shutdown.
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();  // the server leaves when its input closes
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString PageServer::url(const QString& path) const {
    return join(QStringLiteral("http://127.0.0.1:%1").arg(port_), path);
}

QString PageServer::otherOriginUrl(const QString& path) const {
    return join(QStringLiteral("http://localhost:%1").arg(port_), path);
}

QString PageServer::slowUrl(int ms, const QString& path) const {
    QString u = url(QStringLiteral("__slow?ms=%1").arg(ms));
    if (!path.isEmpty()) u += QStringLiteral("&path=") + path;
    return u;
}

QString PageServer::writeFile(const QString& relativePath, const QByteArray& content) const {
    const QString file = join(root_, relativePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    // QSaveFile replaces the target only on commit, so a short write or a failed commit throws and
    // leaves any earlier file in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw std::runtime_error("page server: cannot write " + file.toStdString());
    return url(relativePath);
}

}  // namespace testsupport
