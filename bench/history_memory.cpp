#include <cstdio>
#include <exception>

#include "level_editor.h"
#include "level_store.h"
#include "recording_view.h"

using namespace qlb;

namespace {

constexpr int kStrokes = 10000;

// Presses and releases on one cell after another of a new level, row by row, with the brush
// changed after each pass over the level so that every stroke changes its cell.
void singleCellStrokes(LevelEditor& editor, RecordingView& view) {
    constexpr int cells = LevelStore::kRows * LevelStore::kColumns;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        if (stroke % cells == 0) {
            (stroke / cells) % 2 == 0 ? editor.Command1_Click() : editor.Command3_Click();
        }
        const int row = stroke % cells / LevelStore::kColumns;
        const int column = stroke % LevelStore::kColumns;
        const double x = 12 + 10 * column;
        const double y = 11 + 5 * row;
        editor.Form_MouseDown(1, 0, x, y);
        editor.Form_MouseUp(1, 0, x, y);
        view.forget();
    }
}

}  // namespace

// Prints what the edit history holds on the heap after 10,000 single-cell strokes, by its own
// count of its vectors' capacity: a line for scripts/bench's table.
int main() {
    try {
        RecordingView view;
        LevelEditor editor(view);
        view.attach(editor);
        editor.Command4_Click();
        singleCellStrokes(editor, view);
        const EditHistory& history = editor.history();
        if (history.undoCount() != kStrokes + 1 || history.forgottenCount() != 0) {
            std::fprintf(stderr, "history_memory: %zu edits kept, %zu forgotten, not %d\n",
                         history.undoCount(), history.forgottenCount(), kStrokes + 1);
            return 1;
        }
        std::printf("memory/history %.4g MB\n", static_cast<double>(history.heldBytes()) / 1e6);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "history_memory: %s\n", failure.what());
        return 1;
    }
    return 0;
}
