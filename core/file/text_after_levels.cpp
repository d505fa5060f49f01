#include "text_after_levels.h"

#include <memory>

#include "blank_line.h"

namespace qlb {

namespace {

// Counts the lines of text given a piece at a time until one holds more than blanks.
class BlankLines {
  public:
    // Whether text holds the first character that is not blank, the line counting to it.
    bool endIn(std::string_view text) {
        for (const char c : text) {
            if (c == '\n') {
                ++line_;
            } else if (!isBlankLineCharacter(c)) {
                return true;
            }
        }
        return false;
    }
    int line() const { return line_; }

  private:
    int line_ = 1;
};

}  // namespace

std::optional<int> firstLineWithText(std::string_view held, LevelTextSource more) {
    BlankLines lines;
    if (lines.endIn(held)) {
        return lines.line();
    }
    constexpr std::size_t kPieceSize = 64 * 1024;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPieceSize);
    for (std::size_t got = more(piece.get(), kPieceSize); got > 0;
         got = more(piece.get(), kPieceSize)) {
        if (lines.endIn({piece.get(), got})) {
            return lines.line();
        }
    }
    return std::nullopt;
}

}  // namespace qlb
