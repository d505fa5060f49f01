#include "drawing_surface.h"

#include <array>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "colour_conversion.h"
#include "mouse_masks.h"
#include "window_colours.h"

namespace qlb {

namespace {

constexpr QRect toQRect(const LevelCanvas::PixelRect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Shape1: the frame around the canvas.
constexpr QRect kFrame = toQRect(LevelCanvas::kFrame);

std::int16_t buttonMask(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>(
        (buttons.testFlag(Qt::LeftButton) ? MouseMasks::kLeftButton : 0) |
        (buttons.testFlag(Qt::RightButton) ? MouseMasks::kRightButton : 0) |
        (buttons.testFlag(Qt::MiddleButton) ? MouseMasks::kMiddleButton : 0));
}

std::int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>(
        (modifiers.testFlag(Qt::ShiftModifier) ? MouseMasks::kShiftKey : 0) |
        (modifiers.testFlag(Qt::ControlModifier) ? MouseMasks::kCtrlKey : 0) |
        (modifiers.testFlag(Qt::AltModifier) ? MouseMasks::kAltKey : 0));
}

double wholePixel(double position) {
    return std::floor(position);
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
      frame_(frame) {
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

void DrawingSurface::startDirtyArea(int left, int top, int right, int bottom) {
    dirty_ = {left, top, right, bottom};
    // Queued, so a whole level of points asks for one repaint rather than thousands.
    QMetaObject::invokeMethod(this, &DrawingSurface::flush, Qt::QueuedConnection);
}

void DrawingSurface::flush() {
    update(dirty_.toRect());
    dirty_ = {};
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);
    painter.setPen(QPen(frame_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
    if (hasFocus() && !cursorOutline_.isEmpty()) {
        painter.drawRect(cursorOutline_.adjusted(0, 0, -1, -1));
    }
    if (mirrorAxis_) {
        painter.setPen(QPen(frame_, 1, Qt::DashLine));
        const LevelCanvas::PixelRect axis = LevelCanvas::kMirrorAxis;
        painter.drawLine(axis.left, axis.top, axis.left, axis.bottom - 1);
    }
    if (!blockOutline_.isEmpty()) {
        painter.setPen(
            QPen(toQColor(WindowColours::kSelection), 1, floating_ ? Qt::DashLine : Qt::SolidLine));
        painter.drawRect(blockOutline_.adjusted(0, 0, -1, -1));
    }
}

void DrawingSurface::showMirrorAxis(bool shown) {
    if (shown != mirrorAxis_) {
        mirrorAxis_ = shown;
        update(toQRect(LevelCanvas::kMirrorAxis));
    }
}

void DrawingSurface::setCursorOutline(const LevelCanvas::PixelRect& outline) {
    const QRect shown = toQRect(outline);
    if (shown != cursorOutline_) {
        update(cursorOutline_);
        cursorOutline_ = shown;
        update(cursorOutline_);
    }
}

void DrawingSurface::showSelection(const CellSelection& selection) {
    const std::optional<CellRect> cells = selection.outline();
    const QRect shown = cells ? toQRect(LevelCanvas::blockOutline(*cells)) : QRect();
    const bool floating = selection.floating() != nullptr;
    if (shown != blockOutline_ || floating != floating_) {
        update(blockOutline_);
        blockOutline_ = shown;
        floating_ = floating;
        update(blockOutline_);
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
    update(cursorOutline_);
    QWidget::focusInEvent(event);
}

void DrawingSurface::focusOutEvent(QFocusEvent* event) {
    update(cursorOutline_);
    emit shiftReleased();
    QWidget::focusOutEvent(event);
}

void DrawingSurface::leaveEvent(QEvent* event) {
    emit pointerLeft();
    QWidget::leaveEvent(event);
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

}  // namespace qlb
