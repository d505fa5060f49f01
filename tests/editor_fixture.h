#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "level_canvas.h"
#include "level_editor.h"
#include "level_store.h"
#include "recording_view.h"
#include "temporary_folder.h"

namespace qlb {

// Levels whose top-left cell tells them apart: level L holds L + 1 there (level 2 a Strong).
LevelStore numberedLevels(int count);

// Every slot of store, in use or not, as text: so that a slot changed where it must not be
// shows in a comparison.
std::string allSlots(const LevelStore& store);

// The points a full redraw of one level of store plots.
std::vector<RecordingView::Point> levelPoints(const LevelStore& store, int level);
std::vector<RecordingView::Point> noLevelPoints();
std::vector<RecordingView::Point> barPoints(double x0, double y, Colour colour);

// An editor on a recording view, in a folder of its own, whose points must all stay inside the
// canvas's frame.
class EditorFixture : public testing::Test {
  protected:
    EditorFixture() { view.attach(editor); }
    ~EditorFixture() override { EXPECT_EQ(view.pointsOutsideFrame, 0); }

    void writeLevels(const LevelStore& store, std::int16_t count);
    // Starts the editor on count levels of store, then forgets what start-up recorded.
    void start(const LevelStore& store, std::int16_t count);
    // Starts on count numbered levels with level `current` shown.
    void startAt(int count, int current);
    void expectSelector(int value, int max);

    // The mouse on a cell, at the start of its bar; shift as the window hands it.
    static LevelCanvas::BarStart at(Cell cell) {
        return LevelCanvas::cellBar(cell.row, cell.column);
    }
    void press(Cell cell, std::int16_t shift = 0) {
        editor.Form_MouseDown(1, shift, at(cell).x0, at(cell).y);
    }
    void moveTo(Cell cell) { editor.Form_MouseMove(1, 0, at(cell).x0, at(cell).y); }
    void release(Cell cell) { editor.Form_MouseUp(1, 0, at(cell).x0, at(cell).y); }
    void drag(Cell from, Cell to) {
        press(from);
        moveTo(to);
        release(to);
    }
    // Each bar the view was asked to draw since the last forget(), by its cell, in its colour.
    std::map<std::pair<int, int>, Colour> drawnBars() const;

    TemporaryFolder folder;
    RecordingView view;
    LevelEditor editor{view};
};

}  // namespace qlb
