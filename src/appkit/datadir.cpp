/*
 * Finds and creates a program's data directory from the command line, the executable's folder or
 * the XDG data home, in that order. Writability is tested by actually creating a temporary file.
 * fileInside accepts only a bare file name that stays inside the given directory.
 */
#include "datadir.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace appkit {
namespace {

// A real probe, as permission bits say nothing for root or for read-only mounts.
bool canCreateFilesIn(const QString& dir) {
    QTemporaryFile probe(QDir(dir).filePath("write-probe-XXXXXX"));
    // The probe file is opened only when the directory exists, and QTemporaryFile deletes it again
    // when the probe goes out of scope.
    return QFileInfo(dir).isDir() && probe.open();
}

}  // namespace

QString dataDirArgument(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A "--data-dir" with no value after it is skipped and the scan goes on, so the first
        // complete form wins.
        if (arg == "--data-dir" && i + 1 < arguments.size()) return arguments[i + 1];
        // "--data-dir=" with nothing after it gives an empty string, which resolveDataDir treats
        // as no argument.
        if (arg.startsWith("--data-dir=")) return arg.mid(int(qstrlen("--data-dir=")));
    }
    return {};
}

QString resolveDataDir(const QStringList& arguments, const QString& executableDir,
                       const QString& programName) {
    QString dir = dataDirArgument(arguments);
    if (dir.isEmpty()) {
        if (canCreateFilesIn(executableDir)) {
            dir = executableDir;
        } else {
            QString base = qEnvironmentVariable("XDG_DATA_HOME");
            // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
            if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
            dir = base + "/" + programName;
        }
    }
    QDir().mkpath(dir);
    // A relative directory from the command line is returned as an absolute path.
    return QDir(dir).absolutePath();
}

QString fileInside(const QString& directory, const QString& name) {
    // Any name that could reach outside the directory is rejected. For example, "../x" and "a/b"
    // hold a separator, and ".." is refused by itself.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." ||
        name == ".." || QDir::isAbsolutePath(name))
        return {};
    return QDir(directory).filePath(name);
}

}  // namespace appkit
