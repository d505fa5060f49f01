/*
 * Runs the program with --render on level files written from seeded stores and reads each PNG back
 * with Qt. It checks the picture's size, and that every pixel of each cell's square has that
 * cell's colour, with values that are no kind drawn as Empty. It covers one level at several
 * scales and a sheet of all 21 levels laid out as LevelSheet places them. It also covers usage
 * mistakes that end with 2, and failures that end with 1 and leave out.png as it was.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas_background.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "kind_colours.h"
#include "level_sheet.h"
#include "level_text.h"
#include "program_run.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

namespace qlb {
namespace {

namespace fs = std::filesystem;

ProgramRun run(const std::vector<std::string>& arguments) {
    return runWithoutDisplay(QLB_PROGRAM, arguments);
}

// Every kind, and values that are no kind, which are drawn as Empty.
constexpr CellKind kValues[] = {kEmpty, kSolid, kExplosive, kStrong, 9, -4};

// The picture as the program wrote it, read by the toolkit's own PNG reader.
QImage pictureAt(const std::string& path) {
    const QImage picture(QString::fromStdString(path), "PNG");
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The expected pixel for a value: the colour of its kind against the canvas background, or Empty's
// colour for a value that is no kind.
std::uint32_t pixelOf(CellKind value) {
    const KindColours colours(kCanvasBackground);
    return PixelImage::pack(colours[KindColours::has(value) ? value : kEmpty]);
}

// Every pixel of every cell's scale × scale square, from origin on, holds its cell's colour.
void expectLevelAt(const QImage& picture, int originX, int originY, int scale,
                   const LevelStore& store, int level) {
    // Cell (row, column) covers x from originX + column × scale and y from originY + row × scale,
    // scale pixels each way.
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const std::uint32_t expected = pixelOf(store.get(level, row, column));
            for (int y = 0; y < scale; ++y) {
                for (int x = 0; x < scale; ++x) {
                    ASSERT_EQ(
                        picture.pixel(originX + column * scale + x, originY + row * scale + y),
                        expected)
                        << "level " << level + 1 << ", row " << row << ", column " << column;
                }
            }
        }
    }
}

class RenderProgram : public testing::Test {
  protected:
    const TemporaryFolder folder_;
};

TEST_F(RenderProgram, DrawsTheLevelNamedCellByCellAtAnyScale) {
    const LevelStore store = seededLevels(7, 3, kValues);
    writeFileBytes("levels.qdl", formatLevels(store, 3));
    const struct {
        std::vector<std::string> scale;
        int cellSize;
    } cases[] = {{{"--scale", "1"}, 1}, {{"--scale=3"}, 3}, {{}, 8}, {{"--scale", "32"}, 32}};
    // Without --scale, the cell size is 8.
    for (const auto& [scale, cellSize] : cases) {
        SCOPED_TRACE(cellSize);
        std::vector<std::string> arguments = {"--render", "levels.qdl", "level.png", "--level",
                                              "2"};
        arguments.insert(arguments.end(), scale.begin(), scale.end());
        const ProgramRun result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output + result.errors, "");
        const QImage picture = pictureAt("level.png");
        // A level is 31 cells wide and 40 high, so at scale 3 the picture is 93 × 120.
        ASSERT_EQ(picture.width(), 31 * cellSize);
        ASSERT_EQ(picture.height(), 40 * cellSize);
        // The store's level index 1 is --level 2, since --level counts from 1.
        expectLevelAt(picture, 0, 0, cellSize, store, 1);
    }
}

// With no --level, every level is drawn on one sheet whose size and origins match LevelSheet's for
// 21 levels.
TEST_F(RenderProgram, DrawsEveryLevelOfAFullFileOnOneSheet) {
    const LevelStore store = seededLevels(21, 21, kValues);
    writeFileBytes("levels.qdl", formatLevels(store, 21));
    for (const int cellSize : {8, 2}) {
        SCOPED_TRACE(cellSize);
        std::vector<std::string> arguments = {"--render", "levels.qdl", "sheet.png"};
        if (cellSize != 8) {
            arguments.insert(arguments.end(), {"--scale", std::to_string(cellSize)});
        }
        const ProgramRun result = run(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output + result.errors, "");
        const QImage picture = pictureAt("sheet.png");
        const LevelSheet sheet(21, cellSize);
        ASSERT_EQ(picture.width(), sheet.width());
        ASSERT_EQ(picture.height(), sheet.height());
        for (int level = 0; level < 21; ++level) {
            const LevelSheet::Point origin = sheet.pictureOrigin(level);
            expectLevelAt(picture, origin.x, origin.y, cellSize, store, level);
        }
    }
}

// These cases end with 2, print the reason first and then the usage. The existing picture and the
// level file must be left byte for byte as they were.
TEST_F(RenderProgram, ALevelTheFileDoesNotHoldOrAPictureOverItIsAUsageMistake) {
    writeFileBytes("four.qdl", formatLevels(seededLevels(4, 4, kValues), 4));
    writeFileBytes("none.qdl", "0\r\n");
    writeFileBytes("out.png", "the old picture");
    // A picture's name that leads to the level file, which must not be drawn over.
    fs::create_symlink("four.qdl", "four.png");
    const std::string four = readFileBytes("four.qdl");
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"four.qdl", "out.png", "--level", "5"},
         "four.qdl holds levels 1 to 4, so --level 5 is none of them."},
        {{"none.qdl", "out.png", "--level", "1"},
         "none.qdl holds no level, so --level 1 is none of them."},
        {{"four.qdl", "four.png"},
         "'four.png' is the level file four.qdl itself, which --render would put a picture over."},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(reason);
        std::vector<std::string> render = {"--render"};
        render.insert(render.end(), arguments.begin(), arguments.end());
        const ProgramRun result = run(render);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors.rfind("quandrel-level-builder: " + reason + "\nUsage: ", 0), 0u)
            << result.errors;
        EXPECT_EQ(readFileBytes("out.png"), "the old picture");
        EXPECT_EQ(readFileBytes("four.qdl"), four);
    }
}

// Reading and drawing failures end with 1, each with one FILE: error: line. out.png keeps its old
// bytes.
TEST_F(RenderProgram, LeavesThePictureAsItWasWhenAnythingFails) {
    writeFileBytes("levels.qdl", formatLevels(seededLevels(4, 4, kValues), 4));
    writeFileBytes("bad.qdl", "1\r\n-\r\n");
    writeFileBytes("none.qdl", "0\r\n");
    const std::string here = fs::current_path().string();
    const struct {
        const char* name;
        std::string file;
        std::string errors;
    } cases[] = {
        {"Missing", "missing.qdl",
         "missing.qdl: error: Could not open missing.qdl in " + here +
             ": No such file or directory\n"},
        {"NotALevelFile", "bad.qdl", "bad.qdl:2: error: \"-\" is not a whole number\n"},
        {"NoLevel", "none.qdl",
         "out.png: error: Could not draw out.png: none.qdl holds no level\n"},
    };
    // Only the .qdl files and out.png may be in the folder, so no partly written picture or
    // temporary file is left behind.
    const auto expectUntouched = [] {
        EXPECT_EQ(readFileBytes("out.png"), "the old picture");
        for (const auto& entry : fs::directory_iterator(".")) {
            EXPECT_TRUE(entry.path().extension() == ".qdl" || entry.path().filename() == "out.png")
                << "left " << entry.path();
        }
    };
    writeFileBytes("out.png", "the old picture");
    for (const auto& [name, file, errors] : cases) {
        SCOPED_TRACE(name);
        const ProgramRun result = run({"--render", file, "out.png"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, errors);
        expectUntouched();
    }
    // The picture is larger than the file-size limit lets a file grow.
    runUnderFileSizeLimit(1000, [&](FileSizeLimit&) {
        const ProgramRun result = run({"--render", "levels.qdl", "out.png"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors, "out.png: error: Could not save out.png: File too large\n");
    });
    expectUntouched();
}

}  // namespace
}  // namespace qlb
