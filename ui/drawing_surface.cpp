#include "drawing_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Shape1: the frame around the canvas.
constexpr QRect kFrame(5, 5, 315, 205);
constexpr int kPen = 4;

std::int16_t buttonMask(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>((buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
                                     (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
                                     (buttons.testFlag(Qt::MiddleButton) ? 4 : 0));
}

std::int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
                                     (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
                                     (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

double wholePixel(double position) {
    return std::floor(position);
}

}  // namespace

DrawingSurface::DrawingSurface(QSize size, QColor background, QColor frame, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32), frame_(frame) {
    image_.fill(background);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void DrawingSurface::plot(double x, double y, QRgb colour) {
    // Also turns away NaN, and keeps the conversions below within int.
    if (!(x > -kPen && x < image_.width() + kPen && y > -kPen && y < image_.height() + kPen)) {
        return;
    }
    const int left = static_cast<int>(std::floor(x)) - kPen / 2;
    const int top = static_cast<int>(std::floor(y)) - kPen / 2;
    const QRect square = QRect(left, top, kPen, kPen).intersected(image_.rect());
    if (square.isEmpty()) {
        return;
    }
    auto* const pixels = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int row = square.top(); row <= square.bottom(); ++row) {
        QRgb* const line = pixels + row * stride;
        std::fill(line + square.left(), line + square.right() + 1, colour);
    }
    markDirty(square);
}

void DrawingSurface::markDirty(const QRect& area) {
    if (dirty_.isEmpty()) {
        dirty_ = area;
        // Queued, so a whole level of points asks for one repaint rather than thousands.
        QMetaObject::invokeMethod(this, &DrawingSurface::flush, Qt::QueuedConnection);
    } else {
        dirty_ |= area;
    }
}

void DrawingSurface::flush() {
    update(dirty_);
    dirty_ = QRect();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);
    painter.setPen(QPen(frame_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(buttonMask(event->button()), shiftMask(event->modifiers()),
                      wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(buttonMask(event->buttons()), shiftMask(event->modifiers()),
                    wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(buttonMask(event->button()), shiftMask(event->modifiers()),
                       wholePixel(event->position().x()), wholePixel(event->position().y()));
}
