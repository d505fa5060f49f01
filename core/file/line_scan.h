#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level_text_characters.h"

namespace qlb {

// What the slow reading of one line learns from its text once the blanks around it are gone,
// without keeping more of it than a message quotes: a line may be as long as the file.
class LineScan {
  public:
    void add(char c) {
        show(c);
        if (length_ == 1 && c == '-') {
            negative_ = true;
        } else if (LevelTextCharacters::isDigit(c)) {
            ++digits_;
            magnitude_ = std::min(magnitude_ * 10 + (c - '0'), kBeyondRange);
        } else {
            wellFormed_ = false;
        }
    }
    // Blanks inside the line: count of them, the first of which are shown.
    void addBlanks(std::size_t count, std::string_view shown) {
        for (char c : shown) {
            show(c);
        }
        length_ += count - shown.size();
        wellFormed_ = wellFormed_ && count == 0;
    }

    bool isWholeNumber() const { return wellFormed_ && digits_ > 0; }
    // Not a number, with more text kept than a message shows.
    bool isSettledAsNoNumber() const {
        return !wellFormed_ && length_ > LevelTextCharacters::kQuotedTextLimit;
    }
    bool isInRange() const { return magnitude_ <= (negative_ ? 32768 : 32767); }
    // What is wrong with the text as a cell's value, or none for a whole number in range.
    std::optional<std::string> fault() const {
        if (!isWholeNumber()) {
            return quoted() + " is not a whole number";
        }
        if (!isInRange()) {
            return quoted() + " is outside the range -32768 to 32767";
        }
        return std::nullopt;
    }
    std::int16_t value() const {
        return static_cast<std::int16_t>(negative_ ? -magnitude_ : magnitude_);
    }
    // The line for a message, printable and short.
    std::string quoted() const {
        return "\"" + shown_ + (length_ > LevelTextCharacters::kQuotedTextLimit ? "..." : "") +
               "\"";
    }

  private:
    static constexpr int kBeyondRange = 100000;

    void show(char c) {
        if (shown_.size() < LevelTextCharacters::kQuotedTextLimit) {
            shown_ += LevelTextCharacters::printable(c);
        }
        ++length_;
    }

    std::string shown_;
    std::size_t length_ = 0;
    std::size_t digits_ = 0;
    int magnitude_ = 0;
    bool negative_ = false;
    bool wellFormed_ = true;
};

}  // namespace qlb
