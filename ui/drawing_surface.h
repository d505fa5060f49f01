#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>

// The window's own surface: it keeps everything plotted in an off-screen image, so a level
// survives being covered or repainted, draws the canvas frame over it, and reports the mouse.
// It lies beneath the window's controls, which take the events over them.
class DrawingSurface : public QWidget {
    Q_OBJECT

  public:
    DrawingSurface(QSize size, QColor background, QColor frame, QWidget* parent);

    // Fills the 4 x 4 square a 4-pixel pen leaves at (x, y): x - 2 ... x + 1, y - 2 ... y + 1.
    void plot(double x, double y, QRgb colour);
    const QImage& image() const { return image_; }

  signals:
    // Button and shift are bit masks: buttons left 1, right 2, middle 4; shift 1, ctrl 2, alt 4.
    void mousePressed(std::int16_t button, std::int16_t shift, double x, double y);
    void mouseMoved(std::int16_t button, std::int16_t shift, double x, double y);
    void mouseReleased(std::int16_t button, std::int16_t shift, double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void markDirty(const QRect& area);
    void flush();

    QImage image_;
    QColor frame_;
    // Plotted since the last repaint was asked for; one repaint covers a whole level's points.
    QRect dirty_;
};
