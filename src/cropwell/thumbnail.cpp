#include "thumbnail.h"

#include "resample.h"

namespace cropwell {

QImage cutPicture(const QImage& source, const imaging::SelectionRect& selection) {
    // The cut is the selection widened by one pixel on each side and copied one pixel in; a
    // missing coordinate (-1) stands for the picture's own edge.
    const imaging::SelectionRect s = selection.ordered();
    const int left = s.Left == -1 ? -1 : s.Left - 1;
    const int top = s.Top == -1 ? -1 : s.Top - 1;
    const int right = s.Right == -1 ? source.width() : s.Right + 1;
    const int bottom = s.Bottom == -1 ? source.height() : s.Bottom + 1;
    const int width = right - left - 1, height = bottom - top - 1;
    if (width < 1 || height < 1) return {};
    return source.copy(left + 1, top + 1, width, height);
}

QImage makeThumbnail(const QImage& cut, int width, int height) {
    return imaging::stretched(cut, width, height, imaging::lanczos3(), imaging::lanczos3().width);
}

}  // namespace cropwell
