#include "drawing_surface.h"

#include <array>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstddef>

namespace qlb {

namespace {

// Shape1: the frame around the canvas.
constexpr QRect kFrame(LevelCanvas::kFrame.left, LevelCanvas::kFrame.top,
                       LevelCanvas::kFrame.right - LevelCanvas::kFrame.left,
                       LevelCanvas::kFrame.bottom - LevelCanvas::kFrame.top);

std::int16_t buttonMask(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>(
        (buttons.testFlag(Qt::LeftButton) ? DrawingSurface::kLeftButton : 0) |
        (buttons.testFlag(Qt::RightButton) ? DrawingSurface::kRightButton : 0) |
        (buttons.testFlag(Qt::MiddleButton) ? DrawingSurface::kMiddleButton : 0));
}

std::int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>(
        (modifiers.testFlag(Qt::ShiftModifier) ? DrawingSurface::kShiftKey : 0) |
        (modifiers.testFlag(Qt::ControlModifier) ? DrawingSurface::kCtrlKey : 0) |
        (modifiers.testFlag(Qt::AltModifier) ? DrawingSurface::kAltKey : 0));
}

// The pixels of a one-pixel outline around rect, as a painter draws it with a one-pixel pen;
// filled, so that a zoomed painter draws each pixel as a square.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// A vertical dashed line as a painter's dashed one-pixel pen draws it: four pixels on, two off.
void fillDashes(QPainter& painter, const LevelCanvas::PixelRect& line, const QColor& colour) {
    constexpr int kDash = 4;
    constexpr int kPeriod = 6;
    for (int top = line.top; top < line.bottom; top += kPeriod) {
        painter.fillRect(
            QRect(line.left, top, line.right - line.left, std::min(kDash, line.bottom - top)),
            colour);
    }
}

}  // namespace

DrawingSurface::DrawingSurface(QSize size, QColor background, QColor frame, QWidget* parent)
    : QWidget(parent),
      width_(size.width()),
      height_(size.height()),
      xLimit_(width_ - kPen + kPenReach),
      yLimit_(height_ - kPen + kPenReach),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              background.rgb()),
      image_(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
             width_ * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32),
      frame_(frame),
      dirty_(height_) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Tab reaches it, a click does not: painting with the mouse leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void DrawingSurface::plotClipped(double x, double y, QRgb colour) {
    // Also turns away NaN, and keeps the conversions below within int.
    if (!(x > -kPen && x < width_ + kPen && y > -kPen && y < height_ + kPen)) {
        return;
    }
    // Shifted to be positive, where truncation is the floor.
    constexpr int shift = 2 * kPen;
    const int column = static_cast<int>(x + shift) - shift;
    const int row = static_cast<int>(y + shift) - shift;
    const int left = std::max(column - kPenReach, 0);
    const int top = std::max(row - kPenReach, 0);
    const int right = std::min(column - kPenReach + kPen, width_);
    const int bottom = std::min(row - kPenReach + kPen, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    QRgb* line = pixels_.data() + static_cast<std::ptrdiff_t>(top) * width_;
    for (int pixelRow = top; pixelRow < bottom; ++pixelRow, line += width_) {
        std::fill(line + left, line + right, colour);
    }
    markDirty(left, top, right, bottom);
}

void DrawingSurface::flushSoon() {
    // Queued, so a whole level of points asks for one repaint rather than thousands.
    QMetaObject::invokeMethod(this, &DrawingSurface::flush, Qt::QueuedConnection);
}

void DrawingSurface::flush() {
    for (const QRect& area : dirty_.take()) {
        zoomed_.changed(area);
        updateImageArea(area);
    }
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Nearest neighbour where a desktop scale comes on top of the zoom.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Rectangle by rectangle: the labels over the surface leave it a region of several, and
    // under such a clip the toolkit splits a large image across threads it first has to start.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), zoomed_.shown(image_, part), part);
    }
    painter.setClipping(false);
    const int factor = zoomed_.zoom().factor();
    painter.scale(factor, factor);
    fillOutline(painter, kFrame, frame_);
    if (hasFocus() && !cursorOutline_.isEmpty()) {
        fillOutline(painter, cursorOutline_, frame_);
    }
    if (mirrorAxis_) {
        fillDashes(painter, LevelCanvas::kMirrorAxis, frame_);
    }
}

void DrawingSurface::setZoom(ZoomFactor zoom) {
    zoomed_.setZoom(zoom, image_);
    setFixedSize(zoom.toScreen(QSize(width_, height_)));
    update();
}

void DrawingSurface::showMirrorAxis(bool shown) {
    if (shown != mirrorAxis_) {
        mirrorAxis_ = shown;
        const LevelCanvas::PixelRect axis = LevelCanvas::kMirrorAxis;
        updateImageArea(
            QRect(QPoint(axis.left, axis.top), QPoint(axis.right - 1, axis.bottom - 1)));
    }
}

void DrawingSurface::setCursorOutline(const QRect& outline) {
    if (outline != cursorOutline_) {
        updateImageArea(cursorOutline_);
        cursorOutline_ = outline;
        updateImageArea(cursorOutline_);
    }
}

void DrawingSurface::keyPressEvent(QKeyEvent* event) {
    static constexpr std::array<std::pair<int, CanvasKey>, 7> kKeys{{
        {Qt::Key_Left, CanvasKey::Left},
        {Qt::Key_Right, CanvasKey::Right},
        {Qt::Key_Up, CanvasKey::Up},
        {Qt::Key_Down, CanvasKey::Down},
        {Qt::Key_Home, CanvasKey::Home},
        {Qt::Key_End, CanvasKey::End},
        {Qt::Key_Space, CanvasKey::Space},
    }};
    for (const auto& [qtKey, canvasKey] : kKeys) {
        if (qtKey == event->key()) {
            // Space held down paints once, not again with every repeat.
            if (!event->isAutoRepeat() || canvasKey != CanvasKey::Space) {
                emit cursorKeyPressed(canvasKey, event->modifiers().testFlag(Qt::ShiftModifier));
            }
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void DrawingSurface::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat()) {
        emit shiftReleased();
    }
    QWidget::keyReleaseEvent(event);
}

void DrawingSurface::focusInEvent(QFocusEvent* event) {
    updateImageArea(cursorOutline_);
    QWidget::focusInEvent(event);
}

void DrawingSurface::focusOutEvent(QFocusEvent* event) {
    updateImageArea(cursorOutline_);
    emit shiftReleased();
    QWidget::focusOutEvent(event);
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(buttonMask(event->button()), shiftMask(event->modifiers()),
                      zoomed_.zoom().toCanvas(event->position().x()),
                      zoomed_.zoom().toCanvas(event->position().y()));
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(buttonMask(event->buttons()), shiftMask(event->modifiers()),
                    zoomed_.zoom().toCanvas(event->position().x()),
                    zoomed_.zoom().toCanvas(event->position().y()));
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(buttonMask(event->button()), shiftMask(event->modifiers()),
                       zoomed_.zoom().toCanvas(event->position().x()),
                       zoomed_.zoom().toCanvas(event->position().y()));
}

}  // namespace qlb
