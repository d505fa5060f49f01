/*
 * Tests a recovery session over copies that earlier runs left in a state folder. look compares
 * each leftover copy with the current levels. It offers the newest copy that differs, deletes
 * those equal to the current levels, and lists the copies it cannot parse. restore and
 * discardUnreadable then act on what look returned. failuresToTell reports a write failure once,
 * and again only after copies have been written in between.
 */
#include "recovery_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "recovery_copy.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

// One level whose only set cell, row 3 column 4, holds kind; stores built from the same kind
// compare equal.
LevelStore levelsWith(CellKind kind) {
    LevelStore store;
    store.set(0, 3, 4, kind);
    return store;
}

// Copies that earlier runs left in state/ for levels.qdl, and a session of this run on it.
class Session : public testing::Test {
  protected:
    // A copy of levels, made madeAt, as a run that ended leaves it.
    fs::path leftBy(const LevelStore& levels, std::int64_t madeAt) {
        // Each RecoveryCopy made here has its own path, so three calls leave three separate files,
        // as the first test's checks on each path require.
        RecoveryCopy copy(RecoveryFolder("state"), "levels.qdl");
        // The copy holds one level and no file identity; madeAt is what look uses to rank copies,
        // the larger value counting as newer.
        copy.write(levels, 1, std::nullopt, madeAt);
        return copy.path();
    }

    TemporaryFolder folder;
};

// The copy made at 300 equals the current levels, so look deletes it; of the two that differ, the
// one made at 200 is offered over the one made at 100, which stays on disk.
TEST_F(Session, OffersTheNewestCopyThatDiffersAndDeletesThoseLikeTheFile) {
    const fs::path older = leftBy(levelsWith(kSolid), 100);
    const fs::path newer = leftBy(levelsWith(kStrong), 200);
    const fs::path same = leftBy(levelsWith(kEmpty), 300);
    RecoverySession session("state", "levels.qdl");
    const RecoverySession::Found found = session.look(levelsWith(kEmpty), 1);
    ASSERT_TRUE(found.offered);
    EXPECT_EQ(found.offered->path, newer);
    EXPECT_TRUE(found.unreadable.empty());
    EXPECT_FALSE(fs::exists(same));
    EXPECT_TRUE(fs::exists(older));

    // Taking the offered copy deletes its file and leaves nothing to report.
    EXPECT_EQ(session.restore(*found.offered), TakenCopy::Taken);
    EXPECT_FALSE(fs::exists(newer));
    EXPECT_TRUE(session.failuresToTell().empty());
}

// Under a 4096-byte file size limit a full store cannot be written. The first failure is told, the
// same failure in a row is not, a success in between resets this, and the same failure is then
// told again with the same text.
TEST_F(Session, AFailureIsToTellOnceUntilACopyIsWrittenAgain) {
    runUnderFileSizeLimit(4096, [](FileSizeLimit& limit) {
        const LevelStore full = seededLevels(1, LevelStore::kLevelSlots, kEveryKind);
        RecoverySession session("state", "levels.qdl");
        const auto keepAndTell = [&session, &full] {
            session.keep(full, LevelStore::kLevelSlots, std::nullopt, true, false);
            // flush comes before failuresToTell so that the answer reflects this keep and not an
            // earlier one.
            session.flush();
            return session.failuresToTell();
        };
        const std::vector<std::string> told = keepAndTell();  // the disk is full
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].ends_with(": File too large")) << told[0];
        EXPECT_TRUE(keepAndTell().empty()) << "the same reason in a row";
        limit.lift();
        EXPECT_TRUE(keepAndTell().empty());
        // A second limit object imposes the 4096-byte limit again for the rest of the lambda.
        const FileSizeLimit fullAgain(4096);
        EXPECT_EQ(keepAndTell(), told) << "told again once copies had resumed";
    });
}

// The copy's bytes are replaced by a count of one followed by a cell that is not a number. look
// cannot parse it, so it offers nothing and lists the copy as unreadable. The file stays until
// discardUnreadable, after which the state folder is empty.
TEST_F(Session, ACopyThatCannotBeReadIsFoundAndDeletedOnlyWhenAsked) {
    const fs::path damaged = leftBy(levelsWith(kSolid), 100);
    writeFileBytes(damaged, "1\r\nbrick\r\n");
    RecoverySession session("state", "levels.qdl");
    const RecoverySession::Found found = session.look(levelsWith(kEmpty), 1);
    EXPECT_FALSE(found.offered);
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_TRUE(fs::exists(damaged));
    EXPECT_EQ(session.discardUnreadable(found.unreadable[0]), TakenCopy::Taken);
    EXPECT_TRUE(fs::is_empty("state"));
}

}  // namespace
