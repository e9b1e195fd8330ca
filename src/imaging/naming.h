#pragma once

#include <QString>
#include <optional>

// Names and numbers of the thumbnail maker: whole numbers as typed in its boxes, the JPEG
// quality, the output file names, and the reduced ratio of a target size.
namespace imaging {

constexpr int kDefaultJpegQuality = 90;

// A whole number as typed: an optional sign and decimal digits that fit an int.
std::optional<int> wholeNumber(const QString& text);

// The JPEG quality of the compression box: a whole number keeps its low 8 bits, clamped to
// 1..100 as the JPEG library does ("300" gives 44); anything else gives 90.
int jpegQuality(const QString& text);

// The file name part up to, not including, its first "."; empty when it has no ".".
QString extfilename(const QString& path);

// The directory part of a path ("" when it has none).
QString directoryOf(const QString& path);

// The output file of "Make" for the typed name: a full path is used as it is, a short name
// goes beside the source picture with ".jpg" appended; with withSize the two size texts are
// put in front of the file name. fallbackDir stands for the source's directory when no
// source path is known (a pasted picture).
QString outputName(const QString& typed, bool withSize, const QString& sourcePath,
                   const QString& width, const QString& height, const QString& fallbackDir);

// The JPEG file for an output name: itself when it ends in ".jpg", else with ".jpg" appended.
QString jpegPath(const QString& output);

// The file of one preset size: width, height and base name joined, ".jpg", in dir.
QString presetOutputName(const QString& dir, const QString& width, const QString& height,
                         const QString& base);

// The ratio width:height reduced by the smallest k for which k*width is a multiple of height
// or k*height a multiple of width: returns (h, v) = (width, height) / gcd. Both must be > 0.
struct Ratio {
    int h;
    int v;
};
Ratio reducedRatio(int width, int height);

}  // namespace imaging
