#pragma once

#include <QPointF>
#include <vector>

#include "form1.h"

namespace qlb {

// The window's drawing surface, which takes the mouse over the canvas.
QWidget& surfaceOf(Form1& window);
// One press, a move to each later position, and a release, delivered at once, as the window's
// event loop would deliver the user's.
void stroke(QWidget& surface, const std::vector<QPointF>& positions);

}  // namespace qlb
