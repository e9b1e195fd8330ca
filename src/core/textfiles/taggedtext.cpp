#include "taggedtext.h"

#include <QFileInfo>

#include "textfile.h"

namespace textfiles {
namespace {

struct Tags {
    QString open;
    QString close;
};

Tags angleTags(const QString& key) {
    return {'<' + key + '>', "</" + key + '>'};
}
Tags bracketTags(const QString& key) {
    return {'[' + key + ']', "[/" + key + ']'};
}

// Only the first opening and the first closing tag count; the closing tag is searched from
// the start of the text, so one that comes before the opening tag yields nothing.
QString valueBetween(const QString& text, const Tags& tags) {
    qsizetype open = text.indexOf(tags.open);
    if (open < 0) return {};
    qsizetype close = text.indexOf(tags.close);
    qsizetype start = open + tags.open.size();
    if (close < start) return {};
    return text.mid(start, close - start);
}

DecodedText load(const QString& path, ReadMode mode) {
    if (mode == ReadMode::IfPresent && !QFileInfo::exists(path)) return {};
    DecodedText decoded = readDecoded(path);
    decoded.text = normalizeLineEnds(decoded.text);
    return decoded;
}

// Replaces every copy of the first entry of the key (or appends one) and rewrites the file.
bool rewriteEntry(const QString& path, DecodedText file, const Tags& tags, bool addIfMissing,
                  const QString& value) {
    QString entry = tags.open + value + tags.close;
    qsizetype open = file.text.indexOf(tags.open);
    if (open < 0) {
        if (!addIfMissing) return false;
        file.text += entry;
    } else {
        qsizetype close = file.text.indexOf(tags.close, open);
        // An opening tag without its closing tag leaves the text as it is.
        if (close >= 0)
            file.text.replace(file.text.mid(open, close + tags.close.size() - open), entry);
    }
    writeTextAtomic(path, file.text, file.encoding);
    return true;
}

}  // namespace

QString LoadFile(const QString& path, ReadMode mode) {
    return load(path, mode).text;
}

QString getfromstrxml(const QString& text, const QString& key) {
    QString value = valueBetween(text, angleTags(key));
    qsizetype bar = key.indexOf('|');
    if (!value.isEmpty() || bar < 0) return value;
    QString outer = valueBetween(text, angleTags(key.left(bar)));
    return valueBetween(outer, angleTags(key.mid(bar + 1)));
}

QString getfromstrpar(const QString& text, const QString& key) {
    return valueBetween(text, bracketTags(key));
}

bool updatexmlconfigfilefromxmlentry(const QString& path, const QString& key, bool add_if_missing,
                                     const QString& value, XmlUpdate variant) {
    const bool common = variant == XmlUpdate::Common;
    if (common && key.isEmpty()) return false;
    DecodedText file = load(path, common ? ReadMode::OrFail : ReadMode::IfPresent);
    Tags tags = angleTags(key);
    if (common) {
        QString current = valueBetween(file.text, tags);
        if (!current.isEmpty() && current == value) return false;
    }
    return rewriteEntry(path, std::move(file), tags, add_if_missing, value);
}

bool updatexmlconfigfilefromparentry(const QString& path, const QString& key, bool add_if_missing,
                                     const QString& value) {
    if (!QFileInfo::exists(path)) return false;
    return rewriteEntry(path, load(path, ReadMode::OrFail), bracketTags(key), add_if_missing,
                        value);
}

}  // namespace textfiles
