/*
 * Reads whole numbers typed into boxes, turns them into a JPEG quality, and builds output file
 * paths. Paths are split at the last "/", and join puts exactly one "/" between a directory and a
 * name. reducedRatio finds its ratio by counting up a multiplier instead of computing a gcd.
 */
#include "naming.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace imaging {

std::optional<int> wholeNumber(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    // A sign is consumed only in first position, so "+5" and "-5" parse but "5-" does not.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text and a lone sign both give no number.
    if (i == text.size()) return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i].unicode() - '0');
        // The limit is one above INT_MAX so that "-2147483648" still parses; stopping here also
        // keeps long digit strings from overflowing qint64.
        if (value > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    value = negative ? -value : value;
    // Only a positive INT_MAX + 1 gets this far, and it is refused.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

int jpegQuality(const QString& text) {
    const std::optional<int> number = wholeNumber(text);
    if (!number) return kDefaultJpegQuality;
    // The mask is taken before the clamp, so "-1" becomes 255 and then 100, and "256" becomes 0
    // and then 1.
    return std::clamp(*number & 0xFF, 1, 100);
}

QString extfilename(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf('.');
    return dot < 0 ? QString() : name.left(dot);
}

QString directoryOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {};
    // A path directly under the root keeps "/" as its directory: "/a.jpg" gives "/".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

namespace {
QString join(const QString& dir, const QString& name) {
    // This check avoids "//" when dir is "/".
    return dir.endsWith('/') ? dir + name : dir + '/' + name;
}
}  // namespace

QString outputName(const QString& typed, bool withSize, const QString& sourcePath,
                   const QString& width, const QString& height, const QString& fallbackDir) {
    if (QFileInfo(typed).isAbsolute()) {
        if (!withSize) return typed;
        // For a full path, the size texts go in front of the file name and nothing is appended:
        // "/p/a.png" with 100 and 80 gives "/p/10080a.png".
        return join(directoryOf(typed), width + height + QFileInfo(typed).fileName());
    }
    QString dir = directoryOf(sourcePath);
    if (dir.isEmpty()) dir = fallbackDir;
    return join(dir, (withSize ? width + height : QString()) + typed + ".jpg");
}

QString jpegPath(const QString& output) {
    return QFileInfo(output).fileName().endsWith(".jpg") ? output : output + ".jpg";
}

QString presetOutputName(const QString& dir, const QString& width, const QString& height,
                         const QString& base) {
    return join(dir, width + height + base + ".jpg");
}

Ratio reducedRatio(int width, int height) {
    for (qint64 k = 1;; ++k) {
        // For 1920 x 1080, k = 9 is the first value that divides (9 * 1920 = 17280 = 16 * 1080),
        // which gives 16:9. k is 64-bit so that k * width cannot overflow.
        if (k * width % height == 0) return {int(k * width / height), int(k)};
        if (k * height % width == 0) return {int(k), int(k * height / width)};
    }
}

}  // namespace imaging
