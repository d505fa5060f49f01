/*
 * Helpers for editor tests: level stores that tell levels apart, the points a redraw of them
 * plots, and fixture steps that write the levels file, start the editor on it and read back which
 * bars it drew.
 */
#include "editor_fixture.h"

#include "file_bytes.h"
#include "level_canvas.h"
#include "level_text.h"

namespace qlb {

LevelStore numberedLevels(int count) {
    LevelStore store;
    for (int level = 0; level < count; ++level) {
        store.set(level, 0, 0, static_cast<CellKind>(level + 1));
        store.set(level, 5, 5, kSolid);
    }
    return store;
}

std::string allSlots(const LevelStore& store) {
    return formatLevels(store, LevelStore::kLevelSlots);
}

std::vector<RecordingView::Point> levelPoints(const LevelStore& store, int level) {
    RecordingView view;
    // A fresh view, so the points are those of this one redraw alone.
    LevelCanvas::drawLevel(view, store, level);
    return view.points;
}

std::vector<RecordingView::Point> noLevelPoints() {
    RecordingView view;
    LevelCanvas::drawNoLevel(view);
    return view.points;
}

std::vector<RecordingView::Point> barPoints(double x0, double y, Colour colour) {
    std::vector<RecordingView::Point> points;
    for (int i = 0; i < LevelCanvas::kPointsPerBar; ++i) {
        points.push_back({x0 + i, y, colour});
    }
    return points;
}

void EditorFixture::writeLevels(const LevelStore& store, std::int16_t count) {
    writeFileBytes("levels.qdl", formatLevels(store, count));
}

void EditorFixture::start(const LevelStore& store, std::int16_t count) {
    writeLevels(store, count);
    // Start-up comes after the file is written, so it finds these levels.
    editor.Form_Activate();
    view.forget();
}

void EditorFixture::startAt(int count, int current) {
    start(numberedLevels(count), static_cast<std::int16_t>(count));
    // The selector counts levels from 1.
    view.userMovesSelector(static_cast<std::int16_t>(current + 1));
    view.forget();
}

std::map<std::pair<int, int>, Colour> EditorFixture::drawnBars() const {
    std::map<std::pair<int, int>, Colour> bars;
    for (const RecordingView::Point& point : view.points) {
        // For example a point at (30, 25) gives x 20, a multiple of 10, and lands at row 3, column
        // 2; a point at x 31 is skipped, so each bar counts once, by its first point, and a later
        // bar on the same cell overwrites the colour.
        const int x = static_cast<int>(point.x) - 10;
        if (x % 10 == 0) {
            bars[{(static_cast<int>(point.y) - 10) / 5, x / 10}] = point.colour;
        }
    }
    return bars;
}

void EditorFixture::expectSelector(int value, int max) {
    EXPECT_EQ(view.selectorValue(), value);
    EXPECT_EQ(view.selectorMax(), max);
    EXPECT_EQ(view.selectorMin(), 1);
}

}  // namespace qlb
