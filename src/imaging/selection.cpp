/*
 * Tracks a rectangular or elliptic selection on a control of width_ x height_ pixels. Mouse events
 * set HitZone: zones 1 to 8 run clockwise from the top-left corner over corners and edges, and 9
 * is the inside. MoveResize changes the rectangle according to that zone and keeps it inside the
 * control. The outline is drawn by inverting pixels, and inverting twice restores them, so every
 * change hides the old outline before the rectangle moves and shows it again afterwards.
 */
#include "selection.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imaging {
namespace {

constexpr int kLargeOutline = 12;  // from this size on the outline is dotted

bool inBox(int X, int Y, int x1, int x2, int y1, int y2) {
    return x1 <= X && X <= x2 && y1 <= Y && Y <= y2;
}

QList<QPoint> rectanglePixels(const SelectionRect& r, bool dotted) {
    QList<QPoint> pixels;
    auto add = [&](int x, int y) {
        // A dotted outline keeps only the pixels where x + y is even, which gives a checkerboard
        // pattern.
        if (!dotted || (x + y) % 2 == 0) pixels.append({x, y});
    };
    for (int x = r.Left; x <= r.Right; ++x) add(x, r.Top);
    // A one-row rectangle does not add its row twice.
    if (r.Bottom != r.Top)
        for (int x = r.Left; x <= r.Right; ++x) add(x, r.Bottom);
    // The sides skip the corner pixels, which the top and bottom rows already hold.
    for (int y = r.Top + 1; y < r.Bottom; ++y) {
        add(r.Left, y);
        if (r.Right != r.Left) add(r.Right, y);
    }
    return pixels;
}

// The ellipse is sampled once per column and once per row, so steep parts have no gaps. The seen
// set keeps a pixel hit by both samplings from being inverted twice, which would erase it.
QList<QPoint> ellipsePixels(const SelectionRect& r, bool dotted) {
    const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
    const double rx = (r.Right - r.Left) / 2.0, ry = (r.Bottom - r.Top) / 2.0;
    QSet<QPair<int, int>> seen;
    QList<QPoint> pixels;
    auto add = [&](int x, int y) {
        if ((!dotted || (x + y) % 2 == 0) && !seen.contains({x, y})) {
            seen.insert({x, y});
            pixels.append({x, y});
        }
    };
    for (int x = r.Left; x <= r.Right; ++x) {
        // outlinePixels calls this only when both spans exceed 1, so rx and ry are never zero.
        const double u = (x - cx) / rx;
        // The max keeps rounding at the ends from taking the square root of a negative number.
        const double d = ry * std::sqrt(std::max(0.0, 1.0 - u * u));
        add(x, int(std::lround(cy - d)));
        add(x, int(std::lround(cy + d)));
    }
    for (int y = r.Top; y <= r.Bottom; ++y) {
        const double v = (y - cy) / ry;
        const double d = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        add(int(std::lround(cx - d)), y);
        add(int(std::lround(cx + d)), y);
    }
    return pixels;
}

}  // namespace

SelectionRect SelectionRect::ordered() const {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
            std::max(Top, Bottom)};
}
int SelectionRect::width() const {
    // Edges are inclusive: Left 2 and Right 5 give a width of 4.
    return std::abs(Right - Left) + 1;
}
int SelectionRect::height() const {
    return std::abs(Bottom - Top) + 1;
}

bool SelectionGeometry::HasSelection() const {
    // A negative coordinate means there is no selection.
    return Selection.Left >= 0 && Selection.Top >= 0 && Selection.Right >= 0 &&
           Selection.Bottom >= 0;
}

bool SelectionGeometry::IsMoving() const {
    return HasSelection() && HitZone > 8;
}

TSImageSelectionForm SelectionGeometry::SelectionForm() const {
    // An ellipse needs more than one pixel between the edges in both directions; otherwise a
    // rectangle is drawn.
    const bool spans = Selection.Right - Selection.Left > 1 && Selection.Bottom - Selection.Top > 1;
    return form_ == sfEllipse && spans ? sfEllipse : sfRectangle;
}

int SelectionGeometry::HitTest(int X, int Y) const {
    const int L = Selection.Left, T = Selection.Top, R = Selection.Right, B = Selection.Bottom;
    // A selection that cannot be resized treats everything within 2 pixels of its box as the move
    // zone, so it has no handles.
    if (SelectionType == stNotResizeable && inBox(X, Y, L - 2, R + 2, T - 2, B + 2)) return 9;
    // Corner zones are 5 x 5 squares around the corners, and edge zones begin 3 pixels in from
    // them. With L = 10 and T = 10, the point (12, 9) is zone 1 and (13, 9) is zone 2.
    if (inBox(X, Y, L - 2, L + 2, T - 2, T + 2)) return 1;
    if (inBox(X, Y, L + 3, R - 3, T - 2, T + 2)) return 2;
    if (inBox(X, Y, R - 2, R + 2, T - 2, T + 2)) return 3;
    if (inBox(X, Y, R - 2, R + 2, T + 3, B - 3)) return 4;
    if (inBox(X, Y, R - 2, R + 2, B - 2, B + 2)) return 5;
    if (inBox(X, Y, L + 3, R - 3, B - 2, B + 2)) return 6;
    if (inBox(X, Y, L - 2, L + 2, B - 2, B + 2)) return 7;
    if (inBox(X, Y, L - 2, L + 2, T + 3, B - 3)) return 8;
    if (inBox(X, Y, L + 3, R - 3, T + 3, B - 3)) return 9;
    return kNoZone;
}

Qt::CursorShape SelectionGeometry::cursorForZone(int zone) const {
    switch (zone) {
        case 1:
        case 5:
            return Qt::SizeFDiagCursor;
        case 2:
        case 6:
            return Qt::SizeVerCursor;
        case 3:
        case 7:
            return Qt::SizeBDiagCursor;
        case 4:
        case 8:
            return Qt::SizeHorCursor;
        case 9:
            return CursorOnMoveSel;
        case kFollowing: {
            // While following, the pointer is hidden once the selection spans more than 3 pixels
            // in either direction.
            const bool large =
                Selection.Right - Selection.Left > 3 || Selection.Bottom - Selection.Top > 3;
            return large ? Qt::BlankCursor : CursorOnMoveSel;
        }
        default:
            return CursorOnDrawSel;
    }
}

void SelectionGeometry::UpdateCursor() {
    const Qt::CursorShape shape = cursorForZone(HitZone);
    // cursorSet_ makes the first call always apply the cursor; later calls skip a shape that is
    // already set.
    if (cursorSet_ && shape == cursor_) return;
    cursor_ = shape;
    cursorSet_ = true;
    applyCursor(shape);
}

void SelectionGeometry::MoveResize(int X, int Y, int lastX, int lastY) {
    SelectionRect& s = Selection;
    const int dx = X - lastX, dy = Y - lastY;
    // The width and height from before the change are used to keep the size when a whole-selection
    // move is clamped.
    const int w = s.Right - s.Left, h = s.Bottom - s.Top;
    switch (HitZone) {
        case kDrawing:
            s.Right = X, s.Bottom = Y;
            break;
        case 1:
            s.Left += dx, s.Top += dy;
            break;
        case 2:
            s.Top += dy;
            break;
        case 3:
            s.Right += dx, s.Top += dy;
            break;
        case 4:
            s.Right += dx;
            break;
        case 5:
            s.Right += dx, s.Bottom += dy;
            break;
        case 6:
            s.Bottom += dy;
            break;
        case 7:
            s.Left += dx, s.Bottom += dy;
            break;
        case 8:
            s.Left += dx;
            break;
        case kMoving:
            s.Left += dx, s.Right += dx, s.Top += dy, s.Bottom += dy;
            break;
        case kFollowing:
            // The selection is centred on the pointer: X = 100 and w = 20 give Left 90 and Right
            // 110.
            s.Left = X - w / 2, s.Right = s.Left + w;
            s.Top = Y - h / 2, s.Bottom = s.Top + h;
            break;
        default:
            return;
    }
    const bool whole = HitZone == kMoving || HitZone == kFollowing;
    const int W = width_, H = height_;
    // When a whole move is clamped at the left edge, the right edge keeps the width: Left -5 with
    // w = 20 becomes 0 to 20.
    if (s.Left < 0) {
        s.Left = 0;
        if (whole) s.Right = w;
    } else if (s.Left >= W) {
        s.Left = W - 1;
    }
    if (s.Top < 0) {
        s.Top = 0;
        if (whole) s.Bottom = h;
    } else if (s.Top >= H) {
        s.Top = H - 1;
    }
    if (s.Right >= W) {
        s.Right = W - 1;
        // With W = 100 and w = 20, a Right of 105 becomes 99 and Left becomes 79.
        if (whole) s.Left = W - w - 1;
    } else if (s.Right < 0) {
        s.Right = 0;
    }
    if (s.Bottom >= H) {
        s.Bottom = H - 1;
        if (whole) s.Top = H - h - 1;
    } else if (s.Bottom < 0) {
        s.Bottom = 0;
    }
    // A selection larger than the control (set by a size button) is cut to it rather than
    // pushed off its left or top edge, where it would stop being a selection.
    s.Left = std::max(s.Left, 0);
    s.Top = std::max(s.Top, 0);
}

void SelectionGeometry::ClearSelection() {
    // The outline is hidden while the old rectangle is still known, so its inverted pixels are
    // restored.
    HideSelection();
    Selection = {};
    HitZone = kNoZone;
}

bool SelectionGeometry::DrawSelection(bool show) {
    if (!HasSelection()) return false;
    // The outline is inverted only when the state changes, so repeated calls with the same value
    // do not toggle it.
    if (shown_ == show) return shown_;
    invertOutline();
    shown_ = !shown_;
    return shown_;
}

QList<QPoint> SelectionGeometry::outlinePixels() const {
    const SelectionRect r = Selection.ordered();
    // An outline is large only when both spans are at least 12.
    const bool large = r.Right - r.Left >= kLargeOutline && r.Bottom - r.Top >= kLargeOutline;
    // A large rectangle is a focus rectangle, dotted like every large outline.
    if (SelectionForm() == sfEllipse) return ellipsePixels(r, large);
    // Only the rectangle form is dotted. An ellipse form too small to draw as an ellipse falls
    // back to a solid rectangle.
    return rectanglePixels(r, large && form_ == sfRectangle);
}

void SelectionGeometry::mouseDown(Qt::MouseButton button, int X, int Y) {
    if (SelectionType == stNone) return;
    // A right click clears the selection in every mode except stNone.
    if (button == Qt::RightButton) {
        ClearSelection();
    } else if ((button == Qt::LeftButton || button == Qt::MiddleButton) && !HasSelection()) {
        Selection = {X, Y, X, Y};
        HitZone = kDrawing;
        ShowSelection();
    }
    UpdateCursor();
}

void SelectionGeometry::mouseMove(bool leftDown, int X, int Y) {
    if (SelectionType == stNone) return;
    if (HasSelection()) {
        // A magnetic selection follows the pointer even when no button is held.
        if ((leftDown && HitZone >= 0) || SelectionType == stMagnetic) {
            HideSelection();
            // While a magnetic selection is being drawn, its zone stays kDrawing until mouseUp.
            if (SelectionType == stMagnetic && HitZone != kDrawing) HitZone = kFollowing;
            UpdateCursor();
            MoveResize(X, Y, lastX_, lastY_);
            ShowSelection();
        } else {
            HitZone = HitTest(X, Y);
            UpdateCursor();
        }
    }
    // The position is recorded even without a selection, so the next move measures its delta from
    // here.
    lastX_ = X;
    lastY_ = Y;
}

void SelectionGeometry::mouseUp() {
    if (SelectionType == stNone || !HasSelection()) return;
    // Ordering after the drag gives Left <= Right and Top <= Bottom, which the zone boxes in
    // HitTest assume.
    Selection = Selection.ordered();
    if (SelectionType == stMagnetic && HitZone == kDrawing) {
        // The pointer is moved to the centre, where kFollowing places the selection, so following
        // starts without a jump.
        movePointerTo(Selection.Left + (Selection.Right - Selection.Left) / 2,
                      Selection.Top + (Selection.Bottom - Selection.Top) / 2);
        HitZone = kFollowing;
        UpdateCursor();
    }
}

void xorPixels(QImage& image, const QList<QPoint>& pixels) {
    // Bytes per pixel. Formats below 8 bits give 0 and are left unchanged; a 32-bit pixel has only
    // its first three bytes flipped.
    const int depth = image.depth() / 8;
    for (const QPoint& p : pixels) {
        // Points outside the image are skipped.
        if (!image.rect().contains(p)) continue;
        uchar* pixel = image.scanLine(p.y()) + p.x() * depth;
        for (int c = 0; c < std::min(depth, 3); ++c) pixel[c] ^= 0x80;
    }
}

}  // namespace imaging
