#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Groups of preset thumbnail sizes: one file "<group>.cwb" per group in the presets
// directory, one line "width:height" per size, CR LF line ends.
namespace imaging {

struct PresetSize {
    QString h;  // as typed
    QString v;
    bool operator==(const PresetSize&) const = default;
};

// A group name may not contain < > / \ ? | : * or ".
bool isLegalGroupName(const QString& name);

// The group's file inside dir, or empty when the name could reach outside it.
QString groupFile(const QString& dir, const QString& name);

// The groups present in dir: each "*.cwb" file's name up to its first ".".
QStringList groupNames(const QString& dir);

// The sizes of a group file: the text before the first ":" and after it; a line without ":"
// has an empty width. Throws textfiles::FileError when the file cannot be read.
QList<PresetSize> readGroup(const QString& path);
void writeGroup(const QString& path, const QList<PresetSize>& sizes);

}  // namespace imaging
