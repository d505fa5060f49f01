/*
 * Drives the window with synthetic Qt mouse events for benchmarks. It finds the child widget named
 * Surface and turns a list of positions into one press, moves and a release sent straight to it.
 * It also times such strokes from corner to corner. Between strokes, with timing paused, the loop
 * alternates two editor commands, and at the end it checks that the editor recorded something
 * undoable.
 */
#include "window_input.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <stdexcept>

#include "level_canvas.h"

namespace qlb {

namespace {

void sendMouse(QWidget& surface, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // The global position is mapped from the surface, and sendEvent delivers the event
    // synchronously, so the widget has handled it before this returns.
    QMouseEvent event(type, position, surface.mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&surface, &event);
}

}  // namespace

QPointF cellPoint(int row, int column) {
    const LevelCanvas::BarStart bar = LevelCanvas::cellBar(row, column);
    // The point is one unit right of where the cell's bar starts, on the bar's row.
    return {bar.x0 + 1, bar.y};
}

QWidget& surfaceOf(Form1& window) {
    // findChild searches by object name at any depth; a window without the surface fails with an
    // exception rather than a null dereference.
    auto* const surface = window.findChild<QWidget*>(QStringLiteral("Surface"));
    if (surface == nullptr) {
        throw std::runtime_error("The window has no Surface");
    }
    return *surface;
}

void stroke(QWidget& surface, const std::vector<QPointF>& positions) {
    // positions must not be empty, because front() and back() need an element; with one position,
    // the press and release land on it and no move is sent. Moves carry no button of their own but
    // keep the left button held.
    sendMouse(surface, QEvent::MouseButtonPress, positions.front(), Qt::LeftButton, Qt::LeftButton);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        sendMouse(surface, QEvent::MouseMove, positions[i], Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(surface, QEvent::MouseButtonRelease, positions.back(), Qt::LeftButton, Qt::NoButton);
}

void timeStrokesAcrossCanvas(benchmark::State& state, Form1& window,
                             const std::function<void()>& afterStroke) {
    QWidget& surface = surfaceOf(window);
    // The same corners of the canvas at any zoom.
    const double zoom = double(surface.width()) / window.surfaceImage().width();
    bool solid = false;
    for (auto _ : state) {
        stroke(surface, {QPointF(10, 10) * zoom, QPointF(317, 207) * zoom});
        if (afterStroke) {
            afterStroke();
        }
        // The events queued by the stroke are handled inside the timing, so the repaint is
        // counted.
        QCoreApplication::processEvents();
        state.PauseTiming();
        // solid becomes true first, so iterations alternate Command1_Click, Command6_Click,
        // Command1_Click and so on.
        solid = !solid;
        solid ? window.editor().Command1_Click() : window.editor().Command6_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // This runs once after the loop: if no stroke left an undoable edit, the benchmark is marked
    // as failed.
    if (!window.editor().canUndo()) {
        state.SkipWithError("the strokes reached no edit");
    }
}

}  // namespace qlb
