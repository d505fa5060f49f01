#pragma once

#include <optional>
#include <vector>

#include "cell.h"
#include "tool.h"

namespace qlb {

// A line or rectangle being dragged out, from the cell where it started to the cell the pointer
// or the cursor is on now: which cells it would paint, until it is finished or cancelled. A
// cancelled drag stays, painting nothing, until the press that made it is released.
class ShapeDrag {
  public:
    // Whether the tool drags out a shape.
    static bool drags(Tool tool);

    void start(Tool tool, Cell at);
    void moveTo(Cell at) { end_ = at; }
    void cancel() { cancelled_ = true; }
    // Ends the drag: its cells, or none if it was cancelled.
    std::optional<std::vector<Cell>> finish();

    bool active() const { return tool_.has_value(); }
    bool cancelled() const { return cancelled_; }
    // The cells it would paint now; none once cancelled.
    std::vector<Cell> cells() const;

  private:
    std::optional<Tool> tool_;
    Cell start_{};
    Cell end_{};
    bool cancelled_ = false;
};

}  // namespace qlb
