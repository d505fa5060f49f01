#include "level_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "blank_line.h"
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

char printable(char c) {
    return (c >= 0x20 && c < 0x7f) ? c : '?';
}

// What the slow reading of one line learns from its text once the blanks around it are gone,
// without keeping more of it than a message quotes: a line may be as long as the file.
class LineScan {
  public:
    void add(char c) {
        show(c);
        if (length_ == 1 && c == '-') {
            negative_ = true;
        } else if (isDigit(c)) {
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
    bool isSettledAsNoNumber() const { return !wellFormed_ && length_ > kQuotedTextLimit; }
    bool isInRange() const { return magnitude_ <= (negative_ ? 32768 : 32767); }
    std::int16_t value() const {
        return static_cast<std::int16_t>(negative_ ? -magnitude_ : magnitude_);
    }
    // The line for a message, printable and short.
    std::string quoted() const {
        return "\"" + shown_ + (length_ > kQuotedTextLimit ? "..." : "") + "\"";
    }

  private:
    static constexpr int kBeyondRange = 100000;

    void show(char c) {
        if (shown_.size() < kQuotedTextLimit) {
            shown_ += printable(c);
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

// A line as the writer writes each of the four kinds: one digit and CR LF.
constexpr int kWriterLineLength = 3;
constexpr int kWriterRowLength = kWriterLineLength * LevelStore::kColumns;
// A row is checked in whole 64-bit words, so the few bytes after it must be there to read.
constexpr int kWriterRowWords = (kWriterRowLength + 7) / 8;
constexpr std::ptrdiff_t kWriterRowBytes = kWriterRowWords * 8;

// What isWriterRow compares a row with, word by word: a byte passes when (byte & high) ^ expected
// and ((byte & low) + add) & carry are both 0, that is, a digit where the line starts (high
// nibble 3, low nibble at most 9, so that adding 6 carries nothing into bit 4), then CR and LF.
// The bytes after the row are not looked at.
struct WriterRowPattern {
    using Words = std::array<std::uint64_t, kWriterRowWords>;
    Words high, expected, low, add, carry;
};

constexpr WriterRowPattern writerRowPattern() {
    using Bytes = std::array<unsigned char, kWriterRowBytes>;
    Bytes high{}, expected{}, low{}, add{}, carry{};
    for (std::size_t i = 0; i < kWriterRowLength; ++i) {
        switch (i % kWriterLineLength) {
            case 0:
                high[i] = 0xf0;
                expected[i] = '0';
                low[i] = 0x0f;
                add[i] = 6;
                carry[i] = 0x10;
                break;
            case 1:
                high[i] = 0xff;
                expected[i] = '\r';
                break;
            default:
                high[i] = 0xff;
                expected[i] = '\n';
        }
    }
    // The words as read from memory, whatever the byte order.
    using Words = WriterRowPattern::Words;
    return {std::bit_cast<Words>(high), std::bit_cast<Words>(expected), std::bit_cast<Words>(low),
            std::bit_cast<Words>(add), std::bit_cast<Words>(carry)};
}

// Whether the kColumns lines at row, which has kWriterRowBytes readable bytes, are each one digit
// and CR LF. Eight bytes at a time and without a branch: line by line, with a branch for each,
// the check took as long as the cells' callbacks (bench/README.md).
bool isWriterRow(const char* row) {
    static constexpr WriterRowPattern kPattern = writerRowPattern();
    std::uint64_t mismatch = 0;
    for (std::size_t k = 0; k < kWriterRowWords; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, row + k * 8, sizeof word);
        mismatch |= ((word & kPattern.high[k]) ^ kPattern.expected[k]) |
                    (((word & kPattern.low[k]) + kPattern.add[k]) & kPattern.carry[k]);
    }
    return mismatch == 0;
}

// Hands out the numbers of a level file one line at a time, keeping count of the lines. It reads
// the text from memory or, a piece at a time, from a source, so that reading a file takes the
// same memory however long the file is.
class LineReader {
  public:
    LineReader(std::string_view text, std::string_view fileName)
        : fileName_(fileName), next_(text.data()), end_(text.data() + text.size()), atEof_(true) {}
    LineReader(LevelTextSource source, std::string_view fileName)
        : fileName_(fileName),
          source_(source),
          buffer_(std::make_unique_for_overwrite<char[]>(kPieceSize)),
          next_(buffer_.get()),
          end_(buffer_.get()) {}

    bool atEnd() { return next_ == end_ && !readMore(); }

    std::int16_t nextNumber() {
        if (!atEof_ && end_ - next_ < kLongestPlainLine) {
            readMore();
        }
        std::int16_t value = 0;
        return tryPlainNumber(value) ? value : nextNumberOrFail();
    }

    // What is left of text read from memory.
    std::string_view rest() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }

    // The next row's lines, all kColumns of them, when each is one digit and CR LF and nextNumber
    // would read them without reading more of the source: the digit of column c is at
    // [c * kWriterLineLength]. Null when not, taking nothing.
    const char* takeWriterRow() {
        if (end_ - next_ < kWriterRowBytes + (atEof_ ? 0 : kLongestPlainLine) ||
            !isWriterRow(next_)) {
            return nullptr;
        }
        const char* const row = next_;
        next_ += kWriterRowLength;
        lineNumber_ += LevelStore::kColumns;
        return row;
    }

    [[noreturn]] void fail(const std::string& reason) const { failAfter(0, reason); }

    // Fails naming the line `after` lines past the last one read.
    [[noreturn]] void failAfter(int after, const std::string& reason) const {
        const int line = lineNumber_ + after;
        throw LoadError(std::string(fileName_) + ", line " + std::to_string(line) + ": ", line,
                        reason);
    }

    [[noreturn]] void failAtEnd(const std::string& reason) const {
        const int line = lineNumber_ + 1;
        throw LoadError(std::string(fileName_) + " ends before line " + std::to_string(line) + ": ",
                        line, reason);
    }

  private:
    static constexpr std::size_t kPieceSize = 64 * 1024;
    // Lines the one-pass reader takes when they lie whole in the buffer; longer ones, with many
    // blanks, go the slow way.
    static constexpr std::ptrdiff_t kLongestPlainLine = 64;

    // Keeps what is left unread and adds what follows it in the source; false at its end.
    bool readMore() {
        if (atEof_) {
            return false;
        }
        const auto kept = static_cast<std::size_t>(end_ - next_);
        std::memmove(buffer_.get(), next_, kept);
        const std::size_t got = (*source_)(buffer_.get() + kept, kPieceSize - kept);
        next_ = buffer_.get();
        end_ = next_ + kept + got;
        atEof_ = got == 0;
        return got > 0;
    }

    int nextChar() {
        if (next_ == end_ && !readMore()) {
            return kEnd;
        }
        return static_cast<unsigned char>(*next_++);
    }

    // Reads a line that is a number in range in one pass, as nearly every line is; leaves
    // anything else, untouched, to nextNumberOrFail, which is slower but explains the failure.
    // With the inline store and the in-place read it took a load from 14 to 3.6 times the time
    // of reading the file alone (bench/README.md).
    bool tryPlainNumber(std::int16_t& value) {
        const char* p = next_;
        const char* const end = end_;
        // The writer's line for each of the four kinds: one digit and CR LF.
        if (end - p >= 3 && isDigit(p[0]) && std::memcmp(p + 1, "\r\n", 2) == 0) {
            next_ += 3;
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
        // A line cut by the end of the buffer may go on in the source.
        if ((p == end && !atEof_) || (p != end && *p++ != '\n')) {
            return false;
        }
        next_ = p;
        ++lineNumber_;
        value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
        return true;
    }

    // Reads the line a character at a time: a line ends at LF or at the end of the file, loses
    // one CR just before that, and then the blanks at either end.
    std::int16_t nextNumberOrFail() {
        ++lineNumber_;
        LineScan scan;
        int c = nextChar();
        while (c != kEnd && isBlank(static_cast<char>(c))) {
            c = nextChar();
        }
        std::size_t blanks = 0;  // blanks since the last character kept, the first ones shown
        std::string shownBlanks;
        bool carriageReturn = false;  // a CR since then, dropped if the line ends here
        auto keepPending = [&] {
            scan.addBlanks(blanks, shownBlanks);
            blanks = 0;
            shownBlanks.clear();
            if (carriageReturn) {
                scan.add('\r');
                carriageReturn = false;
            }
        };
        for (; c != kEnd && c != '\n'; c = nextChar()) {
            const char ch = static_cast<char>(c);
            if (isBlank(ch) || ch == '\r') {
                if (carriageReturn) {
                    keepPending();
                }
                if (ch == '\r') {
                    carriageReturn = true;
                    continue;
                }
                ++blanks;
                if (shownBlanks.size() < kQuotedTextLimit) {
                    shownBlanks += ch;
                }
            } else {
                keepPending();
                scan.add(ch);
            }
            if (scan.isSettledAsNoNumber()) {
                break;  // the rest of the line, however long, would not change the message
            }
        }
        if (!scan.isWholeNumber()) {
            fail(scan.quoted() + " is not a whole number");
        }
        if (!scan.isInRange()) {
            fail(scan.quoted() + " is outside the range -32768 to 32767");
        }
        return scan.value();
    }

    static constexpr int kEnd = -1;

    std::string_view fileName_;
    std::optional<LevelTextSource> source_;
    std::unique_ptr<char[]> buffer_;  // left uninitialised: only what the source fills is read
    const char* next_;
    const char* end_;
    bool atEof_ = false;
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

void readLevels(LineReader& reader, LevelStore& store, LevelCountHandler onCount,
                LevelCellHandler onCell) {
    const std::int16_t count = readCount(reader);
    onCount(count);
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            // Nearly every row is the writer's, taken whole after one check. Line by line, the
            // reader's position was stored across each cell's callback and loaded back for the
            // next line, a chain through memory that with the checks was nearly half of a load
            // (bench/README.md).
            if (const char* const digits = reader.takeWriterRow()) {
                for (int column = 0; column < LevelStore::kColumns; ++column) {
                    store.set(level, row, column,
                              static_cast<CellKind>(digits[column * kWriterLineLength] - '0'));
                    onCell(level, row, column);
                }
                continue;
            }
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

// Blank lines, as a text editor may leave after the last line, and nothing else.
bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), isBlankLineCharacter);
}

// How many lines into rest its first line with anything but blanks is, counting from 1, and how
// many such lines it holds; 0 and 0 for blank lines alone, as a text editor may leave after the
// last line.
std::pair<int, int> linesWithText(std::string_view rest) {
    int line = 0;
    int first = 0;
    int count = 0;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        ++line;
        if (!isBlankLine(rest.substr(0, end))) {
            first = first == 0 ? line : first;
            ++count;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return {first, count};
}

}  // namespace

void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell) {
    LineReader reader(text, fileName);
    readLevels(reader, store, onCount, onCell);
}

void parseLevels(LevelTextSource source, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell) {
    parseLevels(source, fileName, store, onCount, onCell, [](std::string_view, LevelTextSource) {});
}

void parseLevels(LevelTextSource source, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell, LevelTextRest onRest) {
    LineReader reader(source, fileName);
    readLevels(reader, store, onCount, onCell);
    onRest(reader.rest(), source);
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

Level parseLevel(std::string_view text, std::string_view sourceName) {
    constexpr int kLines = Level::kRows * Level::kColumns;
    LineReader reader(text, sourceName);
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            if (reader.atEnd()) {
                reader.failAtEnd("a level is " + std::to_string(kLines) +
                                 " lines of one number each");
            }
            level.set(row, column, reader.nextNumber());
        }
    }
    if (const auto [first, count] = linesWithText(reader.rest()); first > 0) {
        // One line too many is most likely a level file's count line.
        reader.failAfter(first, "more text follows the level's " + std::to_string(kLines) +
                                    " lines" +
                                    (count == 1 ? "; a level file's first line, the number of "
                                                  "levels, is no part of a level"
                                                : ""));
    }
    return level;
}

std::string formatLevel(const Level& level) {
    std::string out(static_cast<std::size_t>(Level::kRows * Level::kColumns) * kLongestLine, '\0');
    char* end = out.data();
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            end = putLine(end, level.get(row, column));
        }
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace qlb
