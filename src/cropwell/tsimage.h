#pragma once

#include <QImage>
#include <QWidget>

#include "selection.h"

namespace cropwell {

// A picture shown at its natural size on which the user draws a selection rectangle (or
// ellipse), then resizes it by its corners and edges or moves it. The outline is drawn by
// inverting the control's own copy of the picture, so drawing it twice removes it.
class TSImage : public QWidget, public imaging::SelectionGeometry {
    Q_OBJECT
public:
    explicit TSImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // What is on screen, outline included.
    const QImage& picture() const { return picture_; }

signals:
    // Raised after the selection work of a press or a move, as the control's own events.
    void mouseDown();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void invertOutline() override;
    void applyCursor(Qt::CursorShape shape) override;
    void movePointerTo(int x, int y) override;

private:
    QImage picture_;
};

}  // namespace cropwell
