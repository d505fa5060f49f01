#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "file_bytes.h"
#include "level_editor.h"
#include "level_file.h"
#include "level_text.h"
#include "patterned_levels.h"
#include "recording_view.h"
#include "save_error.h"
#include "temporary_folder.h"

using namespace qlb;

namespace {

constexpr rlim_t kFileSizeLimit = 2000;  // far below the bytes of the levels being saved

// Runs body in a child process, since a file-size limit holds for a whole process; the child's
// failures are printed as they happen and the exit status carries the verdict here.
void runInChild(const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Nothing may leave the child: it would go on running the parent's tests.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the child failed: " << error.what();
        }
        std::fflush(stdout);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child process failed (see above), status " << status;
}

void setFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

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

    friend bool operator==(const EditorState&, const EditorState&) = default;
};

TEST(SaveLimit, ASaveBeyondTheFileSizeLimitFailsAndTheEditorKeepsEveryEditForTheNextSave) {
    const TemporaryFolder folder;
    saveLevels(patternedLevels(3), 2);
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
    editor.Form_MouseDown(1, 0, 100, 100);

    runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        ASSERT_NO_FATAL_FAILURE(setFileSizeLimit(kFileSizeLimit));
        const EditorState edited(editor);
        try {
            editor.Command2_Click();
            ADD_FAILURE() << "the save went through despite the limit";
        } catch (const SaveError& error) {
            EXPECT_STREQ(error.what(), "Could not save levels.qdl: File too large");
        }
        EXPECT_EQ(view.status, "");
        EXPECT_TRUE(EditorState(editor) == edited) << "the failed save changed the editor";
        EXPECT_EQ(readFileBytes("levels.qdl"), original);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                                std::filesystem::directory_iterator()),
                  1)
            << "the failed save left a file behind";

        editor.Form_MouseMove(1, 0, 120, 100);  // editing goes on, and this edit is saved too
        ASSERT_NO_FATAL_FAILURE(setFileSizeLimit(before.rlim_cur));
        editor.Command2_Click();
        EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 3));
        EXPECT_EQ(editor.store().get(2, 18, 11), kExplosive);
    });
}

}  // namespace
