#include "massaddition.h"

#include "listfile.h"
#include "userinput.h"

namespace urllist {

QString extractdomain(const QString& url) {
    const qsizetype slashes = url.indexOf(u"//");
    // "https://" puts the "//" at 6; much later it is part of a path, not a scheme.
    if (slashes < 0 || slashes > 9) return {};
    qsizetype start = slashes + 2;
    const qsizetype slash = url.indexOf(u'/', start);
    if (url.indexOf(u"www", start) >= 0) {
        const qsizetype dot = url.indexOf(u'.', start);
        if (dot >= 0 && slash >= 0 && dot < slash) start = dot + 1;
    }
    if (slash < 0) return url.mid(start);
    const qsizetype colon = url.indexOf(u':', start);
    const qsizetype end = colon >= 0 && colon < slash ? colon : slash;
    return url.mid(start, end - start);
}

bool checkdomainok(const QString& text) {
    for (QChar c : {u':', u'<', u'>', u'/'})
        if (text.contains(c)) return false;
    return true;
}

MassAddition planMassAddition(const QString& text, bool domainAsKeyword, bool checkInput) {
    MassAddition plan;
    forEachLine(text, [&](QStringView view) {
        const QString url = view.toString();
        if (!startsWithWebScheme(url)) return;
        if (checkInput && !ccheckuserinput(url)) {
            plan.refused.append(url);
            return;
        }
        Entry entry{{}, url, {}, {}, {}};
        if (domainAsKeyword) {
            const QString domain = extractdomain(url);
            if (checkdomainok(domain)) entry.keyword = domain;
        }
        plan.entries.append(entry);
    });
    return plan;
}

bool firstLineIsAddress(const QString& text) {
    const QStringList lines = splitLines(text);
    return !lines.isEmpty() && startsWithWebScheme(lines.first());
}

}  // namespace urllist
