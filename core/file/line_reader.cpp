/*
 * Holds the out-of-line parts of LineReader. Failures throw LoadError at the current line. The
 * refill moves unread bytes to the front before asking the source for more. The slow number parse
 * feeds characters to LineScan, so that a bad line can be quoted in the error.
 */
#include "line_reader.h"

#include "line_scan.h"
#include "load_error.h"

namespace qlb {

void LineReader::fail(const std::string& reason) const {
    throw LoadError::atLine(fileName_, lineNumber_, reason);
}

void LineReader::failAfter(int after, const std::string& reason) const {
    throw LoadError::atLine(fileName_, lineNumber_ + after, reason);
}

void LineReader::failAtEnd(const std::string& reason) const {
    const int line = lineNumber_ + 1;
    throw LoadError(std::string(fileName_) + " ends before line " + std::to_string(line) + ": ",
                    line, reason);
}

bool LineReader::readMore() {
    if (atEof_) {
        return false;
    }
    // A partial line is carried over, so that a line split across two pieces is read whole.
    const auto kept = static_cast<std::size_t>(end_ - next_);
    std::memmove(buffer_.get(), next_, kept);
    const std::size_t got = (*source_)(buffer_.get() + kept, kPieceSize - kept);
    next_ = buffer_.get();
    end_ = next_ + kept + got;
    // A zero read marks the end for good; later calls return false without asking the source
    // again.
    atEof_ = got == 0;
    return got > 0;
}

int LineReader::nextChar() {
    if (next_ == end_ && !readMore()) {
        return kEnd;
    }
    // The unsigned char cast keeps bytes above 0x7f from equalling kEnd.
    return static_cast<unsigned char>(*next_++);
}

std::int16_t LineReader::nextNumberOrFail() {
    ++lineNumber_;
    LineScan scan;
    int c = nextChar();
    while (c != kEnd && LevelTextCharacters::isBlank(static_cast<char>(c))) {
        c = nextChar();
    }
    std::size_t blanks = 0;  // blanks since the last character kept, the first ones shown
    std::string shownBlanks;
    // Blanks and a CR are held back until a later character shows they are inside the line, so "12
    // \r" scans as "12".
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
        if (LevelTextCharacters::isBlank(ch) || ch == '\r') {
            // A CR followed by a blank or another CR is inside the line, so it and the blanks
            // before it are kept.
            if (carriageReturn) {
                keepPending();
            }
            if (ch == '\r') {
                carriageReturn = true;
                continue;
            }
            ++blanks;
            if (shownBlanks.size() < LevelTextCharacters::kQuotedTextLimit) {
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
    if (const std::optional<std::string> fault = scan.fault()) {
        fail(*fault);
    }
    return scan.value();
}

}  // namespace qlb
