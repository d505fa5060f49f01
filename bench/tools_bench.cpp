#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <chrono>

#include "loaded_window.h"
#include "window_input.h"

using namespace qlb;

namespace {

void sendMove(QWidget& surface, QPointF position) {
    QMouseEvent event(QEvent::MouseMove, position, surface.mapToGlobal(position), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &event);
}

// A click with Fill on a level of nothing but Empty cells, which paints all 1,240, with the
// repaint; its undo, between clicks, is not timed.
void fillEmptyLevel(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    LevelEditor& editor = window.editor();
    editor.Command7_Click();
    editor.Command7_Click();  // 19 levels: room for one more
    editor.insertLevel();     // empty, and shown
    editor.chooseTool(Tool::Fill);
    QCoreApplication::processEvents();
    QWidget& surface = surfaceOf(window);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stroke(surface, {cellPoint(20, 15)});
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        editor.undo();
        QCoreApplication::processEvents();
    }
}

// A whole-level transform of a full level through the editor, with the redraw and the repaint.
void transform(benchmark::State& state, void (*run)(LevelEditor&)) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    for (auto _ : state) {
        run(window.editor());
        QCoreApplication::processEvents();
    }
}

// One pointer move while a line or rectangle is dragged out from corner to corner, which
// redraws the preview where it changed, with the repaint; with mirror painting on, the shape and
// its image.
void previewMove(benchmark::State& state, Tool tool, bool mirror) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    window.editor().chooseTool(tool);
    if (mirror) {
        window.editor().toggleMirror();
    }
    QWidget& surface = surfaceOf(window);
    stroke(surface, {cellPoint(0, 0)});  // released: a press alone would leave the drag going
    QMouseEvent press(QEvent::MouseButtonPress, cellPoint(0, 0),
                      surface.mapToGlobal(cellPoint(0, 0)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &press);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        sendMove(surface, far ? cellPoint(39, 30) : cellPoint(38, 29));
        QCoreApplication::processEvents();
    }
}

BENCHMARK(fillEmptyLevel)
    ->Name("tools/fillEmptyLevel")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(transform, flip, [](LevelEditor& e) { e.flipLeftRight(); })
    ->Name("tools/flip")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(transform, shift, [](LevelEditor& e) { e.shiftLevel(0, 1); })
    ->Name("tools/shift")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(previewMove, line, Tool::Line, false)
    ->Name("tools/previewLine")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(previewMove, rectangle, Tool::Rectangle, false)
    ->Name("tools/previewRectangle")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(previewMove, filled, Tool::FilledRectangle, false)
    ->Name("tools/previewFilledRectangle")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(previewMove, mirroredFilled, Tool::FilledRectangle, true)
    ->Name("tools/previewFilledRectangleMirrored")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
