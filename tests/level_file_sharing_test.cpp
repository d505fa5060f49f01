/*
 * Tests level saving and loading against real file system conditions. These include owners, groups
 * and permission bits kept across a save, symbolic links in shared sticky folders, two savers
 * working at once, the file creation mask, and files that are not regular or far too long when
 * loading. SharedFolder tests need root and skip without it. runAsOrdinaryUser forks a child that
 * drops to a given user and groups, runs a check and reports only through its exit status, so the
 * parent stays root. Paths are relative, and each test works inside the TemporaryFolder it holds.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "file_bytes.h"
#include "level_file.h"
#include "load_failure.h"
#include "save_failure.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 4242;
constexpr gid_t kOtherGroup = 4243;
constexpr uid_t kNobody = 65534;

// Puts kind in one cell per row of level 0, at column row % kColumns, so stores made with
// different kinds format to different text.
LevelStore storeWith(CellKind kind) {
    LevelStore store;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        store.set(0, row, row % LevelStore::kColumns, kind);
    }
    return store;
}

// Loads into a throwaway store, ignoring the count and cells, for tests that only check how a load
// fails.
void load() {
    LevelStore store;
    loadLevels(
        store, [](std::int16_t) {}, [](int, int, int) {});
}

// Runs body in a child process that becomes an ordinary user first; its exit status carries
// the verdict, and nothing of the child reaches the parent's tests.
void runAsOrdinaryUser(uid_t user, std::vector<gid_t> groups, const std::function<bool()>& body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool passed = false;
        try {
            // Groups and group id are set before setuid, because once the process is no longer
            // root it cannot change them. With no groups, the group id is the user's own number.
            // body runs only if all three calls succeed.
            passed = ::setgroups(groups.size(), groups.data()) == 0 &&
                     ::setgid(groups.empty() ? user : groups.front()) == 0 && ::setuid(user) == 0 &&
                     body();
        } catch (...) {
        }
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed";
}

// Uses EXPECT because ASSERT cannot return a value; on failure the result is zero-filled.
struct stat statOf(const char* path) {
    struct stat info {};
    EXPECT_EQ(::stat(path, &info), 0);
    return info;
}

class SharedFolder : public testing::Test {
  protected:
    void SetUp() override {
        // Giving files to other users and groups needs root.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "owners and shared folders need the tests to run as root, as in CI";
        }
    }

    TemporaryFolder folder;
};

TEST_F(SharedFolder, SaveKeepsTheOwnerAndGroupOfTheFileItReplaces) {
    writeFileBytes("levels.qdl", "old");
    ASSERT_EQ(::chown("levels.qdl", kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod("levels.qdl", 0640), 0);
    saveLevels(storeWith(kSolid), 1);
    const struct stat info = statOf("levels.qdl");
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_EQ(info.st_gid, kOtherGroup);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SharedFolder, WhereTheOwnerIsRefusedTheGroupIsKept) {
    // The folder is opened to all, so the ordinary user can create the replacement file beside
    // levels.qdl.
    ASSERT_EQ(::chmod(".", 0777), 0);
    writeFileBytes("levels.qdl", "old");
    ASSERT_EQ(::chown("levels.qdl", kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod("levels.qdl", 0664), 0);
    // As a member of kOtherGroup the user may keep the group but not the other owner, so the new
    // file ends up owned by the saver.
    runAsOrdinaryUser(kNobody, {kOtherGroup},
                      [] { return saveError(storeWith(kStrong), 1) == "(saved)"; });
    const struct stat info = statOf("levels.qdl");
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kOtherGroup);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(storeWith(kStrong), 1));
}

TEST_F(SharedFolder, WhereOwnerAndGroupAreRefusedTheSaveGoesThroughAndSaysSo) {
    ASSERT_EQ(::chmod(".", 0777), 0);
    writeFileBytes("levels.qdl", "old");
    ASSERT_EQ(::chown("levels.qdl", kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod("levels.qdl", 0666), 0);
    // With no groups the user can keep neither; the save still writes the content and reports the
    // refusal in its message.
    runAsOrdinaryUser(kNobody, {}, [] {
        return saveError(storeWith(kStrong), 1) ==
               "Saved levels.qdl, but could not keep its owner and group: Operation not permitted";
    });
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(storeWith(kStrong), 1));
    EXPECT_EQ(statOf("levels.qdl").st_uid, kNobody);
}

// Runs as root: even so, a link another user owns in a sticky folder writable by all is refused,
// whether it points to an existing file or to one that does not exist.
TEST_F(SharedFolder, ALinkAnotherUserOwnsInASharedStickyFolderIsNeverFollowedForWriting) {
    fs::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    writeFileBytes("private.qdl", "private");
    ASSERT_EQ(::chmod("private.qdl", 0600), 0);
    const std::string message =
        "Could not save levels.qdl: it is a symbolic link owned by another user in a folder "
        "shared with others, and such a link is never followed for writing";
    for (const char* target : {"../private.qdl", "../made-by-the-link.qdl"}) {
        SCOPED_TRACE(target);
        fs::remove("shared/levels.qdl");
        fs::create_symlink(target, "shared/levels.qdl");
        ASSERT_EQ(::lchown("shared/levels.qdl", kOtherUser, kOtherGroup), 0);
        fs::current_path("shared");
        EXPECT_EQ(saveError(storeWith(kSolid), 1), message);
        fs::current_path("..");
    }
    EXPECT_EQ(readFileBytes("private.qdl"), "private");
    EXPECT_FALSE(fs::exists("made-by-the-link.qdl"));
    // The last link is the only entry left, so the refused saves created no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
}

// The system's rule, seen by an ordinary user: a link is followed unless the folder is sticky
// and writable by all, and the link belongs neither to the user nor to the folder's owner.
TEST_F(SharedFolder, ALinkIsFollowedForWritingExactlyWhereTheSystemWouldFollowIt) {
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"sticky, writable by all, the user's own link", 01777, kNobody, true},
        {"sticky, writable by all, the folder owner's link", 01777, 0, true},
        {"sticky, writable by all, another user's link", 01777, kOtherUser, false},
        {"writable by all but not sticky, another user's link", 0777, kOtherUser, true},
        {"sticky, writable by its group only, another user's link", 01770, kOtherUser, true},
    };
    // The parent folder is not writable by the ordinary user, while targets is, and the target
    // file belongs to that user.
    ASSERT_EQ(::chmod(".", 0755), 0);
    fs::create_directory("targets");
    ASSERT_EQ(::chmod("targets", 0777), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes("targets/mine.qdl", "old");
        ASSERT_EQ(::chown("targets/mine.qdl", kNobody, kOtherGroup), 0);
        fs::remove_all("shared");
        fs::create_directory("shared");
        // The shared folder belongs to root, so a link owned by uid 0 is the folder owner's link.
        ASSERT_EQ(::chown("shared", 0, kOtherGroup), 0);
        ASSERT_EQ(::chmod("shared", c.folderMode), 0);
        fs::create_symlink("../targets/mine.qdl", "shared/levels.qdl");
        ASSERT_EQ(::lchown("shared/levels.qdl", c.linkOwner, kOtherGroup), 0);
        runAsOrdinaryUser(kNobody, {kOtherGroup}, [&] {
            const std::string result =
                (fs::current_path("shared"), saveError(storeWith(kSolid), 1));
            return c.followed ? result == "(saved)"
                              : result.find("never followed for writing") != std::string::npos;
        });
        // The parent checks the target's content after the child exits.
        EXPECT_EQ(readFileBytes("targets/mine.qdl"),
                  c.followed ? formatLevels(storeWith(kSolid), 1) : "old");
    }
}

// Whether levels.qdl, if it is still the file that a save returned, holds that save's content.
bool stillHoldsItsSave(const FileIdentity& saved, const std::string& content) {
    const int fd = ::open("levels.qdl", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Another save has replaced the file since, so its content is that save's business, and this
    // one counts as kept.
    if (FileIdentity::ofOpen(fd) != saved) {
        ::close(fd);
        return true;
    }
    std::string now;
    char piece[4096];
    for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;) {
        now.append(piece, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return now == content;
}

// Starts a process that saves kind's levels again and again, checking each save.
pid_t startSaver(CellKind kind, int saves) {
    // Returns the child's pid, or a negative value if fork failed, which the caller checks.
    const pid_t child = ::fork();
    if (child == 0) {
        bool passed = true;
        try {
            const std::string content = formatLevels(storeWith(kind), 2);
            for (int i = 0; i < saves && passed; ++i) {
                passed = stillHoldsItsSave(saveLevels(storeWith(kind), 2), content);
            }
        } catch (...) {
            passed = false;
        }
        ::_exit(passed ? 0 : 1);
    }
    return child;
}

// Two editors saving into one folder at once: every save succeeds and, unless the other has
// replaced it since, leaves its own content; levels.qdl is always one save's whole content.
TEST(ConcurrentSaves, TwoSaversNeverSpoilEachOthersSavesNorLeaveAPartialFile) {
    constexpr int kSavesEach = 300;
    const TemporaryFolder folder;
    const std::set<std::string> wholeContents{formatLevels(storeWith(kSolid), 2),
                                              formatLevels(storeWith(kStrong), 2)};
    // Creates levels.qdl first, so every read in the loop finds a file.
    saveLevels(storeWith(kSolid), 2);
    std::vector<pid_t> running{startSaver(kSolid, kSavesEach), startSaver(kStrong, kSavesEach)};
    ASSERT_GT(running[0], 0);
    ASSERT_GT(running[1], 0);
    int reads = 0;
    // Reads levels.qdl over and over while either saver runs; each read must be one save's whole
    // text. Finished children are reaped without blocking.
    while (!running.empty()) {
        const std::string content = readFileBytes("levels.qdl");
        ++reads;
        EXPECT_EQ(wholeContents.count(content), 1u)
            << "levels.qdl held " << content.size() << " bytes of neither save";
        for (auto pid = running.begin(); pid != running.end();) {
            int status = 0;
            if (::waitpid(*pid, &status, WNOHANG) == *pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "a saver's save failed or did not leave its content";
                pid = running.erase(pid);
            } else {
                ++pid;
            }
        }
    }
    // More than ten reads show that the reads overlapped the saves.
    EXPECT_GT(reads, 10);
    // A single entry means neither saver left a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
        << "a save left a file behind";
}

// Bytes this process has read through the system so far.
long long bytesReadSoFar() {
    // Reads the rchar count from Linux's /proc/self/io; returns -1 where it is missing.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

TEST(NewLevelFile, GetsTheModeThatTheFileCreationMaskLeaves) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const TemporaryFolder folder;
        const mode_t before = ::umask(mask);
        saveLevels(storeWith(kSolid), 1);
        ::umask(before);
        // Mask 022, for example, gives 0666 & ~022 = 0644.
        EXPECT_EQ(statOf("levels.qdl").st_mode & 07777, 0666 & ~mask) << "mask " << mask;
    }
}

class LevelFileReading : public testing::Test {
  protected:
    TemporaryFolder folder;
};

TEST_F(LevelFileReading, ASocketIsRefusedUnopenedWithWhatItIs) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (fs::current_path() / "levels.qdl").string();
    // The socket path must fit sun_path together with its terminating zero.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(failsToLoad(load, "Could not read levels.qdl: it is a socket, not a regular file"));
    ::close(listener);
}

TEST_F(LevelFileReading, AnythingButARegularFileIsRefusedUnreadWithWhatItIs) {
    ASSERT_EQ(::mkfifo("levels.qdl", 0600), 0);  // nothing writes to it: a read would wait
    EXPECT_TRUE(failsToLoad(
        load, "Could not read levels.qdl: it is a named pipe (FIFO), not a regular file"));
    fs::remove("levels.qdl");
    // A link to /dev/zero is followed, and the device behind it is refused.
    fs::create_symlink("/dev/zero", "levels.qdl");
    EXPECT_TRUE(failsToLoad(
        load, "Could not read levels.qdl: it is a character device, not a regular file"));
}

TEST_F(LevelFileReading, ReadingStopsAtTheLastLevelWhateverFollows) {
    const std::string levels = formatLevels(storeWith(kStrong), 1);
    writeFileBytes("levels.qdl", levels);
    // Extending the file with zeros to 1 GiB, a read under 1 MiB shows the load stopped after the
    // last level.
    ASSERT_EQ(::truncate("levels.qdl", 1 << 30), 0);  // a gigabyte of zero bytes after them
    LevelStore store;
    const long long before = bytesReadSoFar();
    ASSERT_GE(before, 0);
    loadLevels(
        store, [](std::int16_t) {}, [](int, int, int) {});
    EXPECT_LT(bytesReadSoFar() - before, 1 << 20);
    EXPECT_EQ(formatLevels(store, 1), levels);
}

TEST_F(LevelFileReading, AHugeFirstLineIsRefusedFromItsBeginning) {
    writeFileBytes("levels.qdl", "");
    // A file of 1 GiB of zero bytes; the message quotes a 40-character beginning followed by an
    // ellipsis.
    ASSERT_EQ(::truncate("levels.qdl", 1 << 30), 0);
    const long long before = bytesReadSoFar();
    EXPECT_TRUE(failsToLoad(
        load, "levels.qdl, line 1: \"" + std::string(40, '?') + "...\" is not a whole number"));
    EXPECT_LT(bytesReadSoFar() - before, 1 << 20);
}

}  // namespace
