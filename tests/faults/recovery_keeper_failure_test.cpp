#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include "failing_allocation.h"
#include "recovery_keeper.h"
#include "recovery_text.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

int copiesIn(const fs::path& folder) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        copies += entry.path().extension() == ".qdl" ? 1 : 0;
    }
    return copies;
}

// Each allocation of a first keep fails in turn, the writer's buffers and thread among them: the
// keep fails or not, and the next one keeps the copy all the same.
TEST(RecoveryKeeperFailure, MemoryRunningOutInTheFirstKeepLeavesTheNextToKeepTheCopy) {
    const LevelStore levels = seededLevels(3, 2, kEveryKind);
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        const TemporaryFolder folder;
        RecoveryKeeper keeper("state", "levels.qdl");
        bool failed = false;
        try {
            const FailingAllocation failing(nth);
            keeper.keep(levels, 2, std::nullopt, true, false);
            failed = failing.happened();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        keeper.flush();
        keeper.takeOutcome();  // what the failure did to the first copy, told at the time
        keeper.keep(levels, 2, std::nullopt, true, false);
        keeper.flush();
        EXPECT_EQ(keeper.takeOutcome().failures, std::nullopt);
        ASSERT_EQ(copiesIn("state"), 1);
        if (!failed) {
            break;  // a first keep needs fewer allocations than this
        }
    }
}

}  // namespace
