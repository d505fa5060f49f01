#pragma once

#include <QFont>

// The fonts of the two labels, or stand-ins where the desktop lacks them.
namespace qlb::LabelFonts {

// "MS Sans Serif" 12 pt regular, else the desktop's own sans at that size.
QFont brushIndicator();
// "LcdD" 15.75 pt bold, else the desktop's monospace, bold, at that size.
QFont status();

}  // namespace qlb::LabelFonts
