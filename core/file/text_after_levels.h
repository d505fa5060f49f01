#pragma once

#include <optional>
#include <string_view>

#include "level_text.h"

namespace qlb {

// The first line after a level file's last level that holds more than blanks, counted from 1
// there, looking through held and then what more gives, and no further than that line; nothing
// when only blank lines follow, as a text editor leaves them.
std::optional<int> firstLineWithText(std::string_view held, LevelTextSource more);

}  // namespace qlb
