#include "userinput.h"

namespace urllist {

bool startsWithWebScheme(const QString& text) {
    return text.startsWith(u"http://") || text.startsWith(u"https://");
}

bool ccheckuserinput(const QString& text) {
    if (text.contains(u'<') || text.contains(u'>')) return false;
    return !text.contains(u'/') || startsWithWebScheme(text);
}

}  // namespace urllist
