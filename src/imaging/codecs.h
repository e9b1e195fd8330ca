#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

// Reading and writing picture files. Every picture read comes back as 24-bit RGB
// (QImage::Format_RGB888); a picture that cannot be read raises PictureError with a message
// that says what is wrong.
namespace imaging {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PictureFormat { Unknown, Bmp, Jpeg, Gif, Png };

// By the file name's extension, without regard to case.
PictureFormat formatOf(const QString& path);

QImage readBmp(const QByteArray& data);  // 1, 4, 8, 16, 24 and 32 bits per pixel
QImage readJpeg(const QByteArray& data);
QImage readPng(const QByteArray& data);  // transparency is laid over white
QImage readGif(const QByteArray& data);  // the first frame, over white

QByteArray writeBmp(const QImage& image);  // 24 bits per pixel
QByteArray writeJpeg(const QImage& image, int quality);
QByteArray writePng(const QImage& image);

// Reads a picture file by its extension. Errors name the file.
QImage readPicture(const QString& path);

// Writes a picture by the extension of path (.jpg/.jpeg, .png, .bmp). The file appears
// whole or not at all.
void writePicture(const QString& path, const QImage& image, int jpegQuality);

// Replaces a file's bytes atomically. Throws PictureError naming the file.
void writeFileAtomic(const QString& path, const QByteArray& bytes);

}  // namespace imaging
