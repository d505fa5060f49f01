#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>

namespace qlb {

// How much larger the canvas's part of the window is drawn: a whole number, so that each of the
// canvas's pixels is a square of factor x factor pixels on the screen, sharp.
class ZoomFactor {
  public:
    static constexpr int kSmallest = 1;
    static constexpr int kLargest = 4;

    // Any value, brought into kSmallest ... kLargest.
    constexpr explicit ZoomFactor(int factor = kSmallest)
        : factor_(std::clamp(factor, kSmallest, kLargest)) {}

    constexpr int factor() const { return factor_; }
    // "200 %", as the zoom control shows it.
    QString percent() const { return QStringLiteral("%1 %").arg(factor_ * 100); }

    // The canvas pixel under a position on the screen, rounded down, also left of or above 0.
    double toCanvas(double onScreen) const { return std::floor(onScreen / factor_); }
    constexpr QRect toScreen(const QRect& canvas) const {
        return {canvas.topLeft() * factor_, canvas.size() * factor_};
    }
    constexpr QSize toScreen(const QSize& canvas) const { return canvas * factor_; }
    // The canvas pixels that a rectangle on the screen touches, whole.
    QRect toCanvas(const QRect& onScreen) const;

    friend constexpr bool operator==(ZoomFactor, ZoomFactor) = default;

  private:
    int factor_;
};

inline QRect ZoomFactor::toCanvas(const QRect& onScreen) const {
    const auto down = [this](int value) { return static_cast<int>(toCanvas(value)); };
    return QRect(QPoint(down(onScreen.left()), down(onScreen.top())),
                 QPoint(down(onScreen.right()), down(onScreen.bottom())));
}

}  // namespace qlb
