#pragma once

#include <QColor>

#include "colour.h"

namespace qlb {

inline QColor toQColor(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Inline, as a level redraw packs 7,440 colours.
inline QRgb toRgb(Colour colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

}  // namespace qlb
