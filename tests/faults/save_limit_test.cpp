/*
 * Checks that a save that runs into the process's file size limit fails with "File too large" and
 * leaves the editor, the file and the folder as they were. It also checks that editing then goes
 * on and a save after the limit is lifted writes every edit. EditorState takes a snapshot of the
 * editor's counts, brush, pen and all cells, so that one comparison covers the whole editor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "level_editor.h"
#include "level_file.h"
#include "level_text.h"
#include "recording_view.h"
#include "save_error.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace {

constexpr rlim_t kFileSizeLimit = 2000;  // far below the bytes of the levels being saved

struct EditorState {
    std::int16_t levelCount;
    std::int16_t currentLevel;
    CellKind brushKind;
    bool penDown;
    std::string cells;

    explicit EditorState(const LevelEditor& editor)
        : levelCount(editor.levelCount()),
          currentLevel(editor.currentLevel()),
          brushKind(editor.brushKind()),
          penDown(editor.penDown()),
          cells(formatLevels(editor.store(), LevelStore::kLevelSlots)) {}

    // The defaulted comparison checks every field, the formatted cells included.
    friend bool operator==(const EditorState&, const EditorState&) = default;
};

TEST(SaveLimit, ASaveBeyondTheFileSizeLimitFailsAndTheEditorKeepsEveryEditForTheNextSave) {
    const TemporaryFolder folder;
    // All slots are seeded but only two are written, so the file starts with two levels.
    saveLevels(seededLevels(3, LevelStore::kLevelSlots, kEveryKind), 2);
    const std::string original = readFileBytes("levels.qdl");
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    editor.Form_Activate();
    editor.Command5_Click();
    editor.Form_MouseDown(1, 0, 20, 20);
    editor.Form_MouseMove(1, 0, 40, 20);
    editor.Form_MouseUp(1, 0, 40, 20);
    editor.Command4_Click();
    // The button stays down through the failed save, so the later move goes on with the same
    // stroke.
    editor.Form_MouseDown(1, 0, 100, 100);

    runUnderFileSizeLimit(kFileSizeLimit, [&](FileSizeLimit& limit) {
        const EditorState edited(editor);
        try {
            editor.Command2_Click();
            ADD_FAILURE() << "the save went through despite the limit";
        } catch (const SaveError& error) {
            EXPECT_STREQ(error.what(), "Could not save levels.qdl: File too large");
        }
        EXPECT_EQ(view.status, "");
        // Comparing the snapshot taken before the save shows that the failure reset no part of the
        // editor, the pen included.
        EXPECT_TRUE(EditorState(editor) == edited) << "the failed save changed the editor";
        EXPECT_EQ(readFileBytes("levels.qdl"), original);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                                std::filesystem::directory_iterator()),
                  1)
            << "the failed save left a file behind";

        editor.Form_MouseMove(1, 0, 120, 100);  // editing goes on, and this edit is saved too
        limit.lift();
        editor.Command2_Click();
        // The save after lifting the limit holds three levels, the edits made before and after the
        // failure among them.
        EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 3));
        EXPECT_EQ(editor.store().get(2, 18, 11), kExplosive);
    });
}

}  // namespace
