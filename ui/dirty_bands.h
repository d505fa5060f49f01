#pragma once

#include <QRegion>
#include <climits>
#include <vector>

namespace qlb {

// The pixels plotted since the last repaint, kept as one span of columns for each band of rows:
// a stroke across the canvas then repaints the bars along its path rather than the rectangle
// around it, which at a zoom is many times larger, while a level's redraw stays one rectangle.
class DirtyBands {
  public:
    static constexpr int kBandHeight = 8;

    explicit DirtyBands(int height);

    bool isEmpty() const { return firstBand_ > lastBand_; }
    // Pixels x left ... right - 1, y top ... bottom - 1, inside the image.
    void mark(int left, int top, int right, int bottom) {
        const int first = top / kBandHeight;
        const int last = (bottom - 1) / kBandHeight;
        for (int band = first; band <= last; ++band) {
            spans_[static_cast<std::size_t>(band)].grow(left, right);
        }
        // Writes only what changes: most points of a redraw fall inside the bands already.
        if (first < firstBand_) {
            firstBand_ = first;
        }
        if (last > lastBand_) {
            lastBand_ = last;
        }
    }
    // Every band's span as a rectangle, like spans below one another joined, and none kept.
    QRegion take();

  private:
    struct Span {
        int left = INT_MAX;
        int right = INT_MIN;

        void grow(int l, int r) {
            if (l < left) {
                left = l;
            }
            if (r > right) {
                right = r;
            }
        }
    };

    int height_;
    std::vector<Span> spans_;
    int firstBand_ = INT_MAX;
    int lastBand_ = INT_MIN;
};

}  // namespace qlb
