#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A real HTTP server on 127.0.0.1 for browser tests (pageserver.py, started with python3).
// It serves a root directory, by default a fresh temporary one that the fixture fills with
// writeFile(), plus /__never (a page that never finishes loading), /__slow?ms=N&path=P and
// /__echo (shows what a form sent). Stopped on destruction.
class PageServer {
public:
    explicit PageServer(const QString& rootDir = {});
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    bool isRunning() const { return port_ != 0; }
    quint16 port() const { return port_; }
    QString rootDir() const { return root_; }

    // http://127.0.0.1:<port>/<path>
    QString url(const QString& path = {}) const;
    // The same server as another origin: http://localhost:<port>/<path>
    QString otherOriginUrl(const QString& path = {}) const;
    QString neverEndingUrl() const { return url(QStringLiteral("__never")); }
    QString slowUrl(int ms, const QString& path = {}) const;

    // Writes a file below the root (directories are created); returns its URL.
    QString writeFile(const QString& relativePath, const QByteArray& content) const;
    QString writeFile(const QString& relativePath, const QString& content) const {
        return writeFile(relativePath, content.toUtf8());
    }

private:
    std::unique_ptr<QTemporaryDir> tempRoot_;
    QString root_;
    QProcess process_;
    quint16 port_ = 0;
};

}  // namespace testsupport
