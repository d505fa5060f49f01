#include "level_text.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "load_error.h"

namespace qlb {

namespace {

constexpr std::size_t kQuotedTextLimit = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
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
        std::int16_t value = 0;
        return tryPlainNumber(value) ? value : nextNumberOrFail();
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw LoadError(std::string(fileName_) + ", line " + std::to_string(lineNumber_) + ": " +
                        reason);
    }

    [[noreturn]] void failAtEnd(const std::string& reason) const {
        throw LoadError(std::string(fileName_) + " ends before line " +
                        std::to_string(lineNumber_ + 1) + ": " + reason);
    }

  private:
    // Reads a line that is a number in range in one pass, as nearly every line is; leaves
    // anything else, untouched, to nextNumberOrFail, which is slower but explains the failure.
    // With the inline store and the in-place read it took a load from 14 to 3.6 times the time
    // of reading the file alone (bench/README.md).
    bool tryPlainNumber(std::int16_t& value) {
        const char* p = text_.data() + position_;
        const char* const end = text_.data() + text_.size();
        // The writer's line for each of the four kinds: one digit and CR LF.
        if (end - p >= 3 && isDigit(p[0]) && std::memcmp(p + 1, "\r\n", 2) == 0) {
            position_ += 3;
            ++lineNumber_;
            value = static_cast<std::int16_t>(p[0] - '0');
            return true;
        }
        while (p != end && isBlank(*p)) {
            ++p;
        }
        const bool negative = p != end && *p == '-';
        p += negative ? 1 : 0;
        const char* const digits = p;
        int magnitude = 0;
        for (; p != end && isDigit(*p) && magnitude <= 32768; ++p) {
            magnitude = magnitude * 10 + (*p - '0');
        }
        if (p == digits || magnitude > (negative ? 32768 : 32767)) {
            return false;
        }
        while (p != end && isBlank(*p)) {
            ++p;
        }
        p += (p != end && *p == '\r') ? 1 : 0;
        if (p != end && *p++ != '\n') {
            return false;
        }
        position_ = static_cast<std::size_t>(p - text_.data());
        ++lineNumber_;
        value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
        return true;
    }

    std::int16_t nextNumberOrFail() {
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
            fail(quoted(line) + " is outside the range -32768 to 32767");
        }
        return static_cast<std::int16_t>(value);
    }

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

constexpr std::size_t kLongestLine = 8;  // "-32768" and CR LF

// Writes value and CR LF at out, which has room for kLongestLine bytes; returns their end.
char* putLine(char* out, int value) {
    if (value >= 0 && value <= 9) {
        *out++ = static_cast<char>('0' + value);  // each of the four kinds
    } else {
        out = std::to_chars(out, out + kLongestLine, value).ptr;
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

}  // namespace

void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell) {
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
    constexpr std::size_t kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;
    const std::size_t lines =
        1 + (count > 0 ? static_cast<std::size_t>(count) * kCellsPerLevel : 0);
    // Written in place into room for the longest lines, then cut to what was written.
    std::string out(lines * kLongestLine, '\0');
    char* end = putLine(out.data(), count);
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                end = putLine(end, store.get(level, row, column));
            }
        }
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace qlb
