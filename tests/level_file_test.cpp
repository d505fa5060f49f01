/*
 * Tests the basic save and load of levels.qdl in a temporary folder. A save writes exactly
 * formatLevels' text, and a load reads the text and count back. Failures name the file and the
 * system's reason and leave the old file and no stray files. Saves follow symbolic links,
 * including dangling ones, and keep permission bits. The fixture's store holds three cells on
 * levels 0 to 2, one of them a negative value.
 */
#include "level_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "load_failure.h"
#include "save_failure.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

class LevelFile : public testing::Test {
  protected:
    LevelFile() {
        store.set(0, 0, 0, kSolid);
        store.set(1, 39, 30, -7);
        store.set(2, 20, 15, kStrong);
    }

    // Counts every entry, reports each with another name, and is true only when the folder holds
    // one entry.
    bool onlyFileIs(const std::string& name) {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(".")) {
            ++files;
            if (entry.path().filename() != name) {
                ADD_FAILURE() << "unexpected file " << entry.path();
            }
        }
        return files == 1;
    }

    TemporaryFolder folder;
    LevelStore store;
};

TEST_F(LevelFile, SaveWritesTheFormattedLevelsAndLoadReadsThemBack) {
    saveLevels(store, 3);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(store, 3));
    EXPECT_TRUE(onlyFileIs("levels.qdl"));

    LevelStore loaded;
    std::int16_t count = 0;
    loadLevels(
        loaded, [&](std::int16_t n) { count = n; }, [](int, int, int) {});
    EXPECT_EQ(count, 3);
    EXPECT_EQ(formatLevels(loaded, 3), formatLevels(store, 3));
}

TEST_F(LevelFile, LoadThatCannotReadTheFileNamesItItsFolderAndTheSystemReason) {
    const auto load = [&] {
        loadLevels(
            store, [](std::int16_t) {}, [](int, int, int) {});
    };
    // A missing file's message names the folder too, since the path is relative.
    EXPECT_TRUE(failsToLoad(load, "Could not open levels.qdl in " + fs::current_path().string() +
                                      ": No such file or directory"));
    fs::create_directory("levels.qdl");
    EXPECT_TRUE(failsToLoad(load, "Could not read levels.qdl: Is a directory"));
}

TEST_F(LevelFile, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
    fs::create_directory("levels.qdl");
    EXPECT_EQ(saveError(store, 3), "Could not save levels.qdl: Is a directory");
    EXPECT_TRUE(fs::is_directory("levels.qdl"));
    EXPECT_TRUE(onlyFileIs("levels.qdl"));
}

TEST_F(LevelFile, SaveThatHitsTheFileSizeLimitLeavesTheOldFileIntact) {
    writeFileBytes("levels.qdl", "1\r\nold content\r\n");
    // A save under a 1000-byte file size limit fails with the system's reason, and the old content
    // and the lone file survive.
    runUnderFileSizeLimit(1000, [&](FileSizeLimit&) {
        EXPECT_EQ(saveError(store, 3), "Could not save levels.qdl: File too large");
    });
    EXPECT_EQ(readFileBytes("levels.qdl"), "1\r\nold content\r\n");
    EXPECT_TRUE(onlyFileIs("levels.qdl"));
    saveLevels(store, 3);  // once the limit is gone, saving works again
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(store, 3));
}

TEST_F(LevelFile, SaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
    fs::create_directory("real");
    writeFileBytes("real/mine.qdl", "old");
    fs::create_symlink("real/mine.qdl", "levels.qdl");
    saveLevels(store, 2);
    // The link stays a link; only its target's content changes, with nothing left beside it.
    EXPECT_TRUE(fs::is_symlink("levels.qdl"));
    EXPECT_EQ(readFileBytes("real/mine.qdl"), formatLevels(store, 2));
    EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1)
        << "the save left a file beside the one it replaced";
}

TEST_F(LevelFile, SaveThroughADanglingLinkCreatesItsTarget) {
    fs::create_symlink("made.qdl", "levels.qdl");
    saveLevels(store, 1);
    EXPECT_TRUE(fs::is_symlink("levels.qdl"));
    EXPECT_EQ(readFileBytes("made.qdl"), formatLevels(store, 1));
}

TEST_F(LevelFile, SaveKeepsThePermissionBitsOfTheExistingFile) {
    writeFileBytes("levels.qdl", "old");
    fs::permissions("levels.qdl",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    saveLevels(store, 1);
    EXPECT_EQ(fs::status("levels.qdl").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The save neither uses nor removes levels.qdl.tmp, so both files remain.
TEST_F(LevelFile, SaveLeavesAFileAtTheOldTemporaryNameAlone) {
    writeFileBytes("levels.qdl.tmp", "a file of somebody's own");
    saveLevels(store, 1);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(store, 1));
    EXPECT_EQ(readFileBytes("levels.qdl.tmp"), "a file of somebody's own");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

}  // namespace
