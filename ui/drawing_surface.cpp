#include "drawing_surface.h"

#include <array>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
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

// The pixels of a one-pixel outline around rect, as a painter draws it with a one-pixel pen;
// filled, so that a zoomed painter draws each pixel as a square.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// A painter's dashed one-pixel pen: four pixels on, two off.
constexpr int kDash = 4;
constexpr int kDashPeriod = 6;

// A vertical dashed line as a painter's dashed one-pixel pen draws it.
void fillDashes(QPainter& painter, const LevelCanvas::PixelRect& line, const QColor& colour) {
    for (int top = line.top; top < line.bottom; top += kDashPeriod) {
        painter.fillRect(
            QRect(line.left, top, line.right - line.left, std::min(kDash, line.bottom - top)),
            colour);
    }
}

// A dashed one-pixel outline around rect, its dashes along each side from the side's start.
void fillDashedOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    for (int x = rect.left(); x <= rect.right(); x += kDashPeriod) {
        const int length = std::min(kDash, rect.right() - x + 1);
        painter.fillRect(QRect(x, rect.top(), length, 1), colour);
        painter.fillRect(QRect(x, rect.bottom(), length, 1), colour);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += kDashPeriod) {
        const int length = std::min(kDash, rect.bottom() - y + 1);
        painter.fillRect(QRect(rect.left(), y, 1, length), colour);
        painter.fillRect(QRect(rect.right(), y, 1, length), colour);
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
    if (!blockOutline_.isEmpty()) {
        const QColor selection = toQColor(WindowColours::kSelection);
        floating_ ? fillDashedOutline(painter, blockOutline_, selection)
                  : fillOutline(painter, blockOutline_, selection);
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
        updateImageArea(toQRect(LevelCanvas::kMirrorAxis));
    }
}

void DrawingSurface::setCursorOutline(const LevelCanvas::PixelRect& outline) {
    const QRect shown = toQRect(outline);
    if (shown != cursorOutline_) {
        updateImageArea(cursorOutline_);
        cursorOutline_ = shown;
        updateImageArea(cursorOutline_);
    }
}

void DrawingSurface::showSelection(const CellSelection& selection) {
    const std::optional<CellRect> cells = selection.outline();
    const QRect shown = cells ? toQRect(LevelCanvas::blockOutline(*cells)) : QRect();
    const bool floating = selection.floating() != nullptr;
    if (shown != blockOutline_ || floating != floating_) {
        updateImageArea(blockOutline_);
        blockOutline_ = shown;
        floating_ = floating;
        updateImageArea(blockOutline_);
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

void DrawingSurface::leaveEvent(QEvent* event) {
    emit pointerLeft();
    QWidget::leaveEvent(event);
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
