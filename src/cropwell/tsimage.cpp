/*
 * Shows a picture at its own size and passes each mouse press, move and release to the
 * SelectionGeometry base, which calls back invertOutline, applyCursor and movePointerTo; this
 * widget carries those out on its own picture copy, the cursor and the screen. setPicture calls
 * HideSelection before storing the new picture and sets the control size the geometry works
 * within.
 */
#include "tsimage.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace cropwell {

TSImage::TSImage(QWidget* parent) : QWidget(parent) {
    setObjectName("SelectionImage");
    setAccessibleName(tr("Picture: drag to select the part to cut"));
    setMouseTracking(true);
    // paintEvent fills its whole rect from the picture, which matches the fixed widget size, so no
    // background erase is needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSImage::setPicture(const QImage& picture) {
    HideSelection();
    // Kept as 32-bit pixels, which paint without conversion.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    setControlSize(picture_.width(), picture_.height());
    setFixedSize(picture_.size());
    update();
}

void TSImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void TSImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    SelectionGeometry::mouseDown(event->button(), p.x(), p.y());
    emit mouseDown();
}

void TSImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    SelectionGeometry::mouseMove(event->buttons() & Qt::LeftButton, p.x(), p.y());
    emit mouseMoved();
}

void TSImage::mouseReleaseEvent(QMouseEvent*) {
    SelectionGeometry::mouseUp();
}

void TSImage::invertOutline() {
    imaging::xorPixels(picture_, outlinePixels());
    update();
}

void TSImage::applyCursor(Qt::CursorShape shape) {
    setCursor(shape);
}

// QCursor::setPos takes screen coordinates, so the widget point is mapped to global first.
void TSImage::movePointerTo(int x, int y) {
    QCursor::setPos(mapToGlobal(QPoint(x, y)));
}

}  // namespace cropwell
