// JPEG through libjpeg(-turbo), PNG through libpng, GIF through giflib, and the file-level
// entry points.
#include "codecs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace imaging {
namespace {

// The same 2^28-pixel cap as the BMP reader, applied to every other decoder through allocate.
constexpr qint64 kMaxPixels = qint64(1) << 28;

// Every decoder gets a white canvas, so GIF areas outside the frame and transparent GIF pixels
// stay white.
QImage allocate(qint64 width, qint64 height) {
    if (width < 1 || height < 1 || width * height > kMaxPixels)
        throw PictureError("picture with an invalid size");
    QImage image(int(width), int(height), QImage::Format_RGB888);
    if (image.isNull()) throw PictureError("not enough memory for the picture");
    image.fill(Qt::white);
    return image;
}

// libjpeg reports errors through a callback that must not return; it jumps back to the
// reading or writing function, which then throws. A warning (a truncated or damaged stream
// that libjpeg would paper over with grey) is an error too.
struct JpegError {
    // Must stay the first member: jpegFail casts the err pointer libjpeg holds back to the
    // enclosing JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void jpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings; zero and above are trace messages and are ignored.
    if (level < 0) jpegFail(info);
}

void installJpegErrors(JpegError& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegMessage;
    error.message[0] = '\0';
}

// Reads into image, which the caller owns so that nothing is left half-built after a jump.
bool decodeJpeg(const QByteArray& data, QImage& image, JpegError& error) {
    jpeg_decompress_struct info;
    info.err = &error.manager;
    std::vector<unsigned char> cmykRow;  // declared before the jump target: nothing to unwind
    // setjmp returns nonzero only when jpegFail jumps back; the decompressor is destroyed so
    // libjpeg releases its memory.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK are fetched as four-channel CMYK and converted below; every other stream is
    // asked for three-byte RGB, matching the RGB888 rows.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    try {
        // The output size is known only after jpeg_start_decompress. An allocation failure is a
        // C++ exception, not a jump, so the decompressor is destroyed before rethrowing.
        image = allocate(info.output_width, info.output_height);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    cmykRow.resize(cmyk ? size_t(info.output_width) * 4 : 0);
    while (info.output_scanline < info.output_height) {
        unsigned char* row = image.scanLine(int(info.output_scanline));
        // RGB lines decode straight into the picture row; CMYK lines go through the four-byte
        // staging row.
        JSAMPROW target = cmyk ? cmykRow.data() : row;
        jpeg_read_scanlines(&info, &target, 1);
        // Adobe writes CMYK inverted: each channel is (255 - ink).
        for (size_t x = 0; cmyk && x < info.output_width; ++x) {
            const unsigned k = cmykRow[4 * x + 3];
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<unsigned char>(cmykRow[4 * x + c] * k / 255);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool encodeJpeg(const QImage& image, int quality, QByteArray& out, JpegError& error) {
    jpeg_compress_struct info;
    info.err = &error.manager;
    // jpeg_mem_dest allocates the output with malloc; starting at null makes std::free harmless if
    // a jump comes before any output.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is non-const; the compressor only reads these rows.
        JSAMPROW row = const_cast<unsigned char*>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is freed below.
    out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

// giflib reads through a callback; this one serves a byte array.
struct GifSource {
    const QByteArray* data;
    qsizetype at;
};

// Near the end of the data it returns fewer bytes than asked for.
int gifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, source->data->size() - source->at);
    std::memcpy(out, source->data->constData() + source->at, size_t(n));
    source->at += n;
    return int(n);
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    // GifErrorString gives null for codes it does not know.
    return text ? QString::fromLatin1(text) : QStringLiteral("damaged GIF file");
}

[[noreturn]] void gifFail(const GifFileType* gif) {
    throw PictureError(gifError(gif->Error).toStdString());
}

// unique_ptr deleter, so the decoder handle is closed on every return and throw in readGif.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Skips to the first image descriptor; returns the transparent colour index of its graphic
// control block, or -1.
int seekFirstGifImage(GifFileType* gif) {
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    // Loops record by record until an image descriptor appears; records other than extensions are
    // passed over.
    while (record != IMAGE_DESC_RECORD_TYPE) {
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) gifFail(gif);
        if (record == TERMINATE_RECORD_TYPE) throw PictureError("GIF file without a picture");
        if (record != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) gifFail(gif);
        // In a graphic control block, block[0] is its length, bit 0 of block[1] is the
        // transparency flag and block[4] the transparent index; the length test keeps block[4] in
        // range.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1))
            transparent = block[4];
        // The remaining sub-blocks must be read through until giflib returns null before the next
        // record type can be read.
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) gifFail(gif);
    }
    if (DGifGetImageDesc(gif) == GIF_ERROR) gifFail(gif);
    return transparent;
}

// The frame's lines in file order; interlaced frames store rows 0, 8, ..., 4, ..., 2, ..., 1, ...
std::vector<int> gifRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    // Example: height 10 gives rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    constexpr int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

}  // namespace

PictureFormat formatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "bmp") return PictureFormat::Bmp;
    if (ext == "jpg" || ext == "jpeg") return PictureFormat::Jpeg;
    if (ext == "gif") return PictureFormat::Gif;
    if (ext == "png") return PictureFormat::Png;
    return PictureFormat::Unknown;
}

QImage readGif(const QByteArray& data) {
    GifSource source{&data, 0};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, gifRead, &error));
    if (!gif) throw PictureError(gifError(error).toStdString());
    const int transparent = seekFirstGifImage(gif.get());
    const GifImageDesc& frame = gif->Image;
    // The frame's local colour map takes precedence over the global one.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map) throw PictureError("GIF file without colours");
    // The canvas covers both the logical screen and the frame's extent.
    QImage image = allocate(std::max(gif->SWidth, frame.Left + frame.Width),
                            std::max(gif->SHeight, frame.Top + frame.Height));
    if (frame.Left < 0 || frame.Top < 0 || frame.Width < 1 || frame.Height < 1)
        throw PictureError("GIF frame with an invalid size");
    std::vector<GifPixelType> line(size_t(frame.Width));
    for (const int y : gifRowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) gifFail(gif.get());
        // The frame's left offset is 3 bytes per pixel into the row.
        uchar* out = image.scanLine(frame.Top + y) + 3 * frame.Left;
        for (int x = 0; x < frame.Width; ++x, out += 3) {
            // GifPixelType values are 0..255, so a transparent value of -1 never matches; skipped
            // pixels keep allocate's white.
            if (line[size_t(x)] == transparent) continue;
            const GifColorType colour = line[size_t(x)] < map->ColorCount
                                            ? map->Colors[line[size_t(x)]]
                                            : GifColorType{0, 0, 0};
            out[0] = colour.Red, out[1] = colour.Green, out[2] = colour.Blue;
        }
    }
    return image;
}

QImage readJpeg(const QByteArray& data) {
    JpegError error;
    installJpegErrors(error);
    QImage image;
    // The JpegError lives in this frame, so its message is still valid when the exception is
    // built.
    if (!decodeJpeg(data, image, error))
        throw PictureError(std::string("damaged JPEG file (") + error.message + ")");
    return image;
}

QByteArray writeJpeg(const QImage& source, int quality) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    JpegError error;
    installJpegErrors(error);
    QByteArray out;
    if (!encodeJpeg(image, quality, out, error))
        throw PictureError(std::string("cannot write JPEG (") + error.message + ")");
    return out;
}

QImage readPng(const QByteArray& data) {
    png_image png;
    // The simplified libpng API requires a zeroed png_image with its version set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        throw PictureError(std::string("damaged PNG file (") + png.message + ")");
    // Set after the header read so libpng converts any PNG to 8-bit RGB while reading.
    png.format = PNG_FORMAT_RGB;
    QImage image;
    try {
        image = allocate(png.width, png.height);
    } catch (...) {
        png_image_free(&png);
        throw;
    }
    const png_color white{255, 255, 255};
    // Alpha is composited over the white background; the row stride is the image's own, padding
    // included.
    if (!png_image_finish_read(&png, &white, image.bits(), image.bytesPerLine(), nullptr))
        throw PictureError(std::string("damaged PNG file (") + png.message + ")");
    return image;
}

QByteArray writePng(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call only measures the encoded size; the second writes into a buffer of that size
    // and reports the bytes used, which truncate keeps.
    if (!png_image_write_get_memory_size(png, size, 0, image.constBits(), image.bytesPerLine(),
                                         nullptr))
        throw PictureError(std::string("cannot write PNG (") + png.message + ")");
    QByteArray out(qsizetype(size), '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.constBits(),
                                   image.bytesPerLine(), nullptr))
        throw PictureError(std::string("cannot write PNG (") + png.message + ")");
    out.truncate(qsizetype(size));
    return out;
}

QImage readPicture(const QString& path) {
    const PictureFormat format = formatOf(path);
    if (format == PictureFormat::Unknown)
        throw PictureError(QStringLiteral("%1: unknown picture format").arg(path).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    // The whole file is read into memory, since every decoder works on a byte array.
    const QByteArray data = file.readAll();
    try {
        switch (format) {
            case PictureFormat::Bmp:
                return readBmp(data);
            case PictureFormat::Jpeg:
                return readJpeg(data);
            case PictureFormat::Gif:
                return readGif(data);
            case PictureFormat::Png:
                return readPng(data);
            case PictureFormat::Unknown:
                break;
        }
    } catch (const PictureError& error) {
        // Decoder messages gain the path in front, e.g. "photo.bmp: truncated BMP file".
        throw PictureError(
            QStringLiteral("%1: %2").arg(path, QString::fromStdString(error.what())).toStdString());
    }
    return {};
}

void writeFileAtomic(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit; without a
    // commit the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw PictureError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

void writePicture(const QString& path, const QImage& image, int jpegQuality) {
    switch (formatOf(path)) {
        case PictureFormat::Jpeg:
            return writeFileAtomic(path, writeJpeg(image, jpegQuality));
        case PictureFormat::Png:
            return writeFileAtomic(path, writePng(image));
        case PictureFormat::Bmp:
            return writeFileAtomic(path, writeBmp(image));
        // GIF files can be read but not written.
        case PictureFormat::Gif:
        case PictureFormat::Unknown:
            break;
    }
    throw PictureError(
        QStringLiteral("%1: cannot write this picture format (use .jpg, .png or .bmp)")
            .arg(path)
            .toStdString());
}

}  // namespace imaging
