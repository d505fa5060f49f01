/*
 * Tests the level file text: formatLevels writes a count line and then every used-area cell, one
 * number per line ended by CR LF, and parseLevels reads that text back into a LevelStore.
 * parseLevels takes a file name for its messages, calls the count callback once, and then calls
 * the cell callback for each cell as it stores it. The tests cover exact output bytes, round trips
 * of values outside the named kinds, loose line ends and blanks, and the exact failure message for
 * each kind of bad text, checked through failsToLoad.
 */
#include "level_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "load_failure.h"

using namespace qlb;

namespace {

// The number of cells, and so of lines, that one level takes in a file.
constexpr int kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;

// The text of a file: count, then the given values followed by zeros up to whole levels.
std::string fileText(int count, const std::vector<std::string>& firstCells = {},
                     const std::string& lineEnd = "\r\n") {
    std::string text = std::to_string(count) + lineEnd;
    // A negative count writes no cells, only the count line.
    const int cells = std::max(count, 0) * kCellsPerLevel;
    for (int i = 0; i < cells; ++i) {
        // firstCells fills the earliest cells in file order and zeros fill the rest, each value
        // followed by lineEnd.
        text += (i < static_cast<int>(firstCells.size()) ? firstCells[i] : "0") + lineEnd;
    }
    return text;
}

// Collects what parseLevels reports: the stored cells, every count passed to the count callback,
// and how many cells were reported.
struct Loaded {
    LevelStore store;
    std::vector<std::int16_t> counts;
    int cells = 0;
};

void load(const std::string& text, Loaded& into) {
    parseLevels(
        text, "levels.qdl", into.store, [&](std::int16_t n) { into.counts.push_back(n); },
        [&](int, int, int) { ++into.cells; });
}

TEST(LevelText, WritesTheExactBytesOfAOneLevelFile) {
    LevelStore store;
    store.set(0, 0, 0, kSolid);
    store.set(0, 39, 30, -1);
    store.set(1, 0, 0, kStrong);  // beyond the count: not written
    store.set(0, 40, 0, 5);       // outside the used area: not written
    // The count line, then kSolid written as 1 in the first cell; the middle cells are zeros and
    // the last is -1.
    std::string expected = "1\r\n1\r\n";
    for (int i = 2; i < kCellsPerLevel; ++i) {
        expected += "0\r\n";
    }
    expected += "-1\r\n";
    EXPECT_EQ(formatLevels(store, 1), expected);
}

TEST(LevelText, CountOfZeroOrBelowIsWrittenAlone) {
    LevelStore store;
    store.set(0, 0, 0, kSolid);
    // Zero and negative counts write their count line only, with no cells.
    EXPECT_EQ(formatLevels(store, 0), "0\r\n");
    EXPECT_EQ(formatLevels(store, -3), "-3\r\n");
}

TEST(LevelText, ForeignValuesComeBackByteForByte) {
    const std::string text = fileText(2, {"7", "-1", "32767", "-32768", "3", "2", "1", "20"});
    Loaded loaded;
    load(text, loaded);
    EXPECT_EQ(loaded.store.get(0, 0, 0), 7);
    EXPECT_EQ(loaded.store.get(0, 0, 1), -1);
    EXPECT_EQ(loaded.store.get(0, 0, 2), 32767);
    EXPECT_EQ(loaded.store.get(0, 0, 3), -32768);
    // Writing the same two levels must reproduce the input byte for byte.
    EXPECT_EQ(formatLevels(loaded.store, 2), text);
}

TEST(LevelText, CallsOnCountFirstThenOnCellInFileOrder) {
    LevelStore store;
    std::vector<std::string> events;
    parseLevels(
        fileText(2, {"1"}), "levels.qdl", store,
        [&](std::int16_t n) {
            // Records the first cell's value at the time of the count callback: it is still 0, so
            // the count comes before any cell is stored.
            events.push_back("count " + std::to_string(n) + " first cell " +
                             std::to_string(store.get(0, 0, 0)));
        },
        [&](int level, int row, int column) {
            events.push_back(std::to_string(level) + "," + std::to_string(row) + "," +
                             std::to_string(column) + "=" +
                             std::to_string(store.get(level, row, column)));
        });
    // One count event and one event per cell of the two levels.
    ASSERT_EQ(events.size(), 1u + 2u * kCellsPerLevel);
    EXPECT_EQ(events[0], "count 2 first cell 0");
    EXPECT_EQ(events[1], "0,0,0=1");
    EXPECT_EQ(events[2], "0,0,1=0");
    // Event 32 is the first cell of row 1, so rows run 31 cells and cells come row by row.
    EXPECT_EQ(events[32], "0,1,0=0");
    // The last event is level 1's last used cell, row 39 column 30.
    EXPECT_EQ(events.back(), "1,39,30=0");
}

TEST(LevelText, TwentyOneLevelsFillTheLastSlot) {
    std::vector<std::string> cells(21 * kCellsPerLevel, "0");
    // Only slot 20's last cell is nonzero, so finding kStrong there shows that the 21st level was
    // read.
    cells.back() = "3";
    Loaded loaded;
    load(fileText(21, cells), loaded);
    EXPECT_EQ(loaded.store.get(20, 39, 30), kStrong);
    EXPECT_EQ(loaded.cells, 21 * kCellsPerLevel);
}

TEST(LevelText, CountOfZeroOrBelowReadsNoCells) {
    for (const auto& [text, count] :
         {std::pair<std::string, std::int16_t>{"0\r\n", 0}, {"-4\r\ngarbage\r\n", -4}, {"0", 0}}) {
        Loaded loaded;
        load(text, loaded);
        EXPECT_EQ(loaded.cells, 0) << text;
        ASSERT_EQ(loaded.counts.size(), 1u) << text;
        EXPECT_EQ(loaded.counts.front(), count) << text;
    }
}

TEST(LevelText, AcceptsLineFeedsAndBlanksAroundNumbersAndIgnoresWhatFollows) {
    const std::string strict = fileText(1, {"3", "-2"});
    std::string loose = fileText(1, {" \t3", "-2 \t"}, "\n");
    // pop_back drops the final '\n', so the last line has no line end.
    loose.pop_back();  // a last line without its line end
    Loaded a;
    Loaded b;
    Loaded c;
    load(strict, a);
    load(loose, b);
    // Text after the level, here a line of words, is ignored, unlike Paste, which refuses more
    // text after a level.
    load(loose + "\nanything\r\n\r\n", c);
    EXPECT_EQ(formatLevels(b.store, 1), formatLevels(a.store, 1));
    EXPECT_EQ(formatLevels(c.store, 1), formatLevels(a.store, 1));
}

TEST(LevelText, ReadsEveryWholeNumberFormThatFits) {
    const std::vector<std::pair<std::string, CellKind>> forms{
        {"-0", 0},        {"00", 0},   {"007", 7},   {"-32768", -32768},
        {"32767", 32767}, {"5 \t", 5}, {"\t-1", -1}, {std::string(50, '0') + "1", 1}};
    for (const auto& [text, value] : forms) {
        Loaded loaded;
        load(fileText(1, {text}), loaded);
        EXPECT_EQ(loaded.store.get(0, 0, 0), value) << text;
    }
    Loaded atEnd;  // a carriage return ending the file
    std::string text = fileText(1);
    // Replaces the last line "0\r\n" with "9\r", so the file ends on a carriage return with no
    // line feed.
    text.replace(text.size() - 3, 3, "9\r");
    load(text, atEnd);
    EXPECT_EQ(atEnd.store.get(0, 39, 30), 9);
}

struct BadFile {
    const char* name;
    std::string text;
    std::string message;
    friend std::ostream& operator<<(std::ostream& out, const BadFile& bad) {
        return out << bad.name;
    }
};

class LevelTextErrors : public testing::TestWithParam<BadFile> {};

TEST_P(LevelTextErrors, FailWithFileLineAndReason) {
    Loaded loaded;
    // The message must match exactly, starting with the file name passed to parseLevels.
    EXPECT_TRUE(failsToLoad([&] { load(GetParam().text, loaded); }, GetParam().message));
}

std::string withLine(int line, const std::string& content) {
    std::string text = fileText(1);
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    // The end is found as the next '\r', so the content up to it is replaced and the line end
    // stays.
    return text.replace(start, text.find('\r', start) - start, content);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextErrors,
    testing::Values(
        BadFile{"Empty", "",
                "levels.qdl ends before line 1: the file is empty, and line 1 "
                "should hold the number of levels"},
        BadFile{"ShortLevel", fileText(2).substr(0, 3 * (1 + kCellsPerLevel + 5)),
                "levels.qdl ends before line 1247: level 2 of the 2 levels declared on line 1 "
                "is incomplete"},
        BadFile{"TooManyLevels", "22\r\n0\r\n",
                "levels.qdl, line 1: the file declares 22 levels, but at most 21 levels fit"},
        BadFile{"Text", withLine(3, "abc"), "levels.qdl, line 3: \"abc\" is not a whole number"},
        BadFile{"BlankLine", withLine(4, ""), "levels.qdl, line 4: \"\" is not a whole number"},
        BadFile{"Comma", withLine(2, "1,2"), "levels.qdl, line 2: \"1,2\" is not a whole number"},
        BadFile{"Fraction", withLine(2, "1.5"),
                "levels.qdl, line 2: \"1.5\" is not a whole number"},
        BadFile{"LoneSign", withLine(2, "-"), "levels.qdl, line 2: \"-\" is not a whole number"},
        BadFile{"PlusSign", withLine(2, "+1"), "levels.qdl, line 2: \"+1\" is not a whole number"},
        BadFile{"TwoNumbers", withLine(2, "1 2"),
                "levels.qdl, line 2: \"1 2\" is not a whole number"},
        BadFile{"NulByte", withLine(2, std::string("7\0", 2)),
                "levels.qdl, line 2: \"7?\" is not a whole number"},
        BadFile{"LoneCarriageReturn", withLine(2, "1\r2"),
                "levels.qdl, line 2: \"1?2\" is not a whole number"},
        BadFile{"TooLarge", withLine(5, "32768"),
                "levels.qdl, line 5: \"32768\" is outside the range -32768 to 32767"},
        BadFile{"TooSmall", withLine(5, "-32769"),
                "levels.qdl, line 5: \"-32769\" is outside the range -32768 to 32767"},
        BadFile{"Huge", withLine(1, std::string(60, '9')),
                "levels.qdl, line 1: \"" + std::string(40, '9') +
                    "...\" is outside the range -32768 to 32767"},
        BadFile{"LongText", withLine(2, std::string(50, 'x')),
                "levels.qdl, line 2: \"" + std::string(40, 'x') + "...\" is not a whole number"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(LevelText, OneCharacterThatIsNoDigitFailsAmongRowsOfOneDigitLines) {
    // Next to '0' and '9', and sharing a digit's low or high four bits; on line 40, in row 1,
    // after row 0 and before the rest, all lines of one digit.
    for (const auto& [line, shown] : std::vector<std::pair<std::string, std::string>>{
             {"/", "/"}, {":", ":"}, {"?", "?"}, {"`", "`"}, {"p", "p"}, {"\xb5", "?"}}) {
        Loaded loaded;
        EXPECT_TRUE(failsToLoad([&] { load(withLine(40, line), loaded); },
                                "levels.qdl, line 40: \"" + shown + "\" is not a whole number"))
            << shown;
    }
}

}  // namespace
