#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "callback_ref.h"
#include "level_store.h"

namespace qlb {

// The text of a level file: line 1 holds the number of levels N, then every cell of levels
// 0 … N − 1, level by level, row by row, column by column, one decimal number a line, each
// line ending in CR LF.

using LevelCountHandler = CallbackRef<void(std::int16_t count)>;
using LevelCellHandler = CallbackRef<void(int level, int row, int column)>;

// Reads text into store, calling onCount once the count is known and onCell after each cell.
// Accepts LF as well as CR LF and blanks around a number; anything else fails with a LoadError
// that names fileName and the line. Lines after the last cell of the last level are not read.
void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell);

// The exact bytes of a file holding count levels; a count of 0 or below gives the count alone.
std::string formatLevels(const LevelStore& store, std::int16_t count);

}  // namespace qlb
