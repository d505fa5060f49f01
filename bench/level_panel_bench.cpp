#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <chrono>
#include <stdexcept>

#include "level_strip.h"
#include "loaded_window.h"
#include "window_input.h"

using namespace qlb;

namespace {

template <typename Widget>
Widget& partOf(Form1& window, const char* name) {
    auto* const found = window.findChild<Widget*>(QString::fromUtf8(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("The window has no ") + name);
    }
    return *found;
}

enum class Strip { Shown, ShownAndRefreshed, Hidden };

// The same stroke as the window's own item, corner to corner over 70 cells with the repaint:
// with the strip shown, which follows the painted cells at most 25 times a second by its timer,
// as the program runs; shown and brought up to date and repainted after every stroke, its
// worst case; or with the level panel hidden, where the strip does nothing.
void strokeDiagonal(benchmark::State& state, Strip shown) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    partOf<QWidget>(window, "LevelPanel").setVisible(shown != Strip::Hidden);
    auto& strip = partOf<LevelStrip>(window, "LevelStrip");
    timeStrokesAcrossCanvas(state, window, [&] {
        if (shown == Strip::ShownAndRefreshed) {
            strip.refresh();
        }
    });
}

// Every picture of the strip drawn afresh from the levels, as when a file is read, and the
// repaint.
void drawStrip(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    auto& strip = partOf<LevelStrip>(window, "LevelStrip");
    window.editor().Command7_Click();  // 20 levels, as many as the editor makes
    QCoreApplication::processEvents();
    for (auto _ : state) {
        strip.levelsChanged(LevelChange::ofLevels(0, LevelSet::kMaxCount - 1, 0));
        QCoreApplication::processEvents();
    }
}

// One level operation through its button's action, as its key or a click gives it, with the
// repaint; its undo, between operations, is not timed. On 19 levels, so that the operations
// that add a level may.
void levelOperation(benchmark::State& state, const char* button) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    window.editor().Command7_Click();
    window.editor().Command7_Click();
    window.editor().copyLevel();                         // level 1, to paste over another
    partOf<QScrollBar>(window, "VScroll1").setValue(6);  // a level with others on both sides
    QCoreApplication::processEvents();
    QAction& operation = *partOf<QToolButton>(window, button).defaultAction();
    const std::size_t edits = window.editor().history().undoCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation.trigger();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (window.editor().history().undoCount() > edits) {
            window.editor().undo();
            QCoreApplication::processEvents();
        }
    }
}

BENCHMARK_CAPTURE(strokeDiagonal, shown, Strip::Shown)
    ->Name("panel/stroke-strip")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(strokeDiagonal, refreshed, Strip::ShownAndRefreshed)
    ->Name("panel/stroke-strip-refreshed")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(strokeDiagonal, hidden, Strip::Hidden)
    ->Name("panel/stroke-no-strip")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(drawStrip)->Name("panel/drawStrip")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(levelOperation, duplicate, "DuplicateLevel")
    ->Name("panel/duplicate")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(levelOperation, insert, "InsertLevel")
    ->Name("panel/insert")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(levelOperation, moveUp, "MoveLevelUp")
    ->Name("panel/moveUp")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(levelOperation, copy, "CopyLevel")
    ->Name("panel/copy")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(levelOperation, paste, "PasteLevel")
    ->Name("panel/paste")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(levelOperation, pasteAsNew, "PasteLevelAsNew")
    ->Name("panel/pasteAsNew")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace
