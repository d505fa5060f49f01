#include "level_text.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "blank_line.h"
#include "line_reader.h"
#include "load_error.h"

namespace qlb {

namespace {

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
            // next line, a chain through memory that made loads slow (bench/README.md).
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
