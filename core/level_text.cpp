#include "level_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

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

// The writer's own lines (one digit and CR LF) straight ahead in a LineReader's buffer, up to
// where the reader would want more of the source. Taken with the position in a local: kept in
// the reader across the per-cell callback, the position was stored and loaded back for every
// cell, a chain through memory that was a quarter of a load (bench/README.md).
class WriterLines {
  public:
    static constexpr std::ptrdiff_t kLength = 3;

    WriterLines(const char* next, const char* stop) : next_(next), stop_(stop) {}

    bool take(std::int16_t& value) {
        if (next_ < stop_ && isDigit(next_[0]) && next_[1] == '\r' && next_[2] == '\n') {
            value = static_cast<std::int16_t>(next_[0] - '0');
            next_ += kLength;
            return true;
        }
        return false;
    }
    const char* next() const { return next_; }

  private:
    const char* next_;
    const char* stop_;  // a line may start before this and lie whole in the buffer
};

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

    // The writer's lines ahead, as far as nextNumber would take them without reading more; hand
    // them back with skipWriterLines before anything else is read.
    WriterLines writerLines() const {
        const std::ptrdiff_t reserve = atEof_ ? WriterLines::kLength : kLongestPlainLine;
        return {next_, end_ - next_ >= reserve ? end_ - reserve + 1 : next_};
    }
    void skipWriterLines(const WriterLines& taken) {
        lineNumber_ += static_cast<int>((taken.next() - next_) / WriterLines::kLength);
        next_ = taken.next();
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
    WriterLines lines = reader.writerLines();
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                std::int16_t value = 0;
                if (!lines.take(value)) [[unlikely]] {
                    reader.skipWriterLines(lines);
                    if (reader.atEnd()) {
                        reader.failAtEnd("level " + std::to_string(level + 1) + " of the " +
                                         std::to_string(count) +
                                         " levels declared on line 1 is incomplete");
                    }
                    value = reader.nextNumber();
                    lines = reader.writerLines();
                }
                store.set(level, row, column, value);
                onCell(level, row, column);
            }
        }
    }
}

}  // namespace

void parseLevels(std::string_view text, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell) {
    LineReader reader(text, fileName);
    readLevels(reader, store, onCount, onCell);
}

void parseLevels(LevelTextSource source, std::string_view fileName, LevelStore& store,
                 LevelCountHandler onCount, LevelCellHandler onCell) {
    LineReader reader(source, fileName);
    readLevels(reader, store, onCount, onCell);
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
