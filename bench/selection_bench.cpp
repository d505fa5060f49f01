#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <chrono>
#include <stdexcept>

#include "loaded_window.h"
#include "window_input.h"

using namespace qlb;

namespace {

QScrollBar& selectorOf(Form1& window) {
    auto* const selector = window.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    if (selector == nullptr) {
        throw std::runtime_error("The window has no VScroll1");
    }
    return *selector;
}

// The window's own shortcut for key, which runs its handler as the key would, through the
// window's dispatch and with the outline and the descriptions brought up to date.
QShortcut& shortcutFor(Form1& window, const QKeySequence& key) {
    for (QShortcut* const shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->keys().contains(key)) {
            return *shortcut;
        }
    }
    throw std::runtime_error("The window has no shortcut " + key.toString().toStdString());
}

// The cells from the top-left to row 38, column 29 selected with the Select tool, copied and
// pasted: a block of 39 × 30 cells, the largest that can move, floats over the level shown.
void floatNearlyWholeLevel(Form1& window) {
    LevelEditor& editor = window.editor();
    editor.chooseTool(Tool::Select);
    stroke(surfaceOf(window), {cellPoint(0, 0), cellPoint(38, 29)});
    editor.copyLevel();
    editor.pasteLevel();
    QCoreApplication::processEvents();
}

// The floating block moved one cell by the canvas's arrow keys, right and back, with the
// redraw of what changed and the repaint.
void moveFloatingBlock(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    floatNearlyWholeLevel(window);
    if (window.editor().selection().floating() == nullptr) {
        state.SkipWithError("no block floats");
        return;
    }
    QWidget& surface = surfaceOf(window);
    bool right = false;
    for (auto _ : state) {
        right = !right;
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface, &press);
        QCoreApplication::processEvents();
    }
}

// One of the selection's keys, as one edit with the redraw and the repaint; the undo between
// presses, and setUp's float, are not timed.
void timeSelectionKey(benchmark::State& state, Form1& window, const QKeySequence& key,
                      void (*setUp)(Form1&)) {
    QShortcut& shortcut = shortcutFor(window, key);
    for (auto _ : state) {
        if (setUp != nullptr) {
            setUp(window);
        }
        const auto start = std::chrono::steady_clock::now();
        emit shortcut.activated();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!window.editor().canUndo()) {
            state.SkipWithError("the key made no edit");
            return;
        }
        window.editor().undo();
        QCoreApplication::processEvents();
    }
}

// Enter places a block of a whole level, pasted over another.
void placeFloatingBlock(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    window.editor().chooseTool(Tool::Select);
    window.editor().selectAll();
    window.editor().copyLevel();
    selectorOf(window).setValue(2);
    QCoreApplication::processEvents();
    timeSelectionKey(state, window, QKeySequence(Qt::Key_Return),
                     [](Form1& w) { w.editor().pasteLevel(); });
}

// X or Delete on the whole level selected.
void wholeSelection(benchmark::State& state, Qt::Key key) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    window.editor().chooseTool(Tool::Select);
    window.editor().selectAll();
    QCoreApplication::processEvents();
    timeSelectionKey(state, window, QKeySequence(key), nullptr);
}

BENCHMARK(moveFloatingBlock)
    ->Name("selection/moveFloat")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(placeFloatingBlock)
    ->Name("selection/placeFloat")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(wholeSelection, flip, Qt::Key_X)
    ->Name("selection/flipWhole")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(wholeSelection, clear, Qt::Key_Delete)
    ->Name("selection/clearWhole")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace
