/*
 * take turns the span marked in each 8-row band into rectangles, joins a rectangle to the one
 * directly above it when both cover the same columns, and returns them as one QRegion. It clears
 * every band it visits and the band range, so the next mark starts from nothing.
 */
#include "dirty_bands.h"

#include <QList>
#include <QRect>
#include <algorithm>

namespace qlb {

// Rounded up: a height of 20 gives 3 bands, the last one holding rows 16 to 19.
DirtyBands::DirtyBands(int height)
    : height_(height), spans_(static_cast<std::size_t>((height + kBandHeight - 1) / kBandHeight)) {}

QRegion DirtyBands::take() {
    QList<QRect> rects;
    // Only bands inside the marked range can hold a span. When nothing was marked, the first band
    // is INT_MAX, the loop does not run, and the region comes back empty.
    for (int band = firstBand_; band <= lastBand_; ++band) {
        Span& span = spans_[static_cast<std::size_t>(band)];
        if (span.left < span.right) {
            const int top = band * kBandHeight;
            const QRect rect(span.left, top, span.right - span.left,
                             std::min(kBandHeight, height_ - top));
            // Columns 8 to 15 marked in bands 0 and 1 become one rectangle 16 rows high.
            if (!rects.isEmpty() && rects.back().left() == rect.left() &&
                rects.back().right() == rect.right() && rects.back().bottom() + 1 == rect.top()) {
                rects.back().setBottom(rect.bottom());
            } else {
                rects.append(rect);
            }
        }
        // Every visited band is reset, including ones with no span.
        span = {};
    }
    firstBand_ = INT_MAX;
    lastBand_ = INT_MIN;
    QRegion region;
    // Rectangles in bands of rows apart from one another, as setRects asks.
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace qlb
