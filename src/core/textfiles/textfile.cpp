/*
 * Reads, decodes, encodes and writes whole text files. Reading goes through readDecoded, which
 * loads every byte and hands them to decodeDetect. Writing encodes with encode and commits through
 * QSaveFile, while appendText adds UTF-8 bytes to the end of a file. The Windows-1252 codec rests
 * on one 32-entry table for bytes 0x80..0x9F: decoding looks a byte up in it, encoding searches it
 * linearly, and every other byte maps to the code point of the same value. Every failure reaches
 * the caller as FileError through fail.
 */
#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace textfiles {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code page leaves
// undefined map to the same code point, as the Windows converter does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte yields exactly one UTF-16 unit, so the text is sized to the byte count up front and
// filled through a raw pointer.
QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

// The Windows-1252 bytes of a text, or nothing when a character has none.
std::optional<QByteArray> encodeWindows1252(const QString& text) {
    // Every accepted character yields one byte, so the output is sized to the text length; a
    // surrogate half, or any code point above 0xFF missing from the table, ends the encoding with
    // nullopt.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            *out++ = char(u);
            continue;
        }
        auto it = std::find(kHighControls.begin(), kHighControls.end(), u);
        if (it == kHighControls.end()) return std::nullopt;
        *out++ = char(0x80 + (it - kHighControls.begin()));
    }
    return bytes;
}

[[noreturn]] void fail(const QString& verb, const QString& path, const QString& reason) {
    throw FileError(QString("Cannot %1 file \"%2\": %3").arg(verb, path, reason).toStdString());
}

}  // namespace

DecodedText decodeDetect(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    // Stateless decoding of the whole view: any invalid sequence sets hasError, and the fallback
    // then decodes the original bytes as Windows-1252, which cannot fail because every byte has a
    // character.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return {text, Encoding::Utf8};
    return {decodeWindows1252(bytes), Encoding::Windows1252};
}

QString decode(const QByteArray& bytes) {
    return decodeDetect(bytes).text;
}

QByteArray encode(const QString& text, Encoding encoding) {
    if (encoding == Encoding::Windows1252) {
        // Windows-1252 is tried first; when any character has no byte, the whole text is written
        // as UTF-8, not just that character.
        if (auto bytes = encodeWindows1252(text)) return *bytes;
    }
    return text.toUtf8();
}

// Example: a, CR, LF, LF, b becomes a CR LF CR LF b CR LF, since the CR LF pair counts as one end,
// the lone LF as a second, and the unterminated last line gets one; atLineStart starts true, so an
// empty text gets none.
QString normalizeLineEnds(const QString& text) {
    QString out;
    // The reserve allows about one extra character per 32 for lone CR or LF ends growing to CR LF,
    // plus room for the final pair.
    out.reserve(text.size() + text.size() / 32 + 2);
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    bool atLineStart = true;
    while (p < end) {
        QChar c = *p++;
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && p < end && *p == u'\n') ++p;
            out += u"\r\n";
            atLineStart = true;
        } else {
            out += c;
            atLineStart = false;
        }
    }
    if (!atLineStart) out += u"\r\n";
    return out;
}

DecodedText readDecoded(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("open", path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so the device error is checked afterwards; a partial read
    // throws instead of being decoded.
    if (file.error() != QFileDevice::NoError) fail("read", path, file.errorString());
    return decodeDetect(bytes);
}

QString readText(const QString& path) {
    return readDecoded(path).text;
}

void writeTextAtomic(const QString& path, const QString& text, Encoding encoding) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail("create", path, file.errorString());
    QByteArray bytes = encode(text, encoding);
    // The || short-circuits: after a short write commit is never called, and QSaveFile discards
    // its temporary file on destruction, so the old file stays untouched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        fail("write", path, file.errorString());
}

void appendText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        fail("open", path, file.errorString());
    // Always UTF-8, whatever encoding the existing file uses.
    QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) fail("write", path, file.errorString());
}

}  // namespace textfiles
