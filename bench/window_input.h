#pragma once

#include <benchmark/benchmark.h>

#include <QPointF>
#include <functional>
#include <vector>

#include "form1.h"

namespace qlb {

// Where a press on the cell lands on the surface.
QPointF cellPoint(int row, int column);
// The window's drawing surface, which takes the mouse over the canvas.
QWidget& surfaceOf(Form1& window);
// One press, a move to each later position, and a release, delivered at once, as the window's
// event loop would deliver the user's.
void stroke(QWidget& surface, const std::vector<QPointF>& positions);
// Times one stroke across the canvas, corner to corner over 70 cells at the window's zoom, then
// afterStroke and the
// repaint, for each iteration. The brush changes between strokes, outside the timing, so that
// every stroke changes its cells.
void timeStrokesAcrossCanvas(benchmark::State& state, Form1& window,
                             const std::function<void()>& afterStroke = {});

}  // namespace qlb
