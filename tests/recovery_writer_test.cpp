/*
 * Tests RecoveryWriter, which takes posted levels and removals for one RecoveryCopy and carries
 * out only the latest of them. After flush, or once the writer is destroyed, the outcome is on
 * disk. A removal posted after levels leaves no file, and levels posted after a removal are
 * written. Failures are gathered and handed out once through takeOutcome, and the next post tries
 * again.
 */
#include "recovery_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "recovery_folder.h"
#include "recovery_text.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

// A one-level store whose first cell holds number, so the post that reached the disk can be told
// from the others when read back.
LevelStore numbered(int number) {
    LevelStore store;
    store.set(0, 0, 0, static_cast<CellKind>(number));
    return store;
}

class RecoveryWriterTest : public testing::Test {
  protected:
    // A writer of a new copy, which the fixture keeps for as long as any writer may use it.
    std::unique_ptr<RecoveryWriter> makeWriter() {
        // copyPath always follows the latest copy, which is the one onDisk reads.
        copies.push_back(std::make_unique<RecoveryCopy>(folder, "levels.qdl"));
        copyPath = copies.back()->path();
        return std::make_unique<RecoveryWriter>(*copies.back());
    }

    // Reads and parses whatever the latest copy's file holds at the time of the call.
    RecoveredLevels onDisk() const { return parseRecoveryCopy(readFileBytes(copyPath), copyPath); }

    TemporaryFolder temporary;
    // The state folder is not created here, so the writer must create it on first write, as the
    // failure test relies on after removing the file.
    RecoveryFolder folder{temporary.path() / "state"};
    fs::path copyPath;
    std::vector<std::unique_ptr<RecoveryCopy>> copies;
};

// Fifty posts go in with no flush between them; only the last, whose inode is 50, may end up on
// disk, and no failure is left.
TEST_F(RecoveryWriterTest, TheNewestOfManyPostsIsWhatEndsUpOnDisk) {
    auto writer = makeWriter();
    for (int i = 1; i <= 50; ++i) {
        writer->post(numbered(i), 1, FileIdentity{1, static_cast<ino_t>(i), 0, {}});
    }
    writer->flush();
    const RecoveredLevels copy = onDisk();
    EXPECT_TRUE(sameLevels(copy.store, copy.count, numbered(50), 1));
    ASSERT_TRUE(copy.origin.levelFileIdentity);
    EXPECT_EQ(copy.origin.levelFileIdentity->inode, 50u);
    EXPECT_EQ(writer->takeOutcome().failures, std::nullopt);
}

// Each round posts levels, then a removal, then flushes; the file must be gone, so the earlier
// post never lands after the removal. A removal followed by a post leaves the post's levels.
TEST_F(RecoveryWriterTest, ARemovalIsNeverUndoneByLevelsPostedBeforeIt) {
    auto writer = makeWriter();
    for (int i = 1; i <= 20; ++i) {
        writer->post(numbered(i), 1, std::nullopt);
        writer->postRemove();
        writer->flush();
        ASSERT_FALSE(fs::exists(copyPath)) << "after post " << i;
    }
    writer->postRemove();
    writer->post(numbered(7), 1, std::nullopt);
    writer->flush();
    const RecoveredLevels copy = onDisk();
    EXPECT_TRUE(sameLevels(copy.store, copy.count, numbered(7), 1));
    EXPECT_EQ(writer->takeOutcome().failures, std::nullopt);
}

// Destroying the writer without a flush still writes the last of thirty posts, and still carries
// out a removal posted after a flush.
TEST_F(RecoveryWriterTest, TheDestructorCarriesOutWhatIsStillPending) {
    auto writer = makeWriter();
    for (int i = 1; i <= 30; ++i) {
        writer->post(numbered(i), 1, std::nullopt);
    }
    writer.reset();
    const RecoveredLevels copy = onDisk();
    EXPECT_TRUE(sameLevels(copy.store, copy.count, numbered(30), 1));

    writer = makeWriter();
    writer->post(numbered(1), 1, std::nullopt);
    writer->flush();
    writer->postRemove();
    writer.reset();
    EXPECT_FALSE(fs::exists(copyPath));
}

TEST_F(RecoveryWriterTest, AFailureWaitsForTheOwnerOnceAndTheNextPostTriesAgain) {
    // A plain file at the folder's path makes every post fail the same way; three failures yield a
    // single message, and a second takeOutcome finds none.
    writeFileBytes(folder.path(), "a file where the folder should be");
    auto writer = makeWriter();
    for (int i = 1; i <= 3; ++i) {
        writer->post(numbered(i), 1, std::nullopt);
        writer->flush();
    }
    EXPECT_EQ(writer->takeOutcome().failures, "Could not keep recovery copies in " +
                                                  folder.path().string() + ": it is not a folder");
    EXPECT_EQ(writer->takeOutcome().failures, std::nullopt);

    // With the file gone, the next post succeeds on the same writer with no reset.
    fs::remove(folder.path());
    writer->post(numbered(4), 1, std::nullopt);
    writer->flush();
    EXPECT_EQ(writer->takeOutcome().failures, std::nullopt);
    const RecoveredLevels copy = onDisk();
    EXPECT_TRUE(sameLevels(copy.store, copy.count, numbered(4), 1));
}

// A folder at the copy's path makes the save fail and then the delete fail; both messages are
// kept, in order, joined by a newline.
TEST_F(RecoveryWriterTest, DifferentFailuresAreEachKept) {
    auto writer = makeWriter();
    writer->post(numbered(1), 1, std::nullopt);
    writer->flush();
    fs::remove(copyPath);
    fs::create_directories(
        copyPath);  // a folder at the copy's name is neither replaced nor deleted
    writer->post(numbered(2), 1, std::nullopt);
    writer->flush();
    writer->postRemove();
    writer->flush();
    EXPECT_EQ(writer->takeOutcome().failures,
              "Could not save recovery copy " + copyPath.string() +
                  ": Is a directory\nCould not delete recovery copy " + copyPath.string() +
                  ": Is a directory");
}

TEST_F(RecoveryWriterTest, AFullDiskComesBackThroughTheOutcome) {
    // A full store's copy is larger than 4096 bytes, so the save fails with "File too large" and
    // leaves no partial copy behind.
    runUnderFileSizeLimit(4096, [this](FileSizeLimit& limit) {
        auto writer = makeWriter();
        const LevelStore full = seededLevels(1, LevelStore::kLevelSlots, kEveryKind);
        writer->post(full, LevelStore::kLevelSlots, std::nullopt);
        writer->flush();
        EXPECT_EQ(writer->takeOutcome().failures,
                  "Could not save recovery copy " + copyPath.string() + ": File too large");
        EXPECT_FALSE(fs::exists(copyPath));

        // Once the limit is lifted the same post succeeds and reads back whole.
        limit.lift();
        writer->post(full, LevelStore::kLevelSlots, std::nullopt);
        writer->flush();
        EXPECT_EQ(writer->takeOutcome().failures, std::nullopt);
        const RecoveredLevels copy = onDisk();
        EXPECT_TRUE(sameLevels(copy.store, copy.count, full, LevelStore::kLevelSlots));
    });
}

}  // namespace
