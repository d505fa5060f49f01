#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas_keyboard.h"
#include "cell_selection.h"
#include "dirty_bands.h"
#include "level_canvas.h"
#include "zoom_factor.h"
#include "zoomed_image.h"

namespace qlb {

// The window's own surface: it keeps everything plotted in an off-screen image, so a level
// survives being covered or repainted, draws the canvas frame over it, and reports the mouse.
// It lies beneath the window's controls, which take the events over them. Zoomed, it shows each
// pixel of its image as a square and reports the mouse in the image's pixels all the same.
class DrawingSurface : public QWidget {
    Q_OBJECT

  public:
    DrawingSurface(QSize size, QColor background, QColor frame, QWidget* parent);

    // Fills the square a 4-pixel pen leaves at (x, y), laid as the canvas's geometry says.
    // Inline, with a fixed-size fill for a square clear of the edges, as a level redraw comes
    // here 7,440 times: with the surface owning its pixels, half of a level redraw's time went
    // (bench/README.md).
    void plot(double x, double y, QRgb colour) {
        if (!(x >= kPenReach && x < xLimit_ && y >= kPenReach && y < yLimit_)) {
            plotClipped(x, y, colour);
            return;
        }
        const int left = static_cast<int>(x) - kPenReach;
        const int top = static_cast<int>(y) - kPenReach;
        const std::ptrdiff_t stride = width_;  // a local, as pixel stores could alias width_
        QRgb* line = pixels_.data() + top * stride + left;
        for (int i = 0; i < kPen; ++i, line += stride) {
            std::fill_n(line, kPen, colour);
        }
        markDirty(left, top, left + kPen, top + kPen);
    }
    // A view of the live pixels: read it in place; a copy would change with later plots and
    // must not outlive the surface.
    const QImage& image() const { return image_; }

    // Where the keyboard's cursor is drawn over the image while the surface has the focus.
    void setCursorOutline(const LevelCanvas::PixelRect& outline);
    // Whether the mirror axis is drawn over the image.
    void showMirrorAxis(bool shown);
    // Grows or shrinks the surface to show its image at this zoom.
    void setZoom(ZoomFactor zoom);

    // The outline drawn over the image round the selected cells, or dashed round a floating
    // block.
    void showSelection(const CellSelection& selection);

  signals:
    // Button and shift are bit masks of MouseMasks.
    void mousePressed(std::int16_t button, std::int16_t shift, double x, double y);
    void mouseMoved(std::int16_t button, std::int16_t shift, double x, double y);
    void mouseReleased(std::int16_t button, std::int16_t shift, double x, double y);
    // A key for the cursor while the surface has the focus: an arrow, Home, End or Space.
    void cursorKeyPressed(CanvasKey key, bool shift);
    // Shift was let go, or the focus left: a stroke made with Shift ends.
    void shiftReleased();
    // The pointer left the surface, for the window's edge or a control over it.
    void pointerLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    static constexpr int kPen = LevelCanvas::kPenWidth;
    static constexpr int kPenReach = LevelCanvas::kPenReach;

    // A square cut by the image's edges, or none at all for a position far off or not a number.
    void plotClipped(double x, double y, QRgb colour);

    void markDirty(int left, int top, int right, int bottom) {
        if (dirty_.isEmpty()) {
            flushSoon();
        }
        dirty_.mark(left, top, right, bottom);
    }
    void flushSoon();
    void flush();
    // Repaints what shows these pixels of the image.
    void updateImageArea(const QRect& area) { update(zoomed_.zoom().toScreen(area)); }

    int width_;
    int height_;
    // Where a square starts to be cut by the right and bottom edges.
    double xLimit_;
    double yLimit_;
    // The pixels, written directly; image_ only views them, so it never detaches or copies.
    std::vector<QRgb> pixels_;
    QImage image_;
    QColor frame_;
    QRect cursorOutline_;
    bool mirrorAxis_ = false;
    QRect blockOutline_;
    bool floating_ = false;
    ZoomedImage zoomed_;
    // Plotted since the last repaint was asked for; one repaint covers a whole level's points.
    DirtyBands dirty_;
};

}  // namespace qlb
