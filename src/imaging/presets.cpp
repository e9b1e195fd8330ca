/*
 * Keeps preset size groups as files in one directory. A group name is checked before it becomes a
 * path, names are listed back from the "*.cwb" files, and each file converts to and from (width,
 * height) text pairs. A width that contains ":" reads back split at its first colon.
 */
#include "presets.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "naming.h"
#include "textfile.h"

namespace imaging {

bool isLegalGroupName(const QString& name) {
    static const QString illegal = QStringLiteral("<>/\\?|:*\"");
    return std::none_of(name.begin(), name.end(), [](QChar c) { return illegal.contains(c); });
}

QString groupFile(const QString& dir, const QString& name) {
    // The illegal characters include both separators, so the file stays inside dir.
    if (name.isEmpty() || !isLegalGroupName(name)) return {};
    return QDir(dir).filePath(name + ".cwb");
}

QStringList groupNames(const QString& dir) {
    QStringList names;
    const QStringList files = QDir(dir).entryList(
        {QStringLiteral("*.cwb")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The name is cut at its first ".", so "a.b.cwb" is listed as "a".
    for (const QString& file : files) names.append(extfilename(file));
    return names;
}

QList<PresetSize> readGroup(const QString& path) {
    QString text = textfiles::readText(path);
    // CR LF, a lone CR and a lone LF are all accepted as line ends.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // The final line end leaves one empty piece at the end, and that piece is dropped; any other
    // empty line reads as a size with empty width and height.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QList<PresetSize> sizes;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(':');
        sizes.append(colon < 0 ? PresetSize{QString(), line}
                               : PresetSize{line.left(colon), line.mid(colon + 1)});
    }
    return sizes;
}

void writeGroup(const QString& path, const QList<PresetSize>& sizes) {
    QString text;
    // Every line, the last one included, ends in CR LF; readGroup drops the empty piece this
    // leaves.
    for (const PresetSize& size : sizes) text += size.h + ':' + size.v + "\r\n";
    textfiles::writeTextAtomic(path, text);
}

}  // namespace imaging
