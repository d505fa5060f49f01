/*
 * Checks that when flushing the folder after a save fails, the editor reports the doubt and clears
 * its modified mark, yet keeps its recovery copy in state/ until a later save is fully flushed.
 * copiesInState parses each .qdl file there back into levels so the tests can count the copies and
 * read them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "failing_folder_flush.h"
#include "file_bytes.h"
#include "level_editor.h"
#include "level_text.h"
#include "recording_view.h"
#include "recovery_text.h"
#include "save_error.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

// The recovery copies in state/, as the levels they hold.
std::vector<LevelStore> copiesInState() {
    std::vector<LevelStore> copies;
    for (const auto& entry : fs::directory_iterator("state")) {
        if (entry.path().extension() == ".qdl") {
            copies.push_back(parseRecoveryCopy(readFileBytes(entry.path()), entry.path()).store);
        }
    }
    return copies;
}

TEST(SaveInDoubt, KeepsTheRecoveryCopyUntilASaveThatReachedTheDisk) {
    const TemporaryFolder folder;
    // A file of one empty level, so the single click is the only change.
    writeFileBytes("levels.qdl", formatLevels(LevelStore(), 1));
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    editor.keepRecoveryCopiesIn("state");
    editor.Form_Activate();
    editor.Form_MouseDown(1, 0, 100, 100);
    editor.Form_MouseUp(1, 0, 100, 100);
    editor.waitForRecoveryCopy();
    ASSERT_EQ(copiesInState().size(), 1u);

    {
        // Scoped to the block, so the second save flushes normally and may drop the copy.
        const FailingFolderFlush failing(".");
        try {
            editor.Command2_Click();
            ADD_FAILURE() << "the save went through without doubt";
        } catch (const SaveError& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      "Saved levels.qdl, but could not make sure the change reached the disk: "
                      "Input/output error");
        }
    }
    EXPECT_FALSE(editor.isModified());  // the title's mark goes: the file holds the edit
    editor.waitForRecoveryCopy();
    const std::vector<LevelStore> kept = copiesInState();
    ASSERT_EQ(kept.size(), 1u) << "the copy went with a save that may not be on the disk";
    // The kept copy still holds the clicked cell, so the edit is recoverable.
    EXPECT_EQ(kept[0].get(0, 18, 9), kSolid);

    editor.Command2_Click();
    editor.waitForRecoveryCopy();
    EXPECT_TRUE(copiesInState().empty());
    EXPECT_TRUE(view.messages.empty());
}

}  // namespace
