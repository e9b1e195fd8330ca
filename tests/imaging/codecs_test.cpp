/*
 * Tests the picture codecs (BMP, JPEG, PNG and GIF) and the extension-based readPicture,
 * writePicture and formatOf. Good input comes either from the library's own writers applied to a
 * synthetic gradient or from files assembled outside them: bmpFile byte by byte, pngOf through
 * libpng's simplified API, and twoFrameGif through giflib. These give the readers layouts the
 * writers do not produce here. Damaged input is made by cutting or overwriting bytes of a good
 * file, and each listed case must raise PictureError rather than return an image.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <png.h>

#include "codecs.h"

namespace {

using imaging::PictureError;

// Each channel follows a different rule, so swapped channels or flipped rows change the picture;
// with w = 5, x = 4 red is 4 * 255 / 5 = 204, and blue wraps at 256.
QImage gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
    return image;
}

// A BMP file built by hand: BITMAPINFOHEADER, palette, rows as given (already padded).
QByteArray bmpFile(int width, int height, int bits, const QList<QRgb>& palette,
                   const QByteArray& rows, quint32 compression = 0, const QByteArray& masks = {}) {
    // The image size, resolution and important-colour fields are left at zero in every file built
    // here.
    QByteArray info(40, '\0');
    qToLittleEndian<quint32>(40, info.data());
    qToLittleEndian<qint32>(width, info.data() + 4);
    qToLittleEndian<qint32>(height, info.data() + 8);
    qToLittleEndian<quint16>(1, info.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), info.data() + 14);
    qToLittleEndian<quint32>(compression, info.data() + 16);
    qToLittleEndian<quint32>(quint32(palette.size()), info.data() + 32);
    QByteArray colours;
    for (QRgb c : palette) {
        const char entry[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        colours += QByteArray(entry, 4);
    }
    // Pixels start after the 14-byte file header, the info header, the optional bit-field masks
    // and the palette; the masks sit right after the info header, where compression 3 reads them.
    const quint32 offset = quint32(14 + info.size() + masks.size() + colours.size());
    QByteArray head(14, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(offset + quint32(rows.size()), head.data() + 2);
    qToLittleEndian<quint32>(offset, head.data() + 10);
    return head + info + masks + colours + rows;
}

TEST(Bmp, TwentyFourBitRoundTripKeepsEveryPixel) {
    for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(7, 4)}) {  // row padding 1..3 bytes
        const QImage image = gradient(size.width(), size.height());
        const QByteArray file = imaging::writeBmp(image);
        // The header is 14 + 40 = 54 bytes and each row is padded to a multiple of 4; for 5 x 3,
        // 15-byte rows pad to 16, giving 54 + 16 * 3 = 102.
        EXPECT_EQ(file.size(), 54 + (size.width() * 3 + 3) / 4 * 4 * size.height());
        EXPECT_EQ(imaging::readBmp(file), image);
    }
}

TEST(Bmp, ReadsPaletteDepthsBottomUpAndTopDown) {
    const QList<QRgb> two = {qRgb(0, 0, 0), qRgb(255, 10, 20)};
    // 1 bit: 3 pixels, rows bottom-up: the file's first row is the picture's last.
    const QByteArray oneBit = bmpFile(3, 2, 1, two,
                                      QByteArray::fromHex("a0000000"
                                                          "40000000"));
    // Most significant bit leftmost: the first file row 0xa0 gives 1, 0, 1 for the bottom row, and
    // 0x40 gives 0, 1, 0 for the top row.
    const QImage a = imaging::readBmp(oneBit);
    EXPECT_EQ(a.pixel(1, 0), qRgb(255, 10, 20));
    EXPECT_EQ(a.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(a.pixel(0, 1), qRgb(255, 10, 20));
    EXPECT_EQ(a.pixel(2, 1), qRgb(255, 10, 20));

    QList<QRgb> sixteen;
    for (int i = 0; i < 16; ++i) sixteen.append(qRgb(i * 16, 0, 255 - i));
    // High nibble first: 0x1f gives indices 1 and 15, and 0x20 gives 2, with its low nibble as
    // padding.
    const QImage b = imaging::readBmp(bmpFile(3, 1, 4, sixteen, QByteArray::fromHex("1f200000")));
    EXPECT_EQ(b.pixel(0, 0), sixteen[1]);
    EXPECT_EQ(b.pixel(1, 0), sixteen[15]);
    EXPECT_EQ(b.pixel(2, 0), sixteen[2]);

    QList<QRgb> grey;
    for (int i = 0; i < 256; ++i) grey.append(qRgb(i, i, i));
    // The negative height makes 0a 14 the top row (10, 20) and 1e 28 the bottom row (30, 40).
    const QImage c = imaging::readBmp(bmpFile(2, -2, 8, grey,
                                              QByteArray::fromHex("0a140000"
                                                                  "1e280000")));
    EXPECT_EQ(c.pixel(0, 0), qRgb(10, 10, 10));  // top-down: first row on top
    EXPECT_EQ(c.pixel(1, 1), qRgb(40, 40, 40));
}

TEST(Bmp, ReadsThirtyTwoAndSixteenBitPixels) {
    const QImage a = imaging::readBmp(bmpFile(2, 1, 32, {},
                                              QByteArray::fromHex("030201ff"
                                                                  "0a141eff")));
    EXPECT_EQ(a.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(a.pixel(1, 0), qRgb(30, 20, 10));
    // 16 bits, 5-5-5: pure red and pure blue.
    const QImage b = imaging::readBmp(bmpFile(2, 1, 16, {}, QByteArray::fromHex("007c1f00")));
    EXPECT_EQ(b.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(1, 0), qRgb(0, 0, 255));
    // 32 bits with bit fields in another order.
    QByteArray masks(12, '\0');
    // The masks put red in the lowest byte and blue in the third, so the little-endian pixel
    // 0x00030201 decodes to red 1, green 2, blue 3.
    qToLittleEndian<quint32>(0x000000FF, masks.data());
    qToLittleEndian<quint32>(0x0000FF00, masks.data() + 4);
    qToLittleEndian<quint32>(0x00FF0000, masks.data() + 8);
    const QImage c =
        imaging::readBmp(bmpFile(1, 1, 32, {}, QByteArray::fromHex("01020300"), 3, masks));
    EXPECT_EQ(c.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(Bmp, RefusesDamagedFiles) {
    const QByteArray good = imaging::writeBmp(gradient(8, 8));
    // The cases are an unknown signature, a cut header, cut pixels, RLE compression, zero width,
    // and a huge size with no pixels behind it.
    const QByteArray cases[] = {
        QByteArray("not a picture at all, just some text"),
        good.left(30),                                  // header cut
        good.left(good.size() - 10),                    // pixels cut
        bmpFile(2, 1, 8, {}, QByteArray(4, '\0'), 1),   // RLE
        bmpFile(0, 1, 24, {}, QByteArray()),            // no columns
        bmpFile(100000, 100000, 24, {}, QByteArray()),  // absurd size
    };
    for (const QByteArray& file : cases) EXPECT_THROW(imaging::readBmp(file), PictureError);
}

TEST(Jpeg, RoundTripIsCloseAndQualityChangesTheFile) {
    const QImage image = gradient(64, 48);
    const QByteArray high = imaging::writeJpeg(image, 95);
    const QByteArray low = imaging::writeJpeg(image, 10);
    EXPECT_LT(low.size(), high.size());
    const QImage back = imaging::readJpeg(high);
    ASSERT_EQ(back.size(), image.size());
    // Only green is compared, with at most 11 per sample allowed at quality 95.
    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            worst = std::max(worst, std::abs(qGreen(back.pixel(x, y)) - qGreen(image.pixel(x, y))));
    EXPECT_LT(worst, 12);
    // The same picture and quality must encode to identical bytes.
    EXPECT_EQ(imaging::writeJpeg(image, 44), imaging::writeJpeg(image, 44));
}

TEST(Jpeg, RefusesTruncatedAndCorruptStreams) {
    const QByteArray file = imaging::writeJpeg(gradient(64, 48), 90);
    EXPECT_THROW(imaging::readJpeg(file.left(file.size() / 2)), PictureError);
    EXPECT_THROW(imaging::readJpeg(QByteArray("GIF89a")), PictureError);
    // An end-of-image marker in the middle of the compressed data.
    QByteArray damaged = file;
    // The reader must throw rather than return the part decoded before these two bytes.
    damaged[file.size() * 3 / 4] = char(0xFF);
    damaged[file.size() * 3 / 4 + 1] = char(0xD9);
    EXPECT_THROW(imaging::readJpeg(damaged), PictureError);
}

// Encodes RGBA through libpng's simplified API so the reader gets an alpha channel; the first call
// measures the buffer, the second fills it, and the result is cut to the bytes written.
QByteArray pngOf(const std::vector<unsigned char>& rgba, int w, int h) {
    png_image png;
    // The simplified API wants the struct zeroed with only version, size and format set; stride 0
    // means rows of exactly w * 4 bytes.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(w);
    png.height = png_uint_32(h);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(png, size, 0, rgba.data(), 0, nullptr);
    QByteArray out(qsizetype(size), '\0');
    png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr);
    return out.left(qsizetype(size));
}

TEST(Png, RoundTripIsExactAndTransparencyBecomesWhite) {
    const QImage image = gradient(13, 7);
    EXPECT_EQ(imaging::readPng(imaging::writePng(image)), image);
    // The second pixel is fully transparent black and must read as white.
    const QImage alpha = imaging::readPng(pngOf({10, 20, 30, 255, 0, 0, 0, 0}, 2, 1));
    EXPECT_EQ(alpha.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(alpha.pixel(1, 0), qRgb(255, 255, 255));
}

TEST(Png, RefusesTruncatedAndCorruptFiles) {
    const QByteArray file = imaging::writePng(gradient(40, 40));
    EXPECT_THROW(imaging::readPng(file.left(file.size() - 20)), PictureError);
    QByteArray damaged = file;
    // Flipping bits mid-file corrupts chunk data; a signature-only "BM" is not PNG at all.
    damaged[file.size() / 2] = char(damaged[file.size() / 2] ^ 0x55);
    EXPECT_THROW(imaging::readPng(damaged), PictureError);
    EXPECT_THROW(imaging::readPng(QByteArray("BM")), PictureError);
}

// A GIF of two frames written with giflib: the first 4 x 3 frame at (1, 1) on a 6 x 5 screen,
// interlaced, with colour 3 transparent; the second frame must be ignored.
QByteArray twoFrameGif(const QString& path) {
    int error = 0;
    // false lets giflib replace an existing file; error receives its code on failure.
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {9, 9, 9}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // GIF89a is needed for the graphics control extension that carries the transparent index.
    EGifSetGifVersion(gif, true);
    // Background index 0 is black, yet the reader is expected to paint uncovered screen pixels
    // white.
    EGifPutScreenDesc(gif, 6, 5, 2, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 3;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 1, 1, 4, 3, true, nullptr);
    // Interlaced order of 3 rows: 0, 2, 1.
    GifPixelType rows[3][4] = {{1, 1, 1, 1}, {2, 2, 3, 2}, {1, 2, 1, 2}};
    // For three rows the interlace passes yield row 0, nothing, row 2, then row 1.
    for (int y : {0, 2, 1}) EGifPutLine(gif, rows[y], 4);
    // This frame is blue over the whole screen, so reading it would make every pixel blue.
    EGifPutImageDesc(gif, 0, 0, 6, 5, false, nullptr);
    GifPixelType full[6] = {2, 2, 2, 2, 2, 2};
    for (int y = 0; y < 5; ++y) EGifPutLine(gif, full, 6);
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(Gif, ReadsTheFirstFrameOnlyOverWhite) {
    QTemporaryDir dir;
    const QByteArray file = twoFrameGif(dir.filePath("a.gif"));
    const QImage image = imaging::readGif(file);
    ASSERT_EQ(image.size(), QSize(6, 5));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));  // outside the frame
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 2), qRgb(0, 0, 255));      // interlaced row 1
    EXPECT_EQ(image.pixel(3, 2), qRgb(255, 255, 255));  // transparent
    EXPECT_EQ(image.pixel(2, 3), qRgb(0, 0, 255));      // row 2
    EXPECT_EQ(image.pixel(5, 4), qRgb(255, 255, 255));
    // Thirty bytes keep the header but cut the image data.
    EXPECT_THROW(imaging::readGif(file.left(30)), PictureError);
    EXPECT_THROW(imaging::readGif(QByteArray("PNG")), PictureError);
}

TEST(PictureFiles, ReadByExtensionAndWriteWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QImage image = gradient(10, 6);
    // The extension picks the writer, case-insensitively, and quality matters only for JPEG.
    imaging::writePicture(dir.filePath("a.BMP"), image, 90);
    imaging::writePicture(dir.filePath("a.png"), image, 90);
    imaging::writePicture(dir.filePath("a.jpeg"), image, 90);
    EXPECT_EQ(imaging::readPicture(dir.filePath("a.BMP")), image);
    EXPECT_EQ(imaging::readPicture(dir.filePath("a.png")), image);
    EXPECT_EQ(imaging::readPicture(dir.filePath("a.jpeg")).size(), image.size());
    // GIF has a reader but no writer, and a missing directory fails the write; the refused GIF
    // leaves no file.
    EXPECT_THROW(imaging::writePicture(dir.filePath("a.gif"), image, 90), PictureError);
    EXPECT_THROW(imaging::writePicture(dir.filePath("none/a.png"), image, 90), PictureError);
    EXPECT_FALSE(QFile::exists(dir.filePath("a.gif")));
    try {
        imaging::readPicture(dir.filePath("missing.png"));
        FAIL();
    } catch (const PictureError& error) {
        EXPECT_TRUE(QString(error.what()).contains("missing.png"));
    }
    EXPECT_THROW(imaging::readPicture(dir.filePath("a.txt")), PictureError);
    // formatOf looks only at the extension, upper case included.
    EXPECT_EQ(imaging::formatOf("x/Y.JPG"), imaging::PictureFormat::Jpeg);
    EXPECT_EQ(imaging::formatOf("x/y.tiff"), imaging::PictureFormat::Unknown);
}

}  // namespace
