#pragma once

#include <QString>
#include <QStringList>

namespace appkit {

// The directory that holds a program's data files. "--data-dir DIR" on the command line wins;
// otherwise the executable's own directory when it is writable (a portable folder), else
// $XDG_DATA_HOME/<program> (~/.local/share/<program>). The directory is created if missing.
QString resolveDataDir(const QStringList& arguments, const QString& executableDir,
                       const QString& programName);

// The value of "--data-dir DIR" or "--data-dir=DIR", or an empty string.
QString dataDirArgument(const QStringList& arguments);

// A file name taken from a file or from the user resolves only inside its own directory:
// a name with "/" or "\", "..", or an absolute path names no file (empty result).
QString fileInside(const QString& directory, const QString& name);

}  // namespace appkit
