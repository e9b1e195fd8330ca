// Windows bitmap files: BITMAPFILEHEADER, then a BITMAPCOREHEADER (12 bytes) or a
// BITMAPINFOHEADER and its later versions (40 to 124 bytes), an optional palette and the
// rows, bottom-up unless the height is negative, each padded to 4 bytes.
#include <QtEndian>
#include <bit>
#include <cstring>

#include "codecs.h"

namespace imaging {
namespace {

constexpr int kFileHeaderSize = 14;
// 2^28 = 268,435,456 pixels at most, which is 768 MiB as 24-bit RGB; the cap also keeps width,
// height and row arithmetic far from int overflow.
constexpr qint64 kMaxPixels = qint64(1) << 28;

// No bounds check here: parseHeader and readBmp test the data length before each read.
quint16 u16(const QByteArray& d, qsizetype at) {
    return qFromLittleEndian<quint16>(d.constData() + at);
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return qFromLittleEndian<quint32>(d.constData() + at);
}

// paletteAt starts as an offset past the info header (12 when bit-field masks follow a 40-byte
// header) and parseHeader turns it into an absolute file offset.
struct Header {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bits = 0;
    quint32 compression = 0;
    quint32 paletteEntries = 0;
    int paletteEntrySize = 4;
    quint32 masks[3] = {0, 0, 0};
    qsizetype paletteAt = 0;
};

enum : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

Header parseHeader(const QByteArray& d) {
    // 26 bytes is the file header plus a 12-byte core header, enough for every read in the
    // infoSize == 12 branch (last field ends at byte 26).
    if (d.size() < kFileHeaderSize + 12 || d[0] != 'B' || d[1] != 'M')
        throw PictureError("not a BMP file");
    const quint32 infoSize = u32(d, kFileHeaderSize);
    Header h;
    if (infoSize == 12) {
        h.width = u16(d, 18);
        h.height = u16(d, 20);
        h.bits = u16(d, 24);
        h.paletteEntrySize = 3;
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (d.size() < kFileHeaderSize + qsizetype(infoSize))
            throw PictureError("truncated BMP header");
        // Read as signed so that a negative height can mark a top-down file; the 40-byte length
        // check covers every offset read here, up to byte 50.
        h.width = qint32(u32(d, 18));
        h.height = qint32(u32(d, 22));
        h.bits = u16(d, 28);
        h.compression = u32(d, 30);
        h.paletteEntries = u32(d, 46);
        if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
            const qsizetype at = kFileHeaderSize + 40;
            // With a larger header the three masks lie inside it and are already covered by the
            // length check above; with a plain 40-byte header they follow it and need their own
            // check.
            if (infoSize == 40 && d.size() < at + 12) throw PictureError("truncated BMP header");
            for (int i = 0; i < 3; ++i) h.masks[i] = u32(d, at + 4 * i);
            if (infoSize == 40) h.paletteAt = 12;  // the masks follow the header
        }
    } else {
        throw PictureError("unsupported BMP header");
    }
    h.paletteAt += kFileHeaderSize + infoSize;
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    // Both values come from 32-bit fields, so the product fits in qint64; for example 20000 x
    // 20000 = 400,000,000 exceeds the cap and is refused.
    if (h.width < 1 || h.height < 1 || h.width * h.height > kMaxPixels)
        throw PictureError("BMP file with an invalid size");
    if (h.compression == kRle8 || h.compression == kRle4)
        throw PictureError("compressed BMP files are not supported");
    if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields)
        throw PictureError("unsupported BMP compression");
    return h;
}

// One channel of a bit-field pixel, scaled to 0..255.
quint8 field(quint32 pixel, quint32 mask) {
    // A missing mask gives 0 for that channel. Example: mask 0x7C00 gives shift 10 and max 31; a
    // field of 16 becomes 16 * 255 / 31 = 131, and 31 becomes 255. The 64-bit product avoids
    // overflow for masks up to 32 bits wide.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const quint32 max = mask >> shift;
    return quint8(quint64((pixel & mask) >> shift) * 255u / max);
}

}  // namespace

QImage readBmp(const QByteArray& d) {
    const Header h = parseHeader(d);
    const int bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError("unsupported BMP pixel depth");

    QList<QRgb> palette;
    if (bits <= 8) {
        // A palette count of zero means the full 2^bits entries, e.g. 256 for 8 bits.
        const quint32 count = h.paletteEntries ? h.paletteEntries : (1u << bits);
        if (count > 256 || h.paletteAt + qsizetype(count) * h.paletteEntrySize > d.size())
            throw PictureError("truncated BMP palette");
        for (quint32 i = 0; i < count; ++i) {
            const char* e = d.constData() + h.paletteAt + i * h.paletteEntrySize;
            // Palette entries are stored blue, green, red, with a fourth unused byte except in
            // core headers.
            palette.append(qRgb(quint8(e[2]), quint8(e[1]), quint8(e[0])));
        }
    }
    quint32 masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
    // Uncompressed 16-bit pixels are 5-5-5 and uncompressed 32-bit pixels are 8-8-8 with the top
    // byte ignored.
    if (h.compression == kRgb && bits == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (h.compression == kRgb && bits == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;

    // Rows are padded to 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16 bytes.
    const qint64 rowBytes = (h.width * bits + 31) / 32 * 4;
    const qint64 pixelsAt = u32(d, 10);
    // The whole pixel block, every padded row, must lie inside the data before any row is read.
    if (pixelsAt < kFileHeaderSize || pixelsAt + rowBytes * h.height > d.size())
        throw PictureError("truncated BMP file");

    QImage image(int(h.width), int(h.height), QImage::Format_RGB888);
    if (image.isNull()) throw PictureError("not enough memory for the picture");
    for (int y = 0; y < h.height; ++y) {
        // Bottom-up files store the last picture row first.
        const int fileRow = h.topDown ? y : int(h.height) - 1 - y;
        const auto* in =
            reinterpret_cast<const quint8*>(d.constData() + pixelsAt + fileRow * rowBytes);
        quint8* out = image.scanLine(y);
        for (int x = 0; x < h.width; ++x, out += 3) {
            if (bits == 24) {
                out[0] = in[3 * x + 2], out[1] = in[3 * x + 1], out[2] = in[3 * x];
                continue;
            }
            if (bits == 16 || bits == 32) {
                const quint32 pixel = bits == 16 ? qFromLittleEndian<quint16>(in + 2 * x)
                                                 : qFromLittleEndian<quint32>(in + 4 * x);
                out[0] = field(pixel, masks[0]), out[1] = field(pixel, masks[1]);
                out[2] = field(pixel, masks[2]);
                continue;
            }
            const int perByte = 8 / bits;
            // Sub-byte pixels fill each byte from the high bits. Example: 4 bits, x = 3 gives
            // perByte 2, shift 8 - 4 * 2 = 0, so the low nibble of byte 1.
            const int shift = 8 - bits * (x % perByte + 1);
            const int index = (in[x / perByte] >> shift) & ((1 << bits) - 1);
            // An index past the palette gives black.
            const QRgb colour = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
            out[0] = quint8(qRed(colour)), out[1] = quint8(qGreen(colour)),
            out[2] = quint8(qBlue(colour));
        }
    }
    return image;
}

QByteArray writeBmp(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    // Example: width 5 gives 15 bytes of pixels padded to 16.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(image.height());
    // A 40-byte info header and no palette, so pixels start at byte 54.
    const quint32 pixelsAt = kFileHeaderSize + 40;
    QByteArray d(qsizetype(pixelsAt + pixelBytes), '\0');
    char* p = d.data();
    p[0] = 'B', p[1] = 'M';
    // The file-size field; compression at byte 30 stays 0 (uncompressed) because the buffer starts
    // zero-filled.
    qToLittleEndian<quint32>(pixelsAt + pixelBytes, p + 2);
    qToLittleEndian<quint32>(pixelsAt, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(image.width(), p + 18);
    // A positive height declares bottom-up rows, which is why the loop below writes picture row y
    // to file row height - 1 - y.
    qToLittleEndian<qint32>(image.height(), p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(24, p + 28);
    qToLittleEndian<quint32>(pixelBytes, p + 34);
    qToLittleEndian<qint32>(2835, p + 38);  // 72 dots per inch
    qToLittleEndian<qint32>(2835, p + 42);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = image.constScanLine(y);
        char* out = p + pixelsAt + qsizetype(image.height() - 1 - y) * rowBytes;
        for (int x = 0; x < image.width(); ++x) {
            // File pixels are stored blue, green, red.
            out[3 * x] = char(in[3 * x + 2]);
            out[3 * x + 1] = char(in[3 * x + 1]);
            out[3 * x + 2] = char(in[3 * x]);
        }
    }
    return d;
}

}  // namespace imaging
