/*
 * Checks that running out of memory or entropy while saving or loading levels.qdl ends as a
 * SaveError or LoadError with a fixed message, and that a failed save leaves the file and folder
 * as they were. The fixture saves two seeded levels into a TemporaryFolder and keeps their bytes,
 * so failing cases compare against them and require that only levels.qdl is present.
 * FailingAllocation makes the nth allocation fail while it lives, and each loop raises nth until
 * an attempt finishes without reaching that allocation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "failing_allocation.h"
#include "file_bytes.h"
#include "level_editor.h"
#include "level_file.h"
#include "level_text.h"
#include "load_error.h"
#include "recording_view.h"
#include "safe_file_writer.h"
#include "save_error.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

constexpr char kNoMemory[] = "Could not save levels.qdl: there is not enough memory";

class SaveFailure : public testing::Test {
  protected:
    // Members are built before this body runs, so folder already exists and the save lands in it.
    SaveFailure() {
        saveLevels(seededLevels(1, 2, kEveryKind), 2);
        original = readFileBytes("levels.qdl");
    }

    // Nothing but levels.qdl, holding what it held before.
    void expectFileUntouched() {
        EXPECT_EQ(readFileBytes("levels.qdl"), original);
        for (const auto& entry : fs::directory_iterator(".")) {
            EXPECT_EQ(entry.path().filename(), "levels.qdl");
        }
    }

    TemporaryFolder folder;
    std::string original;
};

// Each allocation of a save fails in turn, from formatting the levels to the last step: every
// one gives a save failure and leaves the file as it was, until a save needs fewer.
TEST_F(SaveFailure, MemoryRunningOutAnywhereInASaveIsASaveFailureAndTheFileStaysAsItWas) {
    const LevelStore levels = seededLevels(2, 3, kEveryKind);
    // Declared outside the loop so the number of failed attempts can be checked once a save gets
    // through.
    long nth = 1;
    for (;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        try {
            const FailingAllocation failing(nth);
            saveLevels(levels, 3);
            // An attempt that finishes must not have passed the failing allocation, or a swallowed
            // failure would count as a save.
            EXPECT_FALSE(failing.happened()) << "a failed allocation was taken for a save";
            break;
        } catch (const SaveError& failure) {
            EXPECT_EQ(failure.what(), std::string(kNoMemory));
            EXPECT_FALSE(failure.saved());
            expectFileUntouched();
        }
    }
    // nth of at least 4 means attempts 1 to 3 all threw, so the failures really reached the save.
    EXPECT_GT(nth, 3);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(levels, 3));
}

TEST_F(SaveFailure, ARandomSourceThatFailsIsASaveFailureAndTheFileStaysAsItWas) {
    // Stands in the seed argument and throws, so the save must fail before levels.qdl changes and
    // leave no other file.
    const auto failingSeed = []() -> unsigned { throw std::runtime_error("no entropy"); };
    try {
        replaceFileContents("levels.qdl", "levels.qdl", "1\r\n", Durability::FlushToDisk,
                            std::nullopt, failingSeed);
        ADD_FAILURE() << "saved";
    } catch (const SaveError& failure) {
        EXPECT_EQ(failure.what(), std::string("Could not save levels.qdl: no entropy"));
    }
    expectFileUntouched();
}

// Whatever the allocation that fails, Save reports it, clears its status and keeps every edit.
TEST_F(SaveFailure, TheEditorKeepsEveryEditWhenMemoryRunsOutDuringSave) {
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    // Activating and then clicking once makes one edit, giving the save something new to write and
    // the editor an undo.
    editor.Form_Activate();
    editor.Form_MouseDown(1, 0, 100, 100);
    editor.Form_MouseUp(1, 0, 100, 100);
    const std::string edited = formatLevels(editor.store(), LevelStore::kLevelSlots);
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        try {
            const FailingAllocation failing(nth);
            editor.Command2_Click();
            break;
        } catch (const SaveError& failure) {
            EXPECT_EQ(failure.what(), std::string(kNoMemory));
            EXPECT_EQ(view.status, "");
            EXPECT_EQ(formatLevels(editor.store(), LevelStore::kLevelSlots), edited);
            EXPECT_TRUE(editor.canUndo());
            expectFileUntouched();
        }
    }
    // After the save that got through, the file holds the edit in the fixture's count of two
    // levels.
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 2));
}

// Loading follows the same rule: memory running out is a load failure that says so.
TEST_F(SaveFailure, MemoryRunningOutAnywhereInALoadIsALoadFailure) {
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
        // A fresh store for each attempt, so a failed load's partial contents never carry over.
        LevelStore store;
        try {
            const FailingAllocation failing(nth);
            loadLevels(
                store, [](std::int16_t) {}, [](int, int, int) {});
            EXPECT_FALSE(failing.happened()) << "a failed allocation was taken for a load";
            break;
        } catch (const LoadError& failure) {
            EXPECT_EQ(failure.what(),
                      std::string("Could not read levels.qdl: there is not enough memory"));
        }
    }
}

}  // namespace
