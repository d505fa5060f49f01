#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cell.h"
#include "cell_block.h"

namespace qlb {

// A block of cells as plain text, as the clipboard carries it to and from other programs: its
// rows, one a line ending in CR LF as in the level file, its values in decimal separated by single
// spaces.
std::string formatBlock(const CellBlock& block);

// Reads a block's text: 1 … 40 rows, one a line, each of 1 … 31 whole numbers from -32768 to
// 32767 separated by spaces or tabs, every row as long as the first. Accepts LF as well as CR LF,
// blanks around a row and blank lines after the last one; anything else fails with a LoadError
// that names sourceName and the line.
CellBlock parseBlock(std::string_view text, std::string_view sourceName);

// Whether text is read as one level rather than a block: it has more lines, up to its last line
// with text, than a block has rows, and its first holds one value, as a level's lines do.
bool isLevelText(std::string_view text);

// The note this program puts beside a block's text: where the block was copied from, by its
// top-left cell. Reading gives none for a note that names no cell of a level.
std::string formatBlockOrigin(Cell topLeft);
std::optional<Cell> parseBlockOrigin(std::string_view note);

}  // namespace qlb
