/*
 * Tests the selection geometry behind an image control: hit-testing points into zones, choosing a
 * cursor per zone, moving and resizing on drag with clamping to the control, mouse
 * press/move/release sequences for each selection type, and the outline pixels that are drawn by
 * XOR. A Recorder subclass overrides the three drawing hooks so the tests can count outline
 * inversions, collect applied cursors and see where the pointer was sent, without a widget. Each
 * test builds its own Recorder and sets Selection and HitZone directly or through mouse calls. It
 * then compares the resulting fields against expected values.
 */
#include <gtest/gtest.h>

#include "selection.h"

namespace {

using imaging::SelectionGeometry;
using imaging::SelectionRect;

// A geometry that records what the control would do.
struct Recorder : SelectionGeometry {
    // Counts invertOutline calls; an odd count means the outline is left drawn, which the
    // reversed-drawing test checks.
    int inversions = 0;
    // Every shape passed to applyCursor, in order, so repeated or skipped cursor updates are
    // visible.
    QList<Qt::CursorShape> cursors;
    // Stays at (-1, -1) until movePointerTo is called, so a moved pointer is distinguishable from
    // an untouched one.
    QPoint pointer{-1, -1};

    // The control size is set before the type, and the type defaults to stResizeable.
    Recorder(int w, int h, imaging::TSImageSelectionType type = imaging::stResizeable) {
        setControlSize(w, h);
        SelectionType = type;
    }
    void invertOutline() override { ++inversions; }
    void applyCursor(Qt::CursorShape shape) override { cursors.append(shape); }
    void movePointerTo(int x, int y) override { pointer = {x, y}; }
};

// Zones go clockwise from the top-left corner: 1 corner, 2 top, 3 corner, 4 right, 5 corner, 6
// bottom, 7 corner, 8 left, 9 inside, -1 outside. With Left=50, (48,38) and (52,42) both give zone
// 1 and (47,100) gives -1, so an edge is caught up to 2 pixels on either side of it. (53,42) is
// top edge and (53,43) is inside.
TEST(SelectionHitTest, ZonesAroundTheRectangle) {
    Recorder g(200, 200);
    g.Selection = {50, 40, 150, 140};
    struct Case {
        int x, y, zone;
    } cases[] = {
        {48, 38, 1},   {52, 42, 1},   {100, 38, 2},  {53, 42, 2},    {152, 40, 3},
        {151, 100, 4}, {150, 142, 5}, {100, 142, 6}, {48, 142, 7},   {49, 100, 8},
        {100, 100, 9}, {53, 43, 9},   {47, 100, -1}, {100, 143, -1}, {10, 10, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(g.HitTest(c.x, c.y), c.zone) << c.x << "," << c.y;
    // Without resizing, the border band counts as inside: (152,142) is 2 pixels past the
    // bottom-right corner and still gives 9, while (153,142) gives -1.
    g.SelectionType = imaging::stNotResizeable;
    EXPECT_EQ(g.HitTest(48, 38), 9);
    EXPECT_EQ(g.HitTest(152, 142), 9);
    EXPECT_EQ(g.HitTest(153, 142), -1);
}

// Zone 0 (drawing) and -1 get a cross, the corners get diagonal cursors, and 10 hides the pointer.
TEST(SelectionCursor, EachZoneHasItsCursor) {
    Recorder g(100, 100);
    g.Selection = {10, 10, 50, 50};
    const Qt::CursorShape expected[] = {
        Qt::CrossCursor,   Qt::SizeFDiagCursor,    Qt::SizeVerCursor, Qt::SizeBDiagCursor,
        Qt::SizeHorCursor, Qt::SizeFDiagCursor,    Qt::SizeVerCursor, Qt::SizeBDiagCursor,
        Qt::SizeHorCursor, Qt::PointingHandCursor, Qt::BlankCursor};
    for (int zone = 0; zone <= 10; ++zone) EXPECT_EQ(g.cursorForZone(zone), expected[zone]) << zone;
    EXPECT_EQ(g.cursorForZone(-1), Qt::CrossCursor);
    // At 4 x 4 pixels, zone 10 falls back to the pointing hand instead of hiding the pointer.
    g.Selection = {10, 10, 13, 13};
    EXPECT_EQ(g.cursorForZone(10), Qt::PointingHandCursor);  // too small to hide the pointer
    // Set only when it changes.
    g.HitZone = 9;
    g.UpdateCursor();
    g.UpdateCursor();
    EXPECT_EQ(g.cursors.size(), 1);
}

// Each case starts a fresh 100 x 100 control, so coordinates clamp to 0..99. Zone 9 against the
// right edge: {60,10,90,40} moved by +20 would end at 110, so Right becomes 99 and Left becomes
// 69, keeping the width. Zone 10 centres on the pointer: 31 x 21 around (50,50) gives
// {35,40,65,60}. A selection wider than the control collapses to 0..99.
TEST(SelectionMoveResize, ZonesMoveTheirEdgesAndClampToTheControl) {
    struct Case {
        int zone;
        SelectionRect before;
        int x, y, lastX, lastY;
        SelectionRect after;
    } cases[] = {
        {0, {10, 10, 10, 10}, 40, 30, 0, 0, {10, 10, 40, 30}},
        {0, {10, 10, 10, 10}, 140, -5, 0, 0, {10, 10, 99, 0}},  // dragged outside
        {1, {10, 10, 40, 40}, 15, 12, 10, 10, {15, 12, 40, 40}},
        {5, {10, 10, 40, 40}, 45, 47, 40, 40, {10, 10, 45, 47}},
        {8, {10, 10, 40, 40}, 0, 20, 20, 20, {0, 10, 40, 40}},  // left edge past 0
        {9, {10, 10, 40, 40}, 25, 30, 20, 20, {15, 20, 45, 50}},
        {9, {60, 10, 90, 40}, 40, 20, 20, 20, {69, 10, 99, 40}},  // against the right: keeps width
        {9, {10, 60, 40, 70}, 20, 70, 20, 20, {10, 89, 40, 99}},  // against the bottom
        {9, {10, 10, 40, 40}, 0, 0, 20, 20, {0, 0, 30, 30}},      // against the top-left
        {10, {10, 10, 40, 30}, 50, 50, 0, 0, {35, 40, 65, 60}},   // centred on the pointer
        {10, {10, 10, 40, 30}, 95, 2, 0, 0, {69, 0, 99, 20}},
        {9, {0, 0, 149, 40}, 30, 20, 20, 20, {0, 0, 99, 40}},  // wider than the control
    };
    for (const Case& c : cases) {
        Recorder g(100, 100);
        g.Selection = c.before;
        g.HitZone = c.zone;
        g.MoveResize(c.x, c.y, c.lastX, c.lastY);
        EXPECT_EQ(g.Selection, c.after)
            << "zone " << c.zone << " to " << c.x << "," << c.y << " got " << g.Selection.Left
            << "," << g.Selection.Top << "," << g.Selection.Right << "," << g.Selection.Bottom;
    }
}

// While dragging, the anchor stays in Left/Top even when the pointer goes above and to the left of
// it. mouseUp orders the corners. The width is inclusive: 60 - 20 + 1 = 41.
TEST(SelectionMouse, DrawingReversedThenReleasedGivesAnOrderedRectangle) {
    Recorder g(100, 100);
    g.mouseMove(false, 60, 50);
    g.mouseDown(Qt::LeftButton, 60, 50);
    EXPECT_EQ(g.HitZone, 0);
    EXPECT_TRUE(g.SelectionShown());
    g.mouseMove(true, 20, 30);
    EXPECT_EQ(g.Selection, (SelectionRect{60, 50, 20, 30}));  // reversed while dragging
    g.mouseUp();
    EXPECT_EQ(g.Selection, (SelectionRect{20, 30, 60, 50}));
    EXPECT_EQ(g.Selection.width(), 41);
    EXPECT_TRUE(g.SelectionShown());
    EXPECT_EQ(g.inversions % 2, 1);  // every hide was followed by a show
}

// A right press with nothing selected changes nothing. A left click without a drag keeps a 1 x 1
// selection whose outline is that one pixel. A right press clears the selection, hides it and
// resets HitZone to -1.
TEST(SelectionMouse, ClickWithoutDragLeavesOnePixelAndRightClickClears) {
    Recorder g(100, 100);
    g.mouseDown(Qt::RightButton, 5, 5);  // nothing to clear
    EXPECT_FALSE(g.HasSelection());
    g.mouseDown(Qt::LeftButton, 7, 9);
    g.mouseUp();
    EXPECT_EQ(g.Selection, (SelectionRect{7, 9, 7, 9}));
    EXPECT_EQ(g.Selection.width(), 1);
    EXPECT_EQ(g.outlinePixels(), QList<QPoint>{QPoint(7, 9)});
    g.mouseDown(Qt::RightButton, 50, 50);
    EXPECT_FALSE(g.HasSelection());
    EXPECT_FALSE(g.SelectionShown());
    EXPECT_EQ(g.HitZone, -1);
}

// The zone found by the last button-up mouseMove decides what the next press does. Pressing at
// zone -1 leaves the selection as it is. Pressing at zone 9 and dragging by (+10,+5) shifts all
// four edges.
TEST(SelectionMouse, PressInsideMovesPressOutsideDoesNothing) {
    Recorder g(100, 100);
    g.Selection = {10, 10, 40, 40};
    g.ShowSelection();
    g.mouseMove(false, 80, 80);  // outside: zone -1
    g.mouseDown(Qt::LeftButton, 80, 80);
    g.mouseMove(true, 85, 85);
    EXPECT_EQ(g.Selection, (SelectionRect{10, 10, 40, 40}));
    g.mouseUp();
    g.mouseMove(false, 20, 20);  // inside: zone 9
    EXPECT_TRUE(g.IsMoving());
    g.mouseDown(Qt::LeftButton, 20, 20);
    g.mouseMove(true, 30, 25);
    EXPECT_EQ(g.Selection, (SelectionRect{20, 15, 50, 45}));
}

// With stNotResizeable, the corner reports zone 9, so the drag moves the selection instead of
// resizing it. With stNone, a press never creates a selection.
TEST(SelectionMouse, NotResizeableOnlyMovesAndNoneIgnoresTheMouse) {
    Recorder g(100, 100, imaging::stNotResizeable);
    g.Selection = {10, 10, 40, 40};
    g.mouseMove(false, 40, 40);  // the corner, which would resize
    EXPECT_EQ(g.HitZone, 9);
    g.mouseDown(Qt::LeftButton, 40, 40);
    g.mouseMove(true, 45, 40);
    EXPECT_EQ(g.Selection, (SelectionRect{15, 10, 45, 40}));

    Recorder none(100, 100, imaging::stNone);
    none.mouseDown(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(none.HasSelection());
}

// After a magnetic selection {10,10,30,20} is drawn, the pointer is sent to its centre (20,15) and
// zone 10 is kept. A button-up move to (50,50) then re-centres it: a width of 21 gives 40..60 and
// a height of 11 gives 45..55.
TEST(SelectionMouse, MagneticSelectionFollowsThePointerAfterDrawing) {
    Recorder g(100, 100, imaging::stMagnetic);
    g.mouseDown(Qt::LeftButton, 10, 10);
    g.mouseMove(true, 30, 20);
    g.mouseUp();
    EXPECT_EQ(g.pointer, QPoint(20, 15));
    EXPECT_EQ(g.HitZone, 10);
    g.mouseMove(false, 50, 50);
    EXPECT_EQ(g.Selection, (SelectionRect{40, 45, 60, 55}));
}

// Solid 11 x 6: two rows of 11 plus two columns of 4 without the corners makes 30. Dotted 21 x 21:
// a perimeter of 42 + 38 = 80, every other pixel, makes 40. An ellipse request reads back as a
// rectangle while the selection is one pixel wide, and the ellipse points stay inside the 11 x 7
// bounding box.
TEST(SelectionOutline, SolidWhenSmallDottedWhenLargeEllipseOnRequest) {
    Recorder g(100, 100);
    g.Selection = {10, 10, 20, 15};  // 11 x 6: solid rectangle
    EXPECT_EQ(g.outlinePixels().size(), 2 * 11 + 2 * 4);
    g.Selection = {10, 10, 30, 30};  // focus rectangle: every other pixel
    EXPECT_EQ(g.outlinePixels().size(), (2 * 21 + 2 * 19) / 2);
    g.Selection = {5, 5, 5, 30};  // a vertical line
    EXPECT_EQ(g.outlinePixels().size(), 26);
    g.setSelectionForm(imaging::sfEllipse);
    EXPECT_EQ(g.SelectionForm(), imaging::sfRectangle);  // one pixel wide reads as rectangle
    g.Selection = {10, 10, 20, 16};
    EXPECT_EQ(g.SelectionForm(), imaging::sfEllipse);
    for (const QPoint& p : g.outlinePixels()) EXPECT_TRUE(QRect(10, 10, 11, 7).contains(p));
}

// XOR with the same outline twice must restore every pixel exactly. The third rectangle reaches
// past the 40 x 30 picture, and the test still expects an exact restore.
TEST(SelectionOutline, DrawingTwiceRestoresThePicture) {
    QImage picture(40, 30, QImage::Format_RGB888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 8, 77));
    const QImage original = picture;
    Recorder g(40, 30);
    for (const SelectionRect r :
         {SelectionRect{2, 3, 30, 25}, SelectionRect{5, 5, 8, 6}, SelectionRect{30, 20, 45, 40}}) {
        g.Selection = r;
        imaging::xorPixels(picture, g.outlinePixels());
        EXPECT_NE(picture, original);
        imaging::xorPixels(picture, g.outlinePixels());
        EXPECT_EQ(picture, original);
    }
    g.Selection = {2, 2, 4, 4};
    imaging::xorPixels(picture, g.outlinePixels());
    // Pixel (2,2) started as qRgb(12,16,77), and each channel is flipped with 0x80.
    EXPECT_EQ(picture.pixel(2, 2), qRgb((12) ^ 0x80, (16) ^ 0x80, 77 ^ 0x80));
}

}  // namespace
