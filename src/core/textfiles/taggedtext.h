#pragma once

#include <QString>

// Tagged text files: values between "<key>" and "</key>" (angle style) or "[key]" and "[/key]"
// (bracket style), looked up in the raw text of a whole file and updated by rewriting it.
namespace textfiles {

enum class ReadMode {
    IfPresent,  // a missing file reads as an empty text
    OrFail,     // a missing file throws FileError
};

// The whole file with every line end made CR LF (a non-empty text always ends in CR LF).
QString LoadFile(const QString& path, ReadMode mode);

// The value of the first angle-style entry of key, or empty. A key "outer|inner" that has no
// direct entry is looked up as inner inside the value of outer (one level only).
QString getfromstrxml(const QString& text, const QString& key);

// The value of the first bracket-style entry of key, or empty.
QString getfromstrpar(const QString& text, const QString& key);

// Which angle-style update: the common one refuses an empty key, fails on a missing file and
// skips rewriting an unchanged value; the key-list editor's one creates a missing file.
enum class XmlUpdate { Common, KeyListEditor };

// Replaces (every identical copy of) the first angle-style entry of key by key=value, or
// appends it when add_if_missing. True when the file was rewritten. Throws FileError.
bool updatexmlconfigfilefromxmlentry(const QString& path, const QString& key, bool add_if_missing,
                                     const QString& value, XmlUpdate variant = XmlUpdate::Common);

// The bracket-style update; a missing file returns false and creates nothing.
bool updatexmlconfigfilefromparentry(const QString& path, const QString& key, bool add_if_missing,
                                     const QString& value);

}  // namespace textfiles
