#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "level_store.h"

namespace qlb {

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
inline bool isWriterRow(const char* row) {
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

}  // namespace qlb
