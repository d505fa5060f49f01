#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "level_text.h"
#include "level_text_characters.h"
#include "writer_row.h"

namespace qlb {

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

    [[noreturn]] void fail(const std::string& reason) const;
    // Fails naming the line `after` lines past the last one read.
    [[noreturn]] void failAfter(int after, const std::string& reason) const;
    [[noreturn]] void failAtEnd(const std::string& reason) const;

  private:
    static constexpr std::size_t kPieceSize = 64 * 1024;
    // Lines the one-pass reader takes when they lie whole in the buffer; longer ones, with many
    // blanks, go the slow way.
    static constexpr std::ptrdiff_t kLongestPlainLine = 64;

    // Keeps what is left unread and adds what follows it in the source; false at its end.
    bool readMore();
    int nextChar();

    // Reads a line that is a number in range in one pass, as nearly every line is; leaves
    // anything else, untouched, to nextNumberOrFail, which is slower but explains the failure.
    // The inline store and the in-place read made a load several times faster (bench/README.md).
    bool tryPlainNumber(std::int16_t& value) {
        const char* p = next_;
        const char* const end = end_;
        // The writer's line for each of the four kinds: one digit and CR LF.
        if (end - p >= 3 && LevelTextCharacters::isDigit(p[0]) &&
            std::memcmp(p + 1, "\r\n", 2) == 0) {
            next_ += 3;
            ++lineNumber_;
            value = static_cast<std::int16_t>(p[0] - '0');
            return true;
        }
        while (p != end && LevelTextCharacters::isBlank(*p)) {
            ++p;
        }
        const bool negative = p != end && *p == '-';
        p += negative ? 1 : 0;
        const char* const digits = p;
        int magnitude = 0;
        for (; p != end && LevelTextCharacters::isDigit(*p) && magnitude <= 32768; ++p) {
            magnitude = magnitude * 10 + (*p - '0');
        }
        if (p == digits || magnitude > (negative ? 32768 : 32767)) {
            return false;
        }
        while (p != end && LevelTextCharacters::isBlank(*p)) {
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
    std::int16_t nextNumberOrFail();

    static constexpr int kEnd = -1;

    std::string_view fileName_;
    std::optional<LevelTextSource> source_;
    std::unique_ptr<char[]> buffer_;  // left uninitialised: only what the source fills is read
    const char* next_;
    const char* end_;
    bool atEof_ = false;
    int lineNumber_ = 0;
};

}  // namespace qlb
