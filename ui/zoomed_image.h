#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include "zoom_factor.h"

namespace qlb {

// An image kept at a zoom, each of its pixels a square of the zoom's size, for painting without
// scaling: the toolkit scales a whole level's area far more slowly than it copies it. The copy
// follows a changed area when it is next painted. At the smallest zoom no copy is kept.
class ZoomedImage {
  public:
    ZoomFactor zoom() const { return zoom_; }
    // Copies the whole of source at this zoom.
    void setZoom(ZoomFactor zoom, const QImage& source);
    // This area of the source, in its pixels, has changed.
    void changed(const QRect& area);
    // What to paint for this area on the screen: source itself at the smallest zoom, otherwise
    // the copy, brought up to date there.
    const QImage& shown(const QImage& source, const QRect& onScreen);

  private:
    void copy(const QImage& source, const QRect& area);

    ZoomFactor zoom_;
    QImage zoomed_;
    QRegion stale_;
};

}  // namespace qlb
