#pragma once

#include <cstdint>
#include <optional>

#include "cell_cursor.h"

namespace qlb {

class LevelEditor;

// The keys that work on the canvas.
enum class CanvasKey { Left, Right, Up, Down, Home, End, Space };

// The keyboard on the canvas: the cursor's cell, and painting from it through the same handlers
// as the mouse. Arrows, Home and End move the cursor; with Freehand, Space paints its cell and a
// move with Shift held paints as a stroke until Shift is let go; with a shape tool, Space marks
// the first cell and then paints the shape to the cursor, and with Fill, Space fills from it;
// with Select, Space marks a selection's first corner and ends it at the cursor. While a block
// floats, the arrows move it rather than the cursor.
// Whether a keyboard stroke is going on is the editor's pen, so a mouse press, a release, undo or
// redo that lifts the pen ends it too, and the next move with Shift starts a new one.
class CanvasKeyboard {
  public:
    explicit CanvasKeyboard(LevelEditor& editor) : editor_(editor) {}

    void press(CanvasKey key, bool shift);
    // Shift was let go, or the canvas lost the keyboard: a keyboard stroke ends.
    void release();

    const CellCursor& cursor() const { return cursor_; }

  private:
    void move(CanvasKey key);
    struct Step {
        int rows;
        int columns;
    };
    // The rows and columns an arrow steps; none for another key.
    static std::optional<Step> arrowStep(CanvasKey key);

    LevelEditor& editor_;
    CellCursor cursor_;
};

}  // namespace qlb
