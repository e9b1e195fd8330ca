#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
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

enum class Encoding { Utf8, Windows1252 };

struct DecodedText {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// Decodes file bytes: UTF-8 when valid (BOM dropped), otherwise Windows-1252.
DecodedText decodeDetect(const QByteArray& bytes);
QString decode(const QByteArray& bytes);

// Encodes a text; Windows-1252 falls back to UTF-8 when a character has no Windows-1252 byte.
QByteArray encode(const QString& text, Encoding encoding = Encoding::Utf8);

// Joins the lines of a text again with CR LF after every line, the last one included; a line
// ends at CR, LF or CR LF. An empty text stays empty.
QString normalizeLineEnds(const QString& text);

// Reads a whole file, decoded. Throws FileError when it cannot be read.
QString readText(const QString& path);
DecodedText readDecoded(const QString& path);

// Replaces a file's content atomically (temporary file, then rename): when writing fails the
// old file stays intact. A file read as Windows-1252 may be written back as such, so that an
// update leaves every byte it did not change. Throws FileError.
void writeTextAtomic(const QString& path, const QString& text, Encoding encoding = Encoding::Utf8);

// Appends to a file (created if missing). Throws FileError.
void appendText(const QString& path, const QString& text);

}  // namespace textfiles
