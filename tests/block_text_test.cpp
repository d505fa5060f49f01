/*
 * Tests the text form of a cell block. formatBlock writes rows of numbers, and parseBlock reads
 * such text back or fails with a message that starts with the source's name and, for most faults,
 * the line number. isLevelText decides whether pasted text is a whole level rather than a block.
 * Good and bad texts run as parameterised suites named after each case, and a last test checks the
 * "row column" note that formatBlockOrigin writes and parseBlockOrigin reads.
 */
#include "block_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "level_text.h"
#include "load_failure.h"

using namespace qlb;

namespace {

constexpr const char* kSource = "The clipboard's text";

// Joins count copies of line; a count of zero or less gives an empty string.
std::string lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

// The first row sets the width, so rows must be non-empty and no row may be shorter than the
// first.
CellBlock blockOf(const std::vector<std::vector<CellKind>>& rows) {
    CellBlock block(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int row = 0; row < block.rows(); ++row) {
        for (int column = 0; column < block.columns(); ++column) {
            block.set(row, column, rows[row][column]);
        }
    }
    return block;
}

TEST(BlockText, WritesRowsOfValuesSeparatedBySingleSpacesEachEndingInCrLf) {
    // Each row ends in CR LF, the last one too, and negative values keep their minus sign.
    EXPECT_EQ(formatBlock(blockOf({{1, 0, 3}, {-32768, 32767, 2}})), "1 0 3\r\n-32768 32767 2\r\n");
    EXPECT_EQ(formatBlock(blockOf({{2}})), "2\r\n");
}

TEST(BlockText, ReadsBackWhatItWritesForTheLargestBlock) {
    CellBlock block(40, 31);
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 31; ++column) {
            // The value changes from cell to cell, so a cell read back into the wrong place would
            // make the blocks differ.
            block.set(row, column, static_cast<CellKind>((row * 31 + column) * 53 - 32768));
        }
    }
    // 40 by 31 is the largest size a block may have, so this round trip covers the most rows and
    // columns.
    EXPECT_EQ(parseBlock(formatBlock(block), kSource), block);
}

struct GoodText {
    const char* name;
    std::string text;
    std::vector<std::vector<CellKind>> rows;
    friend std::ostream& operator<<(std::ostream& out, const GoodText& c) { return out << c.name; }
};

class GoodBlockText : public testing::TestWithParam<GoodText> {};

TEST_P(GoodBlockText, IsReadAsTheBlockItHolds) {
    const GoodText& c = GetParam();
    EXPECT_EQ(parseBlock(c.text, kSource), blockOf(c.rows));
    EXPECT_FALSE(isLevelText(c.text));
}

// The last argument names each instantiated test after its case, so a failure shows which text
// broke.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodBlockText,
    testing::Values(GoodText{"AsWritten", "1 2 3\r\n0 -5 7\r\n", {{1, 2, 3}, {0, -5, 7}}},
                    GoodText{"TabsAndLineFeeds", "1\t2\n3  \t 4\n", {{1, 2}, {3, 4}}},
                    GoodText{"BlanksAroundRowsAndBlankLinesAfter",
                             "  1 2 \t\r\n\t3 4\r\n\r\n \t\n\n",
                             {{1, 2}, {3, 4}}},
                    GoodText{"OneValueWithoutALineEnd", "7", {{7}}},
                    GoodText{"OneColumn", "1\r\n2\r\n3\r\n", {{1}, {2}, {3}}}),
    [](const testing::TestParamInfo<GoodText>& info) { return info.param.name; });

struct BadText {
    const char* name;
    std::string text;
    std::string message;
    friend std::ostream& operator<<(std::ostream& out, const BadText& c) { return out << c.name; }
};

class BadBlockText : public testing::TestWithParam<BadText> {};

TEST_P(BadBlockText, FailsNamingTheLineAndWhatIsWrong) {
    const BadText& c = GetParam();
    // failsToLoad is given the call and the exact message it must fail with.
    EXPECT_TRUE(failsToLoad([&] { parseBlock(c.text, kSource); }, c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBlockText,
    testing::Values(
        BadText{"Blank", "\r\n \t\r\n",
                "The clipboard's text is blank: a block is 1 to 40 rows of 1 to 31 numbers"},
        BadText{"AWord", "1 2\r\n3 x\r\n",
                "The clipboard's text, line 2: \"x\" is not a whole number"},
        BadText{"AFraction", "1.5\r\n",
                "The clipboard's text, line 1: \"1.5\" is not a whole number"},
        BadText{"ACarriageReturnInARow", "1\r2\r\n",
                "The clipboard's text, line 1: \"1?2\" is not a whole number"},
        BadText{"OutOfRange", "1 40000\r\n",
                "The clipboard's text, line 1: \"40000\" is outside the range -32768 to 32767"},
        BadText{"AShorterRow", "1 2 3\r\n4 5\r\n",
                "The clipboard's text, line 2: 2 numbers where line 1 has 3; every row of a block "
                "is as long as the first"},
        BadText{"ALongerRow", "1\r\n2\r\n3 4\r\n",
                "The clipboard's text, line 3: 2 numbers where line 1 has 1; every row of a block "
                "is as long as the first"},
        BadText{"ABlankLineBetweenRows", "1 2\r\n\r\n3 4\r\n",
                "The clipboard's text, line 2: a blank line before the last row; a block's rows "
                "follow one another"},
        BadText{"ABlankFirstLine", " \r\n1 2\r\n",
                "The clipboard's text, line 1: a blank line before the last row; a block's rows "
                "follow one another"},
        BadText{"TooManyColumns", lines(32, "1 ") + "\r\n",
                "The clipboard's text, line 1: more than 31 numbers, but a block has at most 31 "
                "columns"},
        BadText{"TooManyRows", lines(41, "1 2\r\n"),
                "The clipboard's text, line 41: more than 40 rows, but a block has at most 40"}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

// A level's text keeps pasting as a level, even when it is faulty, and short texts are blocks.
TEST(BlockText, TellsALevelsTextFromABlocksByItsLines) {
    EXPECT_TRUE(isLevelText(formatLevel(Level())));
    // Long texts of one item per line count as a level even when the items are words, as in the "
    // 2 " case. Blank lines add nothing, 41 rows of two numbers stay a block, and empty text is no
    // level.
    EXPECT_TRUE(isLevelText(lines(1239, "0\r\n")));
    EXPECT_TRUE(isLevelText(lines(41, "0\n")));
    EXPECT_TRUE(isLevelText(" 2 \r\n" + lines(40, "x\r\n")));
    EXPECT_FALSE(isLevelText(lines(40, "0\r\n") + lines(30, "\r\n")));
    EXPECT_FALSE(isLevelText(lines(41, "1 2\r\n")));
    EXPECT_FALSE(isLevelText(""));
}

TEST(BlockText, TheNoteOfWhereABlockCameFromNamesACellOfALevel) {
    // The note is the row, one space, then the column, both counted from zero.
    EXPECT_EQ(formatBlockOrigin({3, 10}), "3 10");
    EXPECT_EQ(parseBlockOrigin(formatBlockOrigin({39, 30})), (Cell{39, 30}));
    EXPECT_EQ(parseBlockOrigin("0 0"), (Cell{0, 0}));
    // Parsing refuses a missing or extra number, a doubled space, a cell outside the 40 by 31
    // level, non-digits and a trailing line feed, returning std::nullopt rather than throwing.
    for (const char* bad : {"", "3", "3 10 1", "3  10", "-1 0", "40 0", "0 31", "a b", "3 10\n"}) {
        EXPECT_EQ(parseBlockOrigin(bad), std::nullopt) << bad;
    }
}

}  // namespace
