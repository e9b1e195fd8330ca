#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <Qt>

// The selection rectangle of the selection image, without any window: hit zones, cursors,
// moving and resizing with clamping, the mouse protocol, and the inverted outline.
namespace imaging {

enum TSImageSelectionType { stNone, stResizeable, stNotResizeable, stMagnetic };
enum TSImageSelectionForm { sfRectangle, sfEllipse };

// Left, Top, Right, Bottom, both edges inclusive; -1 everywhere means no selection.
struct SelectionRect {
    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;

    SelectionRect ordered() const;
    int width() const;   // abs(Right - Left) + 1
    int height() const;  // abs(Bottom - Top) + 1
    bool operator==(const SelectionRect&) const = default;
};

// Hit zones: -1 nothing, 0 drawing a new selection, 1 top-left, 2 top, 3 top-right, 4 right,
// 5 bottom-right, 6 bottom, 7 bottom-left, 8 left, 9 moving, 10 following the mouse.
enum HitZones { kNoZone = -1, kDrawing = 0, kMoving = 9, kFollowing = 10 };

class SelectionGeometry {
public:
    virtual ~SelectionGeometry() = default;

    SelectionRect Selection;
    int HitZone = kNoZone;
    TSImageSelectionType SelectionType = stNone;
    Qt::CursorShape CursorOnDrawSel = Qt::CrossCursor;
    Qt::CursorShape CursorOnMoveSel = Qt::PointingHandCursor;

    bool HasSelection() const;
    bool IsMoving() const;
    // Reads back as an ellipse only when set so and the selection spans more than one pixel.
    TSImageSelectionForm SelectionForm() const;
    void setSelectionForm(TSImageSelectionForm form) { form_ = form; }
    bool SelectionShown() const { return shown_; }

    int HitTest(int X, int Y) const;
    Qt::CursorShape cursorForZone(int zone) const;
    // Moves or resizes by the zone, then keeps every edge inside a control of this size.
    void MoveResize(int X, int Y, int lastX, int lastY);
    void setControlSize(int width, int height) { width_ = width, height_ = height; }

    bool ShowSelection() { return DrawSelection(true); }
    bool HideSelection() { return DrawSelection(false); }
    void ClearSelection();
    // Draws (show) or removes the outline; returns whether it is shown afterwards.
    bool DrawSelection(bool show);
    void UpdateCursor();

    // The mouse protocol of the control.
    void mouseDown(Qt::MouseButton button, int X, int Y);
    void mouseMove(bool leftDown, int X, int Y);
    void mouseUp();

    // The pixels the outline inverts for the current selection, each once.
    QList<QPoint> outlinePixels() const;

protected:
    // The control's side: invert the outline's pixels, show a cursor, move the mouse pointer.
    virtual void invertOutline() {}
    virtual void applyCursor(Qt::CursorShape) {}
    virtual void movePointerTo(int, int) {}

private:
    TSImageSelectionForm form_ = sfRectangle;
    bool shown_ = false;
    int width_ = 0;
    int height_ = 0;
    int lastX_ = 0;
    int lastY_ = 0;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    bool cursorSet_ = false;
};

// Inverts the given pixels of an RGB picture by XOR with grey (0x80 in every channel).
void xorPixels(QImage& image, const QList<QPoint>& pixels);

}  // namespace imaging
