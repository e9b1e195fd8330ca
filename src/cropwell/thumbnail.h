#pragma once

#include <QImage>
#include <QString>

#include "selection.h"

// The steps from a picture to a thumbnail file, shared by the window and the command line.
namespace cropwell {

// The selected pixels, both edges included; the whole picture when there is no selection.
QImage cutPicture(const QImage& source, const imaging::SelectionRect& selection);

// The cut resampled to width x height with Lanczos3. Throws imaging::ResampleError.
QImage makeThumbnail(const QImage& cut, int width, int height);

}  // namespace cropwell
