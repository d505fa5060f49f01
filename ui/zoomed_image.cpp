/*
 * Keeps a copy of a source image enlarged by the zoom, made whole by setZoom and updated in parts:
 * changed adds source areas to a stale region, and shown copies only the stale part touched by the
 * painted area before returning the copy. At the smallest zoom no copy exists and the source is
 * painted as it is. Each source row is enlarged once, then memcpy repeats it for the other lines.
 */
#include "zoomed_image.h"

#include <algorithm>
#include <cstring>

namespace qlb {

void ZoomedImage::setZoom(ZoomFactor zoom, const QImage& source) {
    zoom_ = zoom;
    // The whole copy is made fresh below, so nothing is stale.
    stale_ = QRegion();
    if (zoom_.factor() == ZoomFactor::kSmallest) {
        zoomed_ = QImage();
        return;
    }
    zoomed_ = QImage(zoom_.toScreen(source.size()), QImage::Format_RGB32);
    copy(source, source.rect());
}

void ZoomedImage::changed(const QRect& area) {
    if (zoom_.factor() != ZoomFactor::kSmallest) {
        stale_ += area;
    }
}

const QImage& ZoomedImage::shown(const QImage& source, const QRect& onScreen) {
    if (zoom_.factor() == ZoomFactor::kSmallest) {
        return source;
    }
    // Stale areas outside the painted part wait until they are painted.
    const QRegion due = stale_ & zoom_.toCanvas(onScreen);
    for (const QRect& area : due) {
        copy(source, area);
    }
    stale_ -= due;
    return zoomed_;
}

namespace {

// One row of source pixels from left, each as factor pixels at to: with the factor known at
// compile time, the copies of a pixel are one store rather than a loop.
template <int Factor>
void zoomRow(const QRgb* from, int count, QRgb* to) {
    for (int x = 0; x < count; ++x, to += Factor) {
        const QRgb pixel = from[x];
        for (int i = 0; i < Factor; ++i) {
            to[i] = pixel;
        }
    }
}

void zoomRow(int factor, const QRgb* from, int count, QRgb* to) {
    switch (factor) {
        case 2:
            zoomRow<2>(from, count, to);
            break;
        case 3:
            zoomRow<3>(from, count, to);
            break;
        // copy runs only above the smallest zoom, so the factor here is 2, 3 or 4.
        default:
            zoomRow<4>(from, count, to);
    }
}

}  // namespace

void ZoomedImage::copy(const QImage& source, const QRect& area) {
    const int factor = zoom_.factor();
    const QRect copied = area & source.rect();
    const auto rowBytes = static_cast<std::size_t>(copied.width() * factor) * sizeof(QRgb);
    // Source column x starts at column x times factor of the copy: at 3, source column 5 fills 15
    // to 17.
    const auto left = static_cast<std::ptrdiff_t>(copied.left()) * factor;
    for (int y = copied.top(); y <= copied.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + copied.left();
        auto* const first = reinterpret_cast<QRgb*>(zoomed_.scanLine(y * factor)) + left;
        zoomRow(factor, from, copied.width(), first);
        // The row's other lines are copies of its first.
        for (int line = 1; line < factor; ++line) {
            std::memcpy(reinterpret_cast<QRgb*>(zoomed_.scanLine(y * factor + line)) + left, first,
                        rowBytes);
        }
    }
}

}  // namespace qlb
