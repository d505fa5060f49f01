#pragma once

#include <cstddef>

namespace qlb::LevelTextCharacters {

// What the characters of a level file's lines are to its reader.

// How much of a faulty line a message quotes.
inline constexpr std::size_t kQuotedTextLimit = 40;

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The character as a message shows it: '?' for any that is not printable ASCII.
inline char printable(char c) {
    return (c >= 0x20 && c < 0x7f) ? c : '?';
}

}  // namespace qlb::LevelTextCharacters
