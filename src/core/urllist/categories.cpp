/*
 * Implements the category-text helpers: matching, splitting and removing names in comma-terminated
 * texts, stripping menu accelerators, checking new names, and the text-based path of the category
 * filter.
 */
#include "categories.h"

#include "userinput.h"

namespace urllist {

// Example: for the text "news,crecip," and the name "crecip", only the ",crecip," test matches;
// for "xnews," and "news", none does.
bool hasCategory(const QString& categoryText, const QString& name) {
    const QString named = name + u',';
    return categoryText.startsWith(named) || categoryText.contains(u'>' + named) ||
           categoryText.contains(u',' + named);
}

QStringList categoryNames(const QString& categoryText) {
    QStringList names = categoryText.split(u',');
    names.removeLast();  // the text after the last ","
    names.removeAll(QString());
    return names;
}

QString withoutCategory(const QString& categoryText, const QString& name) {
    const QString leading = name + u',';
    if (categoryText.startsWith(leading)) return categoryText.mid(leading.size());
    return QString(categoryText).replace(u',' + name + u',', QStringLiteral(","));
}

QString stripAccelerators(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" skips to the next character and copies it, so "&File" gives "File" and "&&" gives
        // one "&"; a trailing "&" is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

NameCheck checkCategoryName(const QString& name) {
    if (!ccheckuserinput(name)) return NameCheck::IllegalCharacter;
    // ":" would end the tag part of a list line early and corrupt the entry's URL.
    for (QChar c : {u',', u'<', u'>', u'[', u']', u':'})
        if (name.contains(c)) return NameCheck::InvalidCharacters;
    return NameCheck::Ok;
}

bool CategoryFilter::accepts(const QString& categoryText) const {
    // With no checked names, decide accepts every entry in Include and Exclude modes and rejects
    // every entry in IncludeIfAtLeast1 mode.
    return decide([&](qsizetype i) { return hasCategory(categoryText, checked[i]); });
}

}  // namespace urllist
