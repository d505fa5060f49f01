/*
 * Runs the built program with --check and --grid, with no display, and compares its standard
 * error, standard output and exit status with what each case expects. levelFile writes level files
 * in the format the program reads: CRLF lines, a count of levels, then one number per cell, so a
 * case can put a bad value at a known line. The --check cases share one table, and each writes its
 * content to f.qdl before its run. The --grid tests build a LevelStore, write it with formatLevels
 * and compare the printed rows character by character.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "level_text.h"
#include "program_run.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

namespace qlb {
namespace {

namespace fs = std::filesystem;

// The number of cell lines in each level. The render tests draw a level 31 cells wide and 40 high,
// so this is 1240, and a file of count levels has 1 + count × 1240 lines before anything appended.
constexpr int kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;

// Every run goes through runWithoutDisplay, so a --check or --grid run that needed a display would
// fail here.
ProgramRun run(const std::vector<std::string>& arguments) {
    return runWithoutDisplay(QLB_PROGRAM, arguments);
}

// The text of a file of count empty levels, with the lines given (counted from 1) replaced and
// after: appended.
std::string levelFile(int count, const std::vector<std::pair<int, std::string>>& lines = {},
                      const std::string& after = "") {
    std::string text = std::to_string(count) + "\r\n";
    for (int cell = 0; cell < std::max(count, 0) * kCellsPerLevel; ++cell) {
        text += "0\r\n";
    }
    for (const auto& [line, replacement] : lines) {
        std::size_t start = 0;
        // After this loop, start is just past the (line − 1)th '\n', which is the first character
        // of the line named.
        for (int skipped = 1; skipped < line; ++skipped) {
            start = text.find('\n', start) + 1;
        }
        // Only the text up to the '\r' is replaced, so the line end stays. A replacement of ""
        // leaves a blank line (BlankLineAmongTheCells), and " -1 " keeps its spaces.
        text.replace(start, text.find('\r', start) - start, replacement);
    }
    return text + after;
}

// One --check run. errors and output are the whole expected text of standard error and standard
// output, and status is the exit status.
struct CheckCase {
    const char* name;
    std::string content;  // of f.qdl
    std::vector<std::string> arguments;
    std::string errors;
    std::string output;
    int status;
};

// The fixtures are a folder, a FIFO, a symbolic link to the FIFO and a good one-level file. A run
// that opened the FIFO for reading would wait for a writer until runWithoutDisplay's alarm ended
// it.
TEST(CheckProgram, TellsEachProblemAtItsLineAndEndsWithWhetherEveryFileLoads) {
    const TemporaryFolder folder;
    const std::string here = fs::current_path().string();
    fs::create_directory("folder.qdl");
    ASSERT_EQ(::mkfifo("pipe.qdl", 0600), 0);
    fs::create_symlink("pipe.qdl", "link.qdl");
    writeFileBytes("good.qdl", levelFile(1));
    const CheckCase cases[] = {
        {"Good", levelFile(2), {"f.qdl"}, "", "", 0},
        {"GoodVerbose", levelFile(2), {"--verbose", "f.qdl"}, "", "f.qdl: 2 levels\n", 0},
        {"NoLevelVerbose", levelFile(0), {"f.qdl", "--verbose"}, "", "f.qdl: 0 levels\n", 0},
        {"Missing",
         "",
         {"missing.qdl"},
         "missing.qdl: error: Could not open missing.qdl in " + here +
             ": No such file or directory\n",
         "",
         1},
        {"Folder",
         "",
         {"folder.qdl"},
         "folder.qdl: error: Could not read folder.qdl: Is a directory\n",
         "",
         1},
        // Refused before it is read: reading would wait for a writer for ever.
        {"Fifo",
         "",
         {"pipe.qdl"},
         "pipe.qdl: error: Could not read pipe.qdl: it is a named pipe (FIFO), not a regular "
         "file\n",
         "",
         1},
        {"LinkToAFifo",
         "",
         {"link.qdl"},
         "link.qdl: error: Could not read link.qdl: it is a named pipe (FIFO), not a regular "
         "file\n",
         "",
         1},
        {"Device",
         "",
         {"/dev/null"},
         "/dev/null: error: Could not read null: it is a character device, not a regular file\n",
         "",
         1},
        {"Empty",
         "",
         {"f.qdl"},
         "f.qdl:1: error: the file is empty, and line 1 should hold the number of levels\n",
         "",
         1},
        {"TooManyLevels",
         levelFile(22),
         {"f.qdl"},
         "f.qdl:1: error: the file declares 22 levels, but at most 21 levels fit\n",
         "",
         1},
        {"NotANumber",
         levelFile(1, {{5, "three"}}),
         {"f.qdl"},
         "f.qdl:5: error: \"three\" is not a whole number\n",
         "",
         1},
        {"BlankLineAmongTheCells",
         levelFile(1, {{7, ""}}),
         {"f.qdl"},
         "f.qdl:7: error: \"\" is not a whole number\n",
         "",
         1},
        {"OutOfRange",
         levelFile(2, {{1243, "40000"}}),
         {"f.qdl"},
         "f.qdl:1243: error: \"40000\" is outside the range -32768 to 32767\n",
         "",
         1},
        {"EndsEarly",
         levelFile(2).substr(0, levelFile(1).size()),
         {"f.qdl"},
         "f.qdl:1242: error: level 2 of the 2 levels declared on line 1 is incomplete\n",
         "",
         1},
        {"ValuesThatAreNoKind",
         levelFile(3, {{10, "9"}, {20, " -1 "}, {2482, "4"}}),
         {"f.qdl"},
         "f.qdl:10: warning: level 1, row 1, column 9 holds 9, which is no kind: kept, but drawn "
         "as Empty (the first of 2 such cells in level 1)\n"
         "f.qdl:2482: warning: level 3, row 1, column 1 holds 4, which is no kind: kept, but "
         "drawn as Empty\n",
         "",
         0},
        {"TextAfterTheLastLevel",
         levelFile(1, {}, "\r\n \t\r\n\nmore\r\n9\r\n"),
         {"f.qdl"},
         "f.qdl:1245: warning: text after the 1 level declared on line 1: the editor never "
         "reads it, and a save drops it\n",
         "",
         0},
        {"TextRightAfterTheLastLine",
         levelFile(1) + "x",
         {"f.qdl"},
         "f.qdl:1242: warning: text after the 1 level declared on line 1: the editor never "
         "reads it, and a save drops it\n",
         "",
         0},
        {"BlankLinesAfterTheLastLevel",
         levelFile(1, {}, "\r\n  \r\n\t\n\r\n"),
         {"f.qdl"},
         "",
         "",
         0},
        {"NegativeCount",
         levelFile(-2, {}, "0\r\n"),
         {"f.qdl"},
         "f.qdl:1: warning: a count of -2 levels is read as none, and the editor saves 0\n"
         "f.qdl:2: warning: text after the 0 levels declared on line 1: the editor never reads "
         "it, and a save drops it\n",
         "",
         0},
        {"SeveralFilesOneBad",
         levelFile(1, {{3, "1.5"}}),
         {"--check", "good.qdl", "f.qdl", "pipe.qdl", "good.qdl", "--verbose"},
         "f.qdl:3: error: \"1.5\" is not a whole number\n"
         "pipe.qdl: error: Could not read pipe.qdl: it is a named pipe (FIFO), not a regular "
         "file\n",
         "good.qdl: 1 level\ngood.qdl: 1 level\n",
         1},
    };
    // f.qdl is rewritten before every case, so a case with empty content, such as Empty, checks an
    // empty file. Cases that name other files leave it unread.
    for (const CheckCase& check : cases) {
        SCOPED_TRACE(check.name);
        writeFileBytes("f.qdl", check.content);
        std::vector<std::string> arguments = check.arguments;
        // Each case has at least one argument, so front() is valid. --check is added only where it
        // is not already first, as in SeveralFilesOneBad. That case's arguments also show that a
        // file named twice is reported twice, in argument order.
        if (arguments.front() != "--check") {
            arguments.insert(arguments.begin(), "--check");
        }
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.errors, check.errors);
        EXPECT_EQ(result.output, check.output);
        EXPECT_EQ(result.status, check.status);
    }
}

// The top rows of each level as --grid prints them, each drawing repeated along its row, the file
// made from them; '?' is a value that is no kind, another one along the row.
const std::vector<std::vector<std::string>> kGridLevels = {
    {"#*+.?", ".....", "++++#"},
    {"?????", "*...*", "#+#+#"},
};

// Each expected line is built beside the store that makes the file. A cell drawn '?' takes a value
// with no kind, and --grid must print it as '?'.
TEST(GridProgram, PrintsEveryLevelInUseRowByRow) {
    const TemporaryFolder folder;
    // Values with no kind, the 16-bit extremes among them, taken in turn by column % 5 along a
    // row.
    const CellKind foreign[] = {4, -1, 32767, -32768, 100};
    const std::map<char, CellKind> kinds = {
        {'.', kEmpty}, {'#', kSolid}, {'*', kExplosive}, {'+', kStrong}};
    LevelStore store;
    std::vector<std::string> expected;
    for (std::size_t level = 0; level < kGridLevels.size(); ++level) {
        expected.push_back("Level " + std::to_string(level + 1));
        for (int row = 0; row < LevelStore::kRows; ++row) {
            // The drawn rows at the top, then rows of Empty; each row's drawing repeated across it.
            const std::vector<std::string>& rows = kGridLevels[level];
            // Rows below the drawing are ".", so each is all Empty.
            const std::string drawn = static_cast<std::size_t>(row) < rows.size() ? rows[row] : ".";
            std::string line;
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                // The drawing repeats along the row. Column 7 of "#*+.?" is '+', because 7 % 5 =
                // 2.
                const char c = drawn[static_cast<std::size_t>(column) % drawn.size()];
                line += c;
                store.set(static_cast<int>(level), row, column,
                          c == '?' ? foreign[column % 5] : kinds.at(c));
            }
            expected.push_back(line);
        }
    }
    // A level beyond the count is not in use: never printed.
    store.set(2, 0, 0, kSolid);
    writeFileBytes("levels.qdl", formatLevels(store, 2));

    const ProgramRun result = run({"--grid", "levels.qdl"});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    std::vector<std::string> lines;
    // The output is split at each '\n'. A last line without one stops the test instead of being
    // dropped.
    for (std::size_t start = 0; start < result.output.size();) {
        const std::size_t end = result.output.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the last line has no line end";
        lines.push_back(result.output.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

// A file of no level prints nothing and ends with 0. A file that does not load prints nothing to
// standard output, ends with 1 and gives the same FILE:LINE message as --check.
TEST(GridProgram, PrintsNothingForNoLevelAndTellsWhyAFileDoesNotLoad) {
    const TemporaryFolder folder;
    writeFileBytes("none.qdl", "0\r\n");
    const ProgramRun none = run({"--grid", "none.qdl"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.output + none.errors, "");

    writeFileBytes("bad.qdl", "1\r\n0\r\nsolid\r\n");
    const ProgramRun bad = run({"--grid", "bad.qdl"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.output, "");
    EXPECT_EQ(bad.errors, "bad.qdl:3: error: \"solid\" is not a whole number\n");
}

}  // namespace
}  // namespace qlb
