#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Plain text files as every program of the suite reads and writes them: bytes decoded as UTF-8
// when they are valid UTF-8 (a leading byte-order mark dropped), else as Windows-1252; written
// as UTF-8 without byte-order mark; whole-file rewrites are atomic.
namespace textfiles {

// A file that cannot be opened, created or written. Its message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes file bytes: UTF-8 when valid (BOM dropped), otherwise Windows-1252.
QString decode(const QByteArray& bytes);

// Joins the lines of a text again with CR LF after every line, the last one included; a line
// ends at CR, LF or CR LF. An empty text stays empty.
QString normalizeLineEnds(const QString& text);

// Reads a whole file, decoded. Throws FileError when it cannot be read.
QString readText(const QString& path);

// Replaces a file's content atomically (temporary file, then rename): when writing fails the
// old file stays intact. Throws FileError.
void writeTextAtomic(const QString& path, const QString& text);

// Appends to a file (created if missing). Throws FileError.
void appendText(const QString& path, const QString& text);

}  // namespace textfiles
