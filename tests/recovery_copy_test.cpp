/*
 * Tests RecoveryCopy, one editor's copy of its levels kept in a folder with a lock file beside it,
 * and RecoveryFolder, which finds, discards and adopts copies whose editors are gone. The fixture
 * gives each test a temporary folder, the level file path in it and a recovery folder under state
 * that a write creates. The tests check private permissions whatever the umask and refusals of
 * unusable folders and planted links. They also check that a copy is offered only once its editor
 * has ended, even by being killed, with newest copies first and unreadable ones reported with a
 * reason. They check that discard and adopt answer Taken, Busy or Gone and touch nothing they
 * should not.
 */
#include "recovery_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "file_bytes.h"
#include "load_error.h"
#include "recovery_folder.h"
#include "recovery_text.h"
#include "save_error.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

// Keeps the setuid, setgid and sticky bits along with the permissions, so a check for 0700 fails
// on any extra bit. It uses EXPECT because the ASSERT macros work only in functions returning
// void.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Marks cell (0, 0) of level 0 and the last cell, (39, 30), of level 1, so a copy written with
// count 2 must carry both levels end to end.
LevelStore levelsOf(CellKind kind) {
    LevelStore store;
    store.set(0, 0, 0, kind);
    store.set(1, 39, 30, kind);
    return store;
}

// The state folder argument is used only when it is an absolute path; otherwise the home folder's
// .local/state is used, and when neither is usable there is no default.
TEST(DefaultRecoveryFolder, IsTheStateFolderOfTheUserOrNone) {
    const fs::path fromHome = "/home/ann/.local/state/quandrel-level-builder";
    EXPECT_EQ(defaultRecoveryFolder("/xdg/state", "/home/ann"),
              fs::path("/xdg/state/quandrel-level-builder"));
    EXPECT_EQ(defaultRecoveryFolder("", "/home/ann"), fromHome);
    EXPECT_EQ(defaultRecoveryFolder(nullptr, "/home/ann"), fromHome);
    EXPECT_EQ(defaultRecoveryFolder("relative/state", "/home/ann"), fromHome);
    EXPECT_EQ(defaultRecoveryFolder(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(defaultRecoveryFolder("", "relative"), std::nullopt);
}

class RecoveryCopies : public testing::Test {
  protected:
    // Each call makes a new editor, whose copy's name differs from any other editor's on the same
    // file.
    std::unique_ptr<RecoveryCopy> editor(const fs::path& file = "levels.qdl") {
        return std::make_unique<RecoveryCopy>(folder, file);
    }

    // The returned pointer keeps the editor alive, and while it lives its copy counts as in use.
    // Callers that take only ->path() let the temporary die at the end of the statement, leaving a
    // copy whose editor is gone.
    std::unique_ptr<RecoveryCopy> editorThatWrote(CellKind kind, std::int64_t madeAt = 100,
                                                  const fs::path& file = "levels.qdl") {
        auto copy = editor(file);
        copy->write(levelsOf(kind), 2, std::nullopt, madeAt);
        return copy;
    }

    // Lists every entry, locks included; directory_iterator throws if the folder does not exist.
    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    FoundCopies find() const { return folder.find(levelFile); }

    // Declared before levelFile and folder, so it is constructed first; both of them are built
    // from its path.
    TemporaryFolder temporary;
    const fs::path levelFile = temporary.path() / "levels.qdl";
    RecoveryFolder folder{temporary.path() / "state" / "quandrel-level-builder"};
};

TEST_F(RecoveryCopies, WriteMakesAPrivateFolderAndCopyWhateverTheUmask) {
    // Each pass removes the state folder so that the write makes it anew under that mask; the old
    // mask is put back straight after the write.
    for (const mode_t mask : {0000, 0022, 0077}) {
        SCOPED_TRACE(mask);
        fs::remove_all(temporary.path() / "state");
        const mode_t before = ::umask(mask);
        const FileIdentity identity{2049, 77, 3721, {1712345000, 5}};
        auto copy = editor();
        copy->write(levelsOf(kStrong), 2, identity, 1712345678);
        ::umask(before);

        // Both folder levels made by the write, the copy and its lock must come out private even
        // under mask 0000.
        EXPECT_EQ(modeOf(temporary.path() / "state"), 0700u);
        EXPECT_EQ(modeOf(folder.path()), 0700u);
        EXPECT_EQ(modeOf(copy->path()), 0600u);
        EXPECT_EQ(modeOf(RecoveryFolder::lockPathOf(copy->path())), 0600u);
        EXPECT_EQ(copy->path().parent_path(), folder.path());
        EXPECT_TRUE(copy->path().filename().string().starts_with("levels.qdl-"));
        EXPECT_EQ(copy->path().extension(), ".qdl");

        // The copy records its origin: the level file as levelFile's full path, although the
        // editor was given a relative name, the time passed to write, and the file identity.
        const RecoveredLevels read = parseRecoveryCopy(readFileBytes(copy->path()), copy->path());
        EXPECT_TRUE(sameLevels(read.store, read.count, levelsOf(kStrong), 2));
        EXPECT_EQ(read.origin.levelFile, levelFile);
        EXPECT_EQ(read.origin.madeAt, 1712345678);
        EXPECT_EQ(read.origin.levelFileIdentity, identity);
    }
}

TEST_F(RecoveryCopies, AnExistingFolderOpenToOthersIsMadePrivate) {
    fs::create_directories(folder.path());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    editorThatWrote(kSolid);
    EXPECT_EQ(modeOf(folder.path()), 0700u);
}

// reason is what follows the folder's path in the SaveError message; asRoot cases need root to
// give the folder to another user.
struct UnusableFolder {
    const char* name;
    bool asRoot;
    std::function<void(const fs::path&)> make;
    std::string reason;
    friend std::ostream& operator<<(std::ostream& out, const UnusableFolder& u) {
        return out << u.name;
    }
};

class UnusableRecoveryFolder : public RecoveryCopies,
                               public testing::WithParamInterface<UnusableFolder> {};

TEST_P(UnusableRecoveryFolder, IsRefusedAndNothingIsWritten) {
    if (GetParam().asRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "another user's folder needs the tests to run as root, as in CI";
    }
    GetParam().make(folder.path());
    try {
        editor()->write(levelsOf(kSolid), 2, std::nullopt, 100);
        ADD_FAILURE() << "the copy was written";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.what(), "Could not keep recovery copies in " + folder.path().string() +
                                    ": " + GetParam().reason);
    }
    // Holds if the folder is no directory or is empty; for ALink is_directory follows the link, so
    // the folder it points at must stay empty.
    EXPECT_FALSE(fs::is_directory(folder.path()) && !namesInFolder().empty());
}

// UnderAFile puts a plain file where the state folder should be, so making the recovery folder
// fails with the operating system's own message rather than one of the library's reasons.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableRecoveryFolder,
    testing::Values(UnusableFolder{"AnotherUsers", true,
                                   [](const fs::path& path) {
                                       fs::create_directories(path);
                                       ASSERT_EQ(::chown(path.c_str(), 4242, 4242), 0);
                                   },
                                   "the folder belongs to another user"},
                    UnusableFolder{"AFile", false,
                                   [](const fs::path& path) {
                                       fs::create_directories(path.parent_path());
                                       writeFileBytes(path, "");
                                   },
                                   "it is not a folder"},
                    UnusableFolder{"ALink", false,
                                   [](const fs::path& path) {
                                       const fs::path elsewhere = path.parent_path() / "elsewhere";
                                       fs::create_directories(elsewhere);
                                       fs::create_directory_symlink(elsewhere, path);
                                   },
                                   "it is a symbolic link, and recovery copies are kept only in a "
                                   "folder of their own"},
                    UnusableFolder{
                        "UnderAFile", false,
                        [](const fs::path& path) { writeFileBytes(path.parent_path(), ""); },
                        "Not a directory"}),
    [](const testing::TestParamInfo<UnusableFolder>& info) { return info.param.name; });

// Both editors write for levels.qdl at the same madeAt, yet their copies get different names, so
// neither overwrites the other.
TEST_F(RecoveryCopies, TwoEditorsOnOneFileKeepTwoCopiesAndRemoveOnlyTheirOwn) {
    auto first = editorThatWrote(kSolid);
    auto second = editorThatWrote(kStrong);
    ASSERT_NE(first->path(), second->path());
    EXPECT_EQ(namesInFolder().size(), 4u);  // two copies and their locks

    // remove deletes only first's copy; second's copy still reads back with its own levels.
    first->remove();
    EXPECT_FALSE(fs::exists(first->path()));
    const RecoveredLevels kept = parseRecoveryCopy(readFileBytes(second->path()), second->path());
    EXPECT_TRUE(sameLevels(kept.store, kept.count, levelsOf(kStrong), 2));
    first->remove();  // nothing left to remove is no failure
}

TEST_F(RecoveryCopies, ACopyIsOfferedOnlyOnceItsEditorIsGoneAndThenStays) {
    auto running = editorThatWrote(kExplosive, 1234);
    const fs::path copy = running->path();
    // While its editor holds it, a copy is neither offered nor reported unreadable.
    FoundCopies found = find();
    EXPECT_TRUE(found.offered.empty());
    EXPECT_TRUE(found.unreadable.empty());

    running.reset();
    found = find();
    ASSERT_EQ(found.offered.size(), 1u);
    EXPECT_EQ(found.offered[0].path, copy);
    EXPECT_EQ(found.offered[0].levels.origin.madeAt, 1234);
    EXPECT_TRUE(sameLevels(found.offered[0].levels.store, found.offered[0].levels.count,
                           levelsOf(kExplosive), 2));
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(RecoveryCopies, ACopyHeldByAnotherRunningProcessIsOfferedOnceItIsKilled) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Flushed so that output buffered before the fork is not written twice, once by each process.
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child writes its copy, signals through the pipe and waits to be killed. On any failure
    // it leaves through _exit, which skips the destructors and exit handlers it inherited from the
    // test process.
    if (child == 0) {
        try {
            auto copy = editorThatWrote(kSolid);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) == 1) {
                ::pause();
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies without writing, read sees end
    // of file instead of blocking.
    const bool childWrote = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(childWrote) << "the child could not write its copy";
    const FoundCopies whileRunning = find();
    ::kill(child, SIGKILL);
    int status = 0;
    // SIGKILL gives the child no chance to remove its copy or lock; waiting for it makes sure it
    // is gone before the second find.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_TRUE(whileRunning.offered.empty());
    EXPECT_TRUE(whileRunning.unreadable.empty());
    // The child's death closed what it held open, so the copy it left is now offered.
    const FoundCopies afterwards = find();
    ASSERT_EQ(afterwards.offered.size(), 1u);
    EXPECT_TRUE(sameLevels(afterwards.offered[0].levels.store, afterwards.offered[0].levels.count,
                           levelsOf(kSolid), 2));
}

TEST_F(RecoveryCopies, OffersTheCopiesOfThatFileOnlyNewestFirst) {
    const fs::path oldest = editorThatWrote(kSolid, 100)->path();
    const fs::path newest = editorThatWrote(kStrong, 300)->path();
    const fs::path middle = editorThatWrote(kExplosive, 200)->path();
    // This spelling names the same file as levels.qdl, so its copy belongs with it and, made at
    // 50, comes last.
    const fs::path spelledOtherwise = editorThatWrote(kSolid, 50, "./other//../levels.qdl")->path();
    const fs::path otherFile = editorThatWrote(kSolid, 400, "other.qdl")->path();
    // Named for levels.qdl, but its lines after the levels say it is of another file.
    const fs::path misnamed = editorThatWrote(kSolid, 500)->path();
    // Rewrites the copy to record /elsewhere as its origin, so only the recorded origin, not the
    // name, can keep it from being offered.
    writeFileBytes(misnamed, formatRecoveryCopy(levelsOf(kSolid), 2, {"/elsewhere", 500, {}}));

    const FoundCopies found = find();
    // Offered by madeAt, newest first: 300, 200, 100 and 50; the copies for other.qdl and
    // /elsewhere are neither offered nor unreadable.
    ASSERT_EQ(found.offered.size(), 4u);
    EXPECT_EQ(found.offered[0].path, newest);
    EXPECT_EQ(found.offered[1].path, middle);
    EXPECT_EQ(found.offered[2].path, oldest);
    EXPECT_EQ(found.offered[3].path, spelledOtherwise);
    EXPECT_TRUE(found.unreadable.empty());

    const FoundCopies ofOther = folder.find(temporary.path() / "other.qdl");
    ASSERT_EQ(ofOther.offered.size(), 1u);
    EXPECT_EQ(ofOther.offered[0].path, otherFile);
}

TEST_F(RecoveryCopies, ACopyThatCannotBeReadIsNamedWithTheReasonAndKept) {
    const fs::path damaged = editorThatWrote(kSolid)->path();
    // The first line reads as a count, but the second is no number.
    writeFileBytes(damaged, "2\r\nbrick\r\n");
    auto running = editorThatWrote(kStrong);
    // Nothing is reported for a copy whose editor still runs, because it is never parsed.
    writeFileBytes(running->path(), "held, so never looked at");

    const FoundCopies found = find();
    EXPECT_TRUE(found.offered.empty());
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_EQ(found.unreadable[0].path, damaged);
    EXPECT_EQ(found.unreadable[0].reason,
              "Recovery copy " + damaged.string() + ", line 2: \"brick\" is not a whole number");
    // The unreadable copy is left byte for byte as it was.
    EXPECT_EQ(readFileBytes(damaged), "2\r\nbrick\r\n");
}

TEST_F(RecoveryCopies, AFolderOfAnotherUsersIsNeverLookedIn) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's folder needs the tests to run as root, as in CI";
    }
    const fs::path copy = editorThatWrote(kSolid)->path();
    // Only root may chown; afterwards the folder belongs to another user, so both looking and
    // discarding refuse without touching the copy.
    ASSERT_EQ(::chown(folder.path().c_str(), 4242, 4242), 0);
    try {
        find();
        ADD_FAILURE() << "copies were looked for";
    } catch (const LoadError& failure) {
        EXPECT_EQ(std::string(failure.what()), "Could not look for recovery copies in " +
                                                   folder.path().string() +
                                                   ": the folder belongs to another user");
    }
    EXPECT_THROW(folder.discard(copy), SaveError);
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(RecoveryCopies, NoFolderHoldsNoCopies) {
    const FoundCopies found = find();
    EXPECT_TRUE(found.offered.empty());
    EXPECT_TRUE(found.unreadable.empty());
}

TEST_F(RecoveryCopies, DiscardDeletesAnOfferedCopyButNotOneWhoseEditorRuns) {
    const fs::path offered = editorThatWrote(kSolid)->path();
    auto running = editorThatWrote(kStrong);

    // Busy because its editor still runs. Taken removes the copy with its lock, leaving only the
    // running editor's pair, and a second discard answers Gone.
    EXPECT_EQ(folder.discard(running->path()), TakenCopy::Busy);
    EXPECT_TRUE(fs::exists(running->path()));
    EXPECT_EQ(folder.discard(offered), TakenCopy::Taken);
    EXPECT_EQ(
        namesInFolder(),
        (std::set<std::string>{running->path().filename().string(),
                               RecoveryFolder::lockPathOf(running->path()).filename().string()}));
    EXPECT_EQ(folder.discard(offered), TakenCopy::Gone);
}

TEST_F(RecoveryCopies, AdoptRenamesTheOfferedCopyToTheEditorsOwn) {
    const fs::path offered = editorThatWrote(kExplosive, 100)->path();
    auto restoring = editor();
    // adopt moves the offered copy to restoring's own name, so the folder ends with one copy and
    // one lock.
    ASSERT_EQ(restoring->adopt(offered), TakenCopy::Taken);

    EXPECT_EQ(
        namesInFolder(),
        (std::set<std::string>{restoring->path().filename().string(),
                               RecoveryFolder::lockPathOf(restoring->path()).filename().string()}));
    EXPECT_TRUE(find().offered.empty());  // its new editor is running
    // A copy already taken answers Gone rather than failing.
    EXPECT_EQ(restoring->adopt(offered), TakenCopy::Gone);

    // Once restoring ends, the adopted copy is offered again with the levels it had.
    restoring.reset();
    const FoundCopies found = find();
    ASSERT_EQ(found.offered.size(), 1u);
    EXPECT_TRUE(sameLevels(found.offered[0].levels.store, found.offered[0].levels.count,
                           levelsOf(kExplosive), 2));
}

TEST_F(RecoveryCopies, AdoptLeavesACopyWhoseEditorRunsAlone) {
    auto running = editorThatWrote(kStrong);
    const std::string before = readFileBytes(running->path());
    auto restoring = editor();
    EXPECT_EQ(restoring->adopt(running->path()), TakenCopy::Busy);
    EXPECT_EQ(readFileBytes(running->path()), before);
    // A Busy adopt creates nothing under restoring's name.
    EXPECT_FALSE(fs::exists(restoring->path()));
}

// A file of the user's that a link planted in the folder points at.
class PlantedLinks : public RecoveryCopies {
  protected:
    // The fixture's members are built before this body runs, so temporary exists when the user's
    // file is written.
    PlantedLinks() { writeFileBytes(usersFile, "the user's own\n"); }

    const fs::path usersFile = temporary.path() / "notes.txt";
};

TEST_F(PlantedLinks, ALinkAtTheCopysNameIsReplacedNeverWrittenThrough) {
    auto copy = editor();
    fs::create_directories(folder.path());
    // The folder is made by hand so the link is in place before the first write.
    fs::create_symlink(usersFile, copy->path());
    const mode_t usersMode = modeOf(usersFile);
    copy->write(levelsOf(kSolid), 2, std::nullopt, 100);
    EXPECT_EQ(readFileBytes(usersFile), "the user's own\n");
    EXPECT_EQ(modeOf(usersFile), usersMode);
    // symlink_status does not follow links, so this checks that the name now holds a regular file
    // itself.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy->path())));
}

TEST_F(PlantedLinks, ALinkAtTheLocksNameIsRefused) {
    auto copy = editor();
    fs::create_directories(folder.path());
    fs::create_symlink(usersFile, RecoveryFolder::lockPathOf(copy->path()));
    EXPECT_THROW(copy->write(levelsOf(kSolid), 2, std::nullopt, 100), SaveError);
    EXPECT_EQ(readFileBytes(usersFile), "the user's own\n");
    // symlink_status also sees a dangling link, so no entry of any kind was made at the copy's
    // name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy->path())));
}

TEST_F(PlantedLinks, AFolderSwappedForALinkAfterTheFirstWriteRedirectsNothing) {
    auto copy = editorThatWrote(kSolid);
    const fs::path movedAway = temporary.path() / "moved";
    const fs::path elsewhere = temporary.path() / "elsewhere";
    fs::create_directories(elsewhere);
    // After the first write the folder is moved away and a link to an empty folder is put at its
    // path.
    fs::rename(folder.path(), movedAway);
    fs::create_directory_symlink(elsewhere, folder.path());

    copy->write(levelsOf(kStrong), 2, std::nullopt, 200);
    copy->remove();
    // The second write and the remove acted on the folder as first opened: elsewhere stays empty
    // and the copy is gone from the moved folder.
    EXPECT_TRUE(fs::is_empty(elsewhere));
    const fs::path lock = movedAway / RecoveryFolder::lockPathOf(copy->path()).filename();
    EXPECT_TRUE(fs::exists(lock)) << "the lock stays where the copy was written";
    EXPECT_FALSE(fs::exists(movedAway / copy->path().filename()));
}

TEST_F(RecoveryCopies, ANamedPipeAtALocksNameIsNamedAsUnreadableWithoutWaitingOnIt) {
    const fs::path copy = editorThatWrote(kSolid)->path();
    const fs::path lock = RecoveryFolder::lockPathOf(copy);
    fs::remove(lock);
    // A pipe at the lock's name; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);

    // find runs on another thread, so a wait on the pipe shows as a timeout instead of a hung
    // test.
    auto finding = std::async(std::launch::async, [this] { return find(); });
    if (finding.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the blocked open go on, so that the test ends.
        const int writer = ::open(lock.c_str(), O_WRONLY | O_NONBLOCK);
        ADD_FAILURE() << "looking for copies waited on the pipe";
        // The future from std::async would wait in its destructor anyway, so the thread is let
        // finish before returning.
        finding.wait();
        ::close(writer);
        return;
    }
    const FoundCopies found = finding.get();
    EXPECT_TRUE(found.offered.empty());
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_EQ(found.unreadable[0].reason,
              "Could not read recovery copy " + copy.string() +
                  ": could not tell whether its editor is still running: its lock file " +
                  lock.filename().string() + " is a named pipe (FIFO), not a regular file");

    // discardUnreadable takes the copy and the pipe at its lock's name, leaving the folder empty.
    EXPECT_EQ(folder.discardUnreadable(copy), TakenCopy::Taken);
    EXPECT_TRUE(namesInFolder().empty());
}

TEST_F(RecoveryCopies, TakingACopyWaitsForAnEditorThatLooksAtItForAMoment) {
    const fs::path copy = editorThatWrote(kSolid)->path();
    // Holds a shared flock on the copy's lock for a fifth of kBusyWait; closing the descriptor
    // then releases it.
    const int looking = ::open(RecoveryFolder::lockPathOf(copy).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(looking, 0);
    ASSERT_EQ(::flock(looking, LOCK_SH), 0);
    std::thread done([looking] {
        std::this_thread::sleep_for(RecoveryFolder::kBusyWait / 5);
        ::close(looking);
    });
    // discard waits for that lock to go instead of answering Busy at once, so it takes the copy.
    EXPECT_EQ(folder.discard(copy), TakenCopy::Taken);
    // Joined before the test ends, since destroying a joinable std::thread calls std::terminate.
    done.join();
    EXPECT_TRUE(namesInFolder().empty());
}

TEST_F(RecoveryCopies, AnEditorThatRemovedItsCopyLeavesNothingBehind) {
    auto copy = editorThatWrote(kSolid);
    copy->remove();
    copy.reset();
    // remove together with the editor's end leaves neither the copy nor its lock.
    EXPECT_TRUE(namesInFolder().empty());
}

}  // namespace
