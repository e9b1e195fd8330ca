#pragma once

#include <QString>

// The check every editor applies to a name or value before storing it in a tagged file or a
// list line: tag brackets would break the file, and a "/" is only allowed in web addresses.
namespace urllist {

// True when the text begins with "http://" or "https://".
bool startsWithWebScheme(const QString& text);

// ccheckuserinput without its message: true when the text may be stored. The caller shows
// "Illegal Character" when it refuses.
bool ccheckuserinput(const QString& text);

}  // namespace urllist
