#pragma once

#include <optional>

#include "editor_view.h"
#include "level.h"
#include "level_store.h"

namespace qlb {

// The level shown as it would look with a block placed over it: drawn over the level where that
// differs from what is drawn now, so that moving the block by a cell draws only what changed,
// and taken back the same way.
class BlockPreview {
  public:
    explicit BlockPreview(EditorView& view) : view_(view) {}

    // Shows looks in place of what was shown.
    void show(const LevelStore& store, int level, const Level& looks);
    // Draws the level as it holds where what was shown differs from it.
    void takeBack(const LevelStore& store, int level);
    // Nothing of it is on the canvas any more, or the level holds what it showed.
    void forget() { shown_.reset(); }

  private:
    EditorView& view_;
    std::optional<Level> shown_;
};

}  // namespace qlb
