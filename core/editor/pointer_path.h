#pragma once

#include <vector>

#include "level_canvas.h"

namespace qlb {

// Freehand painting's way along the pointer: from one position of a stroke to the next it
// gives every cell on the straight way between, so that a stroke stays continuous however fast
// the pointer moves. The cells under the positions themselves are drawthingy's to paint.
class PointerPath {
  public:
    // The pen went down at (x, y).
    void pressAt(double x, double y) {
        x_ = x;
        y_ = y;
    }
    // The cells between the last position's own cell and (x, y)'s, in order from the last
    // position; (x, y) is the last position from then on. A move that ends in the same cell area
    // as it starts or in a neighbouring one, diagonal neighbours included, gives none, even where
    // it cuts the corner of a third cell, so that a stroke of small moves paints one cell a move.
    std::vector<Cell> moveTo(double x, double y);

  private:
    double x_ = 0;
    double y_ = 0;
};

}  // namespace qlb
