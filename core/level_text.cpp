#include "level_text.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t kQuotedTextLimit = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Quotes a bad line for a message, printable and short.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text.substr(0, kQuotedTextLimit)) {
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (text.size() > kQuotedTextLimit) {
        out += "...";
    }
    return out + "\"";
}

bool isWholeNumber(std::string_view text) {
    std::size_t digits = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (digits == text.size()) {
        return false;
    }
    for (; digits < text.size(); ++digits) {
        if (text[digits] < '0' || text[digits] > '9') {
            return false;
        }
    }
    return true;
}

// Hands out the numbers of a level file one line at a time, keeping count of the lines.
class LineReader {
  public:
    LineReader(std::string_view text, std::string_view fileName)
        : text_(text), fileName_(fileName) {}

    bool atEnd() const { return position_ >= text_.size(); }
    int lineNumber() const { return lineNumber_; }

    std::int16_t nextNumber() {
        std::string_view line = nextLine();
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        while (!line.empty() && isBlank(line.back())) {
            line.remove_suffix(1);
        }
        if (!isWholeNumber(line)) {
            fail(quoted(line) + " is not a whole number");
        }
        long long value = 0;
        auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || value < std::numeric_limits<std::int16_t>::min() ||
            value > std::numeric_limits<std::int16_t>::max()) {
            fail(std::string(line) + " is outside the range -32768 to 32767");
        }
        return static_cast<std::int16_t>(value);
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(std::string(fileName_) + ", line " + std::to_string(lineNumber_) +
                                 ": " + reason);
    }

    [[noreturn]] void failAtEnd(const std::string& reason) const {
        throw std::runtime_error(std::string(fileName_) + " ends before line " +
                                 std::to_string(lineNumber_ + 1) + ": " + reason);
    }

  private:
    std::string_view nextLine() {
        const std::size_t start = position_;
        const void* found = std::memchr(text_.data() + start, '\n', text_.size() - start);
        const std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                  : text_.size();
        position_ = found ? end + 1 : end;
        ++lineNumber_;
        std::string_view line = text_.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

    std::string_view text_;
    std::string_view fileName_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
};

std::int16_t readCount(LineReader& reader) {
    if (reader.atEnd()) {
        reader.failAtEnd("the file is empty, and line 1 should hold the number of levels");
    }
    const std::int16_t count = reader.nextNumber();
    if (count > LevelStore::kLevelSlots) {
        reader.fail("the file declares " + std::to_string(count) + " levels, but at most " +
                    std::to_string(LevelStore::kLevelSlots) + " levels fit");
    }
    return count;
}

void appendNumber(std::string& out, int value) {
    char digits[8];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
    out += "\r\n";
}

}  // namespace

void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 const LevelCountHandler& onCount, const LevelCellHandler& onCell) {
    LineReader reader(text, fileName);
    const std::int16_t count = readCount(reader);
    onCount(count);
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                if (reader.atEnd()) {
                    reader.failAtEnd("level " + std::to_string(level + 1) + " of the " +
                                     std::to_string(count) +
                                     " levels declared on line 1 is incomplete");
                }
                store.set(level, row, column, reader.nextNumber());
                onCell(level, row, column);
            }
        }
    }
}

std::string formatLevels(const LevelStore& store, std::int16_t count) {
    std::string out;
    constexpr std::size_t kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;
    out.reserve(8 + (count > 0 ? static_cast<std::size_t>(count) * kCellsPerLevel * 3 : 0));
    appendNumber(out, count);
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                appendNumber(out, store.get(level, row, column));
            }
        }
    }
    return out;
}
