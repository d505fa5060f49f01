#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "level_canvas.h"
#include "loaded_window.h"
#include "window_input.h"

using namespace qlb;

namespace {

constexpr int kPen = 4;
constexpr int kPointsPerBar = 6;

// The least a redraw must do: fill the 4 x 4 square of each of a level's 7,440 points.
void fillLevelSquares(QImage& image, QRgb colour) {
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            for (int i = 0; i < kPointsPerBar; ++i) {
                const int left = 10 + 10 * column + i - kPen / 2;
                const int top = 10 + 5 * row - kPen / 2;
                for (int line = top; line < top + kPen; ++line) {
                    std::fill_n(pixels + line * stride + left, kPen, colour);
                }
            }
        }
    }
}

void redrawFloor(benchmark::State& state) {
    LoadedWindow loaded;
    const QImage& surface = loaded.window().surfaceImage();
    QImage image(surface.size(), surface.format());
    QRgb colour = 0xff000000;
    for (auto _ : state) {
        fillLevelSquares(image, colour);
        benchmark::DoNotOptimize(image.constBits());
        colour ^= 0x00ffffff;
    }
}

// Only the plotting: the repaint it asks for follows in the next item.
void redrawLevel(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    int level = 0;
    for (auto _ : state) {
        LevelCanvas::drawLevel(window, window.editor().store(), level);
        level = (level + 1) % LevelStore::kLevelSlots;
    }
    QCoreApplication::processEvents();
}

// The user moves the selector: the editor redraws the level and the window repaints.
void changeLevel(benchmark::State& state, int zoom) {
    LoadedWindow loaded;
    loaded.zoomTo(ZoomFactor(zoom));
    auto* const selector = loaded.window().findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    if (selector == nullptr) {
        throw std::runtime_error("The window has no VScroll1");
    }
    int position = 1;
    for (auto _ : state) {
        position = position % LevelStore::kLevelSlots + 1;
        selector->setValue(position);
        QCoreApplication::processEvents();
    }
    if (loaded.window().editor().currentLevel() != position - 1) {
        state.SkipWithError("the selector did not reach the editor");
    }
}

// One move from corner to corner of the canvas, which paints 70 cells: the path, the plotting,
// the recording for undo, the history's entry at release and the repaint. The brush changes
// between strokes, outside the timing, so that every stroke changes its cells.
void strokeDiagonal(benchmark::State& state, int zoom) {
    LoadedWindow loaded;
    loaded.zoomTo(ZoomFactor(zoom));
    timeStrokesAcrossCanvas(state, loaded.window());
}

// The inode of the window's recovery copy: each write replaces the copy with a new file, made
// while the old one is still there, so a new inode is a new copy. None before the first.
std::optional<ino_t> copyInode(const std::filesystem::path& folder) {
    // The folder is made with the first copy; a folder never made times the caller out.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        struct stat status {};
        if (entry.path().extension() == ".qdl" && ::stat(entry.path().c_str(), &status) == 0) {
            return status.st_ino;
        }
    }
    return std::nullopt;
}

// Waits until the writer has replaced the copy that was there before. False after kLongestWrite.
bool waitForNewCopy(const std::filesystem::path& folder, std::optional<ino_t> before) {
    constexpr auto kLongestWrite = std::chrono::seconds(5);
    constexpr auto kPoll = std::chrono::microseconds(100);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const std::optional<ino_t> now = copyInode(folder);
        if (now && now != before) {
            return true;
        }
        if (std::chrono::steady_clock::now() - start > kLongestWrite) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// A click on one cell, press and release as the window gets them, and the repaint: the least
// edit there is. With copies kept it also posts the levels to the copy's writer, which is
// waiting, as edits at a user's pace find it. Only the click is timed. Between clicks the brush
// changes, so that every click changes its cell, the copy's write is waited for, and then both
// variants pause alike, as between a user's clicks: the writer has flushed the folder, and the
// window's thread comes back from a sleep either way.
void clickCell(benchmark::State& state, RecoveryCopies copies) {
    LoadedWindow loaded(copies);
    Form1& window = loaded.window();
    QWidget& surface = surfaceOf(window);
    const QPointF cell(LevelCanvas::kCellAreaOrigin + LevelCanvas::kColumnPitch * 15.5,
                       LevelCanvas::kCellAreaOrigin + LevelCanvas::kRowPitch * 20.5);
    bool solid = false;
    auto changeBrush = [&] {
        solid = !solid;
        solid ? window.editor().Command1_Click() : window.editor().Command6_Click();
        QCoreApplication::processEvents();
    };
    // The first edit posts twice, from the press and the release: not the usual case.
    changeBrush();
    stroke(surface, {cell});
    std::optional<ino_t> copy;
    constexpr auto kBetweenClicks = std::chrono::milliseconds(3);
    for (auto _ : state) {
        if (copies == RecoveryCopies::Kept && !waitForNewCopy(loaded.recoveryFolder(), copy)) {
            state.SkipWithError("the recovery copy was not written");
            return;
        }
        std::this_thread::sleep_for(kBetweenClicks);
        copy = copyInode(loaded.recoveryFolder());
        changeBrush();
        const auto start = std::chrono::steady_clock::now();
        stroke(surface, {cell});
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!window.editor().isModified()) {
        state.SkipWithError("the clicks left no edit");
    }
}

bool filledWith(const LevelStore& store, int level, CellKind kind) {
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            if (store.get(level, row, column) != kind) {
                return false;
            }
        }
    }
    return true;
}

// Undo of a stroke that repainted every cell of the level shown, with the level's redraw and
// repaint; the redo between undos is not timed.
void undoFullLevel(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    std::vector<QPointF> rows;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        const double y = LevelCanvas::kOrigin + LevelCanvas::kRowPitch * row;
        rows.push_back({row % 2 == 0 ? 10.0 : 317.0, y});
        rows.push_back({row % 2 == 0 ? 317.0 : 10.0, y});
    }
    window.editor().Command5_Click();
    stroke(surfaceOf(window), rows);
    QCoreApplication::processEvents();
    if (!filledWith(window.editor().store(), window.editor().currentLevel(), kExplosive)) {
        state.SkipWithError("the stroke did not fill the level");
        return;
    }
    for (auto _ : state) {
        window.editor().undo();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.editor().redo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (window.editor().history().undoCount() != 1) {
        state.SkipWithError("the fill was not one edit");
    }
}

BENCHMARK(redrawFloor)->Name("redraw/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(redrawLevel)->Name("redraw/drawLevel")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(changeLevel, actualSize, 1)
    ->Name("levelchange/VScroll1_Change")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(changeLevel, zoomed, 4)
    ->Name("levelchange/VScroll1_Change-4x")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(strokeDiagonal, actualSize, 1)
    ->Name("stroke/diagonal")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(strokeDiagonal, zoomed, 4)
    ->Name("stroke/diagonal-4x")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(undoFullLevel)->Name("undo/fullLevel")->Unit(benchmark::kMicrosecond)->UseRealTime();
// A fixed count: each iteration also waits for a flushed write, which is not timed.
BENCHMARK_CAPTURE(clickCell, kept, RecoveryCopies::Kept)
    ->Name("stroke/oneCell")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(clickCell, none, RecoveryCopies::None)
    ->Name("stroke/oneCell-no-copy")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);

}  // namespace
