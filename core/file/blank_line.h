#pragma once

namespace qlb {

// Whether c may be all a line holds and still leave it blank, as the lines a text editor leaves
// after the last one: blanks, and the CR of a CR LF line end.
constexpr bool isBlankLineCharacter(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace qlb
