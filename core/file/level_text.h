#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "callback_ref.h"
#include "level.h"
#include "level_store.h"

namespace qlb {

// The text of a level file: line 1 holds the number of levels N, then every cell of levels
// 0 … N − 1, level by level, row by row, column by column, one decimal number a line, each
// line ending in CR LF.

using LevelCountHandler = CallbackRef<void(std::int16_t count)>;
using LevelCellHandler = CallbackRef<void(int level, int row, int column)>;
// Fills into with up to room bytes of what follows in a file, and returns how many; 0 at its end.
using LevelTextSource = CallbackRef<std::size_t(char* into, std::size_t room)>;

// Reads text into store, calling onCount once the count is known and onCell after each cell.
// Accepts LF as well as CR LF and blanks around a number; anything else fails with a LoadError
// that names fileName and the line. Lines after the last cell of the last level are not read.
void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell);
// The same, reading the text a piece at a time from source, and no further than it needs.
void parseLevels(LevelTextSource source, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell);
// What follows the last level, for a reader that looks past it as the editor never does: held,
// the text already taken in beyond the last level's line, then whatever more gives.
using LevelTextRest = CallbackRef<void(std::string_view held, LevelTextSource more)>;
// The same, then handing what follows the last level to onRest.
void parseLevels(LevelTextSource source, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell, LevelTextRest onRest);

// The exact bytes of a file holding count levels; a count of 0 or below gives the count alone.
std::string formatLevels(const LevelStore& store, std::int16_t count);

// One level as text, as the clipboard carries it: its 1,240 cells as the lines of a level file
// give them, row by row, column by column, without the count line. Read by the level file's own
// rules; blank lines may follow it, anything else fails with a LoadError that names sourceName
// and the line.
Level parseLevel(std::string_view text, std::string_view sourceName);
std::string formatLevel(const Level& level);

}  // namespace qlb
