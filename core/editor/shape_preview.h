#pragma once

#include <span>
#include <vector>

#include "cell.h"
#include "colour.h"
#include "editor_view.h"
#include "level_store.h"

namespace qlb {

// What a shape being dragged out would paint, drawn over the level shown in the brush's colour,
// with the mirror images of its cells while mirror painting is on, until it is taken back or
// painted. Only the cells that change are drawn again.
class ShapePreview {
  public:
    explicit ShapePreview(EditorView& view) : view_(view) {}

    // Shows shape in colour in place of what was shown, which is drawn as the level holds it
    // where the shape no longer covers it.
    void show(const LevelStore& store, int level, std::vector<Cell> shape, bool mirror,
              Colour colour);
    // The same shape again: all of it in a new colour, or with mirror images added or gone.
    void showAgain(const LevelStore& store, int level, bool mirror, Colour colour, bool newColour);
    // Draws what was shown as the level holds it.
    void takeBack(const LevelStore& store, int level);
    // Once painted cells, mirror images included, hold the brush: what the preview showed and
    // they do not cover, and what they cover that it did not show, drawn as the level holds it.
    void settle(const LevelStore& store, int level, std::span<const Cell> painted);
    // The level was drawn afresh: nothing of the preview is on the canvas any more.
    void forget();

  private:
    void draw(const LevelStore& store, int level, std::vector<Cell> cells, Colour colour, bool all);

    EditorView& view_;
    std::vector<Cell> shape_;  // as the tool gave it
    std::vector<Cell> shown_;  // on the canvas now, mirror images included
};

}  // namespace qlb
