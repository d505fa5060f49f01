#pragma once

#include <cstdint>
#include <random>

#include "level_editor.h"
#include "recording_view.h"

namespace qlb {

// A user at work on an editor, drawn from a seed: strokes over a few neighbouring cells, New,
// Delete, undo (now and then all the way back to the file), redo and moves between levels. Each
// step is one press, move or release of the pointer, or one button or key, so that the levels
// after every step are all the states they pass through: the same for the same seed and the
// same starting levels, in any process.
class EditScript {
  public:
    // The editor must have started, on a view attached to it.
    EditScript(LevelEditor& editor, RecordingView& view, std::uint32_t seed)
        : editor_(editor), view_(view), random_(seed) {}

    // Makes the next step. True when it ended an edit: a stroke's release, New, Delete, undo or
    // redo, each of which brings the recovery copy up to date.
    bool step();

    // A digest of the levels in use (their count and every used cell), the same in any process.
    static std::uint64_t digest(const LevelStore& store, std::int16_t count);

  private:
    bool chance(double probability);
    int upTo(int last);
    void press();
    void move();
    bool edit();
    void startUndoRun();

    LevelEditor& editor_;
    RecordingView& view_;
    std::mt19937 random_;
    int movesLeft_ = 0;  // of the stroke in progress
    int row_ = 0;        // the pointer's cell
    int column_ = 0;
    int undosLeft_ = 0;  // of a run of undos in a row
};

}  // namespace qlb
