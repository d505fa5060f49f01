/*
 * Checks that an editor on levels.qdl keeps recovery copies of its unsaved edits in state/, offers
 * them at the next start, and tells the user when a copy cannot be kept, read or deleted. Each
 * test runs in a TemporaryFolder where the fixture first writes levels.qdl with two empty levels.
 * EditorRun stands for one window: its RecordingView holds set answers to the restore and delete
 * questions, and the end of its scope stands for the window closing unsaved. The tests look at
 * state/ directly through copyFiles, RecoveryFolder::find and parseRecoveryCopy, calling
 * waitForRecoveryCopy first because copies are written on their own thread. A shared flock on a
 * copy's lock file plays another editor, and runUnderFileSizeLimit plays a full disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor_messages.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "level_editor.h"
#include "level_text.h"
#include "load_error.h"
#include "recording_view.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"
#include "recovery_text.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

// One run of the editor on levels.qdl, keeping recovery copies in state/.
struct EditorRun {
    // answer: to the question whether to restore a copy; deleteAnswer: to the one whether to
    // delete copies that cannot be read.
    explicit EditorRun(RestoreAnswer answer = RestoreAnswer::Later, bool deleteAnswer = false) {
        // The view is attached and its answers set before Form_Activate, because the restore and
        // delete questions are asked during construction and the tests read them straight after
        // it.
        view.attach(editor);
        view.restoreAnswer = answer;
        view.deleteAnswer = deleteAnswer;
        editor.keepRecoveryCopiesIn("state");
        editor.Form_Activate();
    }
    void paint(double x, double y) {
        // A press and release of button 1 at one pixel point, which paints one cell with the
        // current tool; the same point twice makes no further edit.
        editor.Form_MouseDown(1, 0, x, y);
        editor.Form_MouseUp(1, 0, x, y);
    }
    std::vector<std::string> restoreQuestions() const {
        std::vector<std::string> asked;
        for (const RecordingView::Call& call : view.calls) {
            // Only restore questions count here; the question whether to delete unreadable copies
            // is recorded too but left out, so a run that asks only that one has none.
            if (call.what.starts_with("restore? ")) {
                asked.push_back(call.what);
            }
        }
        return asked;
    }

    RecordingView view;
    LevelEditor editor{view};
};

class Recovery : public testing::Test {
  protected:
    // Runs after the TemporaryFolder member is built, since members are initialized before the
    // constructor body; these two empty levels are the saved levels that edits are judged against.
    Recovery() { writeFileBytes("levels.qdl", formatLevels(LevelStore(), 2)); }

    // The copies the next start would find, without starting.
    FoundCopies found() const { return RecoveryFolder("state").find("levels.qdl"); }

    // The copy files in the state folder, whoever holds them.
    static int copyFiles() {
        int copies = 0;
        // No state folder yet counts as no copies rather than letting directory_iterator fail.
        if (fs::exists("state")) {
            for (const auto& entry : fs::directory_iterator("state")) {
                // Only entries ending in .qdl count, so other files in state/ are left out of the
                // number.
                copies += entry.path().extension() == ".qdl" ? 1 : 0;
            }
        }
        return copies;
    }

    TemporaryFolder folder;
};

TEST_F(Recovery, EditsLeftUnsavedAreOfferedAtTheNextStartAndRestoreThemAsUnsavedEdits) {
    LevelStore edited;
    {
        EditorRun first;
        first.paint(100, 100);
        // Command4_Click adds a level, as the restored editor's 3 levels show, so the copy has to
        // carry the level count as well as the painted cell.
        first.editor.Command4_Click();
        edited = first.editor.store();
        EXPECT_TRUE(first.restoreQuestions().empty());
    }  // the window closes without a save
    EditorRun second(RestoreAnswer::Restore);
    ASSERT_EQ(second.restoreQuestions().size(), 1u);
    EXPECT_EQ(second.editor.levelCount(), 3);
    EXPECT_EQ(formatLevels(second.editor.store(), 3), formatLevels(edited, 3));
    EXPECT_TRUE(second.editor.isModified());
    // The view is told of the modified state once, with true, when the restored edits come in.
    EXPECT_EQ(second.view.modified, std::vector<bool>{true});
    EXPECT_EQ(second.view.selectorMax(), 3);
    // Command2_Click saves; one question, whether to replace the file, is expected, and the file
    // then holds the edited three levels.
    second.editor.Command2_Click();
    EXPECT_TRUE(second.view.questions.size() == 1) << "Save asked whether to replace the file";
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(edited, 3));
    second.editor.undo();  // nothing from before the restore to undo
    // The save left the editor unmodified, and the undo, having nothing to take back, keeps it so.
    EXPECT_FALSE(second.editor.isModified());
}

TEST_F(Recovery, DiscardDeletesTheCopyAndLaterKeepsItForTheNextStart) {
    {
        EditorRun first;
        first.paint(100, 100);
    }
    {
        EditorRun later(RestoreAnswer::Later);
        // Later keeps the copy and loads only the saved file, so cell (18, 9) is still empty and
        // the next run is asked again.
        EXPECT_EQ(later.restoreQuestions().size(), 1u);
        EXPECT_FALSE(later.editor.isModified());
        EXPECT_EQ(later.editor.store().get(0, 18, 9), kEmpty);
    }
    {
        // Discard also starts from the saved file and deletes the copy, so the run after asks
        // nothing and state/ holds no copy file.
        EditorRun discard(RestoreAnswer::Discard);
        EXPECT_EQ(discard.restoreQuestions().size(), 1u);
        EXPECT_EQ(discard.editor.store().get(0, 18, 9), kEmpty);
    }
    EditorRun next;
    EXPECT_TRUE(next.restoreQuestions().empty());
    EXPECT_EQ(copyFiles(), 0);
}

TEST_F(Recovery, ASaveOrAnUndoBackToTheSavedLevelsRemovesTheCopy) {
    {
        EditorRun saved;
        saved.paint(100, 100);
        // Saving writes the painted cell to levels.qdl, and the copy of the unsaved edits goes
        // with it.
        saved.editor.Command2_Click();
    }
    {
        EditorRun undone;
        undone.paint(150, 100);
        undone.paint(200, 100);
        // Two strokes then two undos bring the levels back to what was read, which removes this
        // run's copy before it closes.
        undone.editor.undo();
        undone.editor.undo();  // back to the levels as saved
    }
    EXPECT_EQ(copyFiles(), 0);
    EXPECT_TRUE(found().offered.empty());
}

TEST_F(Recovery, ACopyWhoseEditorRunsIsNeverOfferedNorTouchedByAnotherEditor) {
    EditorRun first;
    first.paint(100, 100);
    // Without this wait, the count below could run before the copy's own thread has written it.
    first.editor.waitForRecoveryCopy();
    ASSERT_EQ(copyFiles(), 1);
    {
        EditorRun second;
        // The first editor is still open, so its copy is not offered here.
        EXPECT_TRUE(second.restoreQuestions().empty());
        second.paint(200, 100);
        second.editor.waitForRecoveryCopy();
        ASSERT_EQ(copyFiles(), 2);
        second.editor.undo();  // its own copy goes, the first editor's stays
    }
    // After the second run closes only the first editor's copy is left, and find offers nothing
    // while that editor still runs.
    EXPECT_EQ(copyFiles(), 1);
    EXPECT_TRUE(found().offered.empty());
}

TEST_F(Recovery, ACopyThatCannotBeReadIsNamedAndKeptAndOneLikeTheFileIsNotOffered) {
    {
        EditorRun first;
        first.paint(100, 100);
        first.paint(100, 100);  // the same cell again: no edit
    }
    // The first paint leaves one copy, and the second, being no edit, adds none.
    ASSERT_EQ(found().offered.size(), 1u);
    const fs::path copy = found().offered.front().path;
    std::string bytes = readFileBytes(copy);
    bytes.resize(bytes.size() - 10);  // its last line cut short
    writeFileBytes(copy, bytes);
    {
        EditorRun damaged;
        // The damaged copy is not offered for restore; the one question asks whether to delete it
        // and names its file, and the default answer false keeps it byte for byte.
        EXPECT_TRUE(damaged.restoreQuestions().empty());
        ASSERT_EQ(damaged.view.questions.size(), 1u);  // delete it? No, the default
        EXPECT_NE(damaged.view.questions.front().find(copy.filename().string()), std::string::npos)
            << damaged.view.questions.front();
    }
    EXPECT_EQ(readFileBytes(copy), bytes);

    // With the damaged copy gone, a fresh run leaves a new one, whose first bytes, as many as the
    // two empty levels took, then replace levels.qdl.
    fs::remove(copy);
    {
        EditorRun first;
        first.paint(100, 100);
    }
    writeFileBytes("levels.qdl", readFileBytes(found().offered.front().path)
                                     .substr(0, formatLevels(LevelStore(), 2).size()));
    EditorRun same;
    // A copy like the file is not offered, and none is left in state/ afterwards.
    EXPECT_TRUE(same.restoreQuestions().empty());
    EXPECT_EQ(copyFiles(), 0);
}

TEST_F(Recovery, TheQuestionNamesTheFileWhenTheEditsWereKeptAndWhetherTheFileChangedSince) {
    {
        EditorRun first;
        first.paint(100, 100);
    }
    {
        EditorRun unchanged;
        ASSERT_EQ(unchanged.view.questions.size(), 1u);
        const std::string& question = unchanged.view.questions.front();
        // The question starts with the file's name and the time of the copy; with levels.qdl
        // untouched since, it says the file has not changed.
        EXPECT_TRUE(question.starts_with("Unsaved edits to levels.qdl from 20")) << question;
        EXPECT_NE(question.find("levels.qdl itself has not changed since."), std::string::npos)
            << question;
    }
    // Three levels now make the file differ from the one the copy was kept against, and the
    // question says so.
    writeFileBytes("levels.qdl", formatLevels(LevelStore(), 3));
    EditorRun changed;
    ASSERT_EQ(changed.view.questions.size(), 1u);
    EXPECT_NE(changed.view.questions.front().find("itself has changed on disk since then."),
              std::string::npos);
}

// The levels of the one copy file in state/; none when there is none or it cannot be read.
std::optional<LevelStore> copyInState() {
    // The first .qdl entry found is parsed; with more than one copy, directory_iterator's order
    // decides which.
    for (const auto& entry : fs::directory_iterator("state")) {
        if (entry.path().extension() == ".qdl") {
            return parseRecoveryCopy(readFileBytes(entry.path()), entry.path()).store;
        }
    }
    return std::nullopt;
}

TEST_F(Recovery, AStrokeHeldStillIsInTheCopyOnceTheWindowsTimerCatchesUp) {
    EditorRun run;
    run.editor.Form_MouseDown(1, 0, 100, 100);  // cell (18, 9): written at once
    run.editor.Form_MouseMove(1, 0, 100, 110);  // cell (20, 9), too soon after to follow
    // The copy now holds only the first cell, since the move came within kStrokeInterval of that
    // write.
    run.editor.waitForRecoveryCopy();
    ASSERT_EQ(copyInState().value().get(0, 18, 9), kSolid);
    // After the interval, keepRecoveryUpToDate, the window timer's call, writes the pending cell
    // though the pointer has not moved again.
    std::this_thread::sleep_for(RecoveryKeeper::kStrokeInterval);
    run.editor.keepRecoveryUpToDate();
    run.editor.waitForRecoveryCopy();
    EXPECT_EQ(copyInState().value().get(0, 20, 9), kSolid);
    // The release ends the stroke the press began.
    run.editor.Form_MouseUp(1, 0, 100, 110);
}

TEST_F(Recovery, ACopyThatCannotBeKeptIsToldAndTheEditingGoesOn) {
    // A plain file named state keeps the editor from looking for copies, which it tells at start.
    writeFileBytes("state", "a file where the folder should be");
    EditorRun run;
    ASSERT_EQ(run.view.messages,
              std::vector<std::string>{
                  "Could not look for recovery copies in state: it is not a folder"});
    run.paint(100, 100);
    // The copy is written on its own thread: its failure is told once it is known.
    run.editor.waitForRecoveryCopy();
    // The start message and then the failed copy's message, in that order.
    ASSERT_EQ(run.view.messages.size(), 2u);
    EXPECT_TRUE(run.view.messages.back().starts_with(
        "Could not keep a recovery copy of the unsaved edits: "))
        << run.view.messages.back();
    // Editing goes on: the edit stays, and a save still writes both levels to levels.qdl.
    EXPECT_TRUE(run.editor.isModified());
    run.editor.Command2_Click();
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(run.editor.store(), 2));
}

TEST_F(Recovery, AFailureIsToldOnceInARowAndAgainAfterCopiesResumed) {
    // The tests' own comments treat the 4096-byte limit as a full disk for the copy, and
    // limit.lift() as space freed.
    runUnderFileSizeLimit(4096, [](FileSizeLimit& limit) {
        EditorRun run;
        const auto paintAndWait = [&run](double x) {
            run.paint(x, 100);
            run.editor.waitForRecoveryCopy();
        };
        // Only this fixed wording is compared; the rest of the message is not.
        const std::string full =
            "Could not keep a recovery copy of the unsaved edits: Could not "
            "save recovery copy ";
        paintAndWait(100);  // the disk is full
        ASSERT_EQ(run.view.messages.size(), 1u);
        EXPECT_TRUE(run.view.messages[0].starts_with(full)) << run.view.messages[0];
        paintAndWait(110);  // still full: nothing new to tell
        EXPECT_EQ(run.view.messages.size(), 1u);
        limit.lift();  // space freed
        paintAndWait(120);
        // A copy that succeeds again is not told, but it ends the run of failures, so the next
        // failure is told again.
        EXPECT_EQ(run.view.messages.size(), 1u);
        // A second limit brings the failure back, and its message matches the first.
        const FileSizeLimit fullAgain(4096);
        paintAndWait(130);
        ASSERT_EQ(run.view.messages.size(), 2u);
        EXPECT_EQ(run.view.messages[1], run.view.messages[0]);
    });
}

TEST_F(Recovery, CopiesThatCannotBeReadAreOneQuestionAndDeletedOnlyIfTheUserSays) {
    // Two runs painting different cells leave two copies in state/.
    for (int run = 0; run < 2; ++run) {
        EditorRun first;
        first.paint(100 + 10 * run, 100);
    }
    std::vector<fs::path> copies;
    for (const OfferedCopy& copy : found().offered) {
        // Text that parseRecoveryCopy cannot read as a copy, written over each.
        writeFileBytes(copy.path, "2\r\nbrick\r\n");
        copies.push_back(copy.path);
    }
    ASSERT_EQ(copies.size(), 2u);
    {
        EditorRun keep;
        // Both unreadable copies make one question that names each path, and no message.
        ASSERT_EQ(keep.view.questions.size(), 1u);
        EXPECT_TRUE(keep.view.messages.empty());
        for (const fs::path& copy : copies) {
            EXPECT_NE(keep.view.questions[0].find(copy.string()), std::string::npos);
        }
    }
    EXPECT_EQ(found().unreadable.size(), 2u);
    // A temporary run that answers yes to deleting; it closes at the end of the statement, leaving
    // state/ empty.
    EditorRun(RestoreAnswer::Later, true);
    EXPECT_TRUE(fs::is_empty("state"));
    EditorRun next;
    // With nothing left, the next run asks no question.
    EXPECT_TRUE(next.view.questions.empty());
}

TEST_F(Recovery, ADiscardThatAnotherEditorKeepsFromTheCopyIsTold) {
    {
        EditorRun first;
        first.paint(100, 100);
    }
    const fs::path copy = found().offered.at(0).path;
    // A shared flock held on the copy's lock file plays another editor using the copy; O_CLOEXEC
    // closes the descriptor across exec.
    const int looking = ::open(RecoveryFolder::lockPathOf(copy).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(looking, 0);
    ASSERT_EQ(::flock(looking, LOCK_SH), 0);
    {
        EditorRun discard(RestoreAnswer::Discard);
        ASSERT_EQ(discard.view.messages.size(), 1u);
        // Discard cannot delete a copy whose lock is held, and the message says it is kept and
        // offered again.
        EXPECT_EQ(discard.view.messages[0],
                  "Recovery copy " + copy.string() +
                      " could not be deleted: another editor is using it. It is kept, and "
                      "offered again at the next start.");
    }
    ::close(looking);
    // The copy outlives the discard after the lock is released.
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(Recovery, AFailureIsNotToldWhileAStrokeGoesOnButAtItsEnd) {
    runUnderFileSizeLimit(4096, [](FileSizeLimit&) {
        EditorRun run;
        run.editor.Form_MouseDown(1, 0, 100, 100);  // the copy fails on the writer's thread
        std::this_thread::sleep_for(RecoveryKeeper::kStrokeInterval);
        run.editor.Form_MouseMove(1, 0, 110, 100);
        run.editor.keepRecoveryUpToDate();  // the window's timer, mid-stroke
        EXPECT_TRUE(run.view.messages.empty()) << "a message box would take the release";
        run.editor.Form_MouseUp(1, 0, 110, 100);
        EXPECT_EQ(run.view.messages.size(), 1u);
    });
}

TEST_F(Recovery, ACopyLikeTheFileThatAnotherEditorKeepsIsToldAndKept) {
    {
        EditorRun first;
        first.paint(100, 100);
        first.editor.undo();
        first.paint(100, 100);
        first.editor.undo();  // the copy goes: undone to what was read
    }
    {
        // This run's copy is kept, and is the one used below.
        EditorRun first;
        first.paint(100, 100);
    }
    const fs::path copy = found().offered.at(0).path;
    // levels.qdl is rewritten from the copy's first bytes so that the copy is like the file, which
    // the next run removes instead of offering.
    writeFileBytes("levels.qdl",
                   readFileBytes(copy).substr(0, formatLevels(LevelStore(), 2).size()));
    const int looking = ::open(RecoveryFolder::lockPathOf(copy).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(looking, 0);
    ASSERT_EQ(::flock(looking, LOCK_SH), 0);
    {
        EditorRun same;
        // The copy is not offered; removing it fails on the held lock, and the message says so
        // while the copy stays.
        EXPECT_TRUE(same.restoreQuestions().empty());
        ASSERT_EQ(same.view.messages.size(), 1u);
        EXPECT_TRUE(same.view.messages[0].starts_with("Recovery copy " + copy.string() +
                                                      " could not be deleted"));
    }
    ::close(looking);
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(Recovery, ACopyThatCannotBeReadNorDeletedIsToldWhy) {
    {
        EditorRun first;
        first.paint(100, 100);
    }
    const fs::path copy = found().offered.at(0).path;
    fs::remove(copy);
    fs::create_directory(copy);  // a folder where the copy was
    // A folder cannot be read as a copy, so the yes answer makes the editor delete it, and the
    // system's reason follows the path in the message.
    EditorRun deleting(RestoreAnswer::Later, true);
    ASSERT_EQ(deleting.view.messages.size(), 1u);
    EXPECT_EQ(deleting.view.messages[0],
              "Could not delete recovery copy " + copy.string() + ": Is a directory");
}

TEST(RestoreQuestion, SaysAnUnknownTimeWhereTheSystemCannotTellIt) {
    // The largest int64 time is one the test takes the system to be unable to turn into a calendar
    // time, so the question says an unknown time.
    const std::string question = EditorMessages::restoreQuestion(
        "levels.qdl", std::numeric_limits<std::int64_t>::max(), false);
    EXPECT_TRUE(question.starts_with("Unsaved edits to levels.qdl from an unknown time were kept"))
        << question;
}

}  // namespace
