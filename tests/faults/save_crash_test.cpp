#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "file_bytes.h"
#include "level_file.h"
#include "seeded_levels.h"
#include "temporary_folder.h"
#include "unique_fd.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 240;
// A full save with its flushes takes about a millisecond here, so kills land all over a save.
constexpr int kLongestDelayMicroseconds = 4000;
constexpr std::int16_t kFullCount = LevelStore::kLevelSlots;

bool isTemporaryName(const std::string& name) {
    static const std::regex pattern(R"(levels\.qdl\.[A-Za-z0-9]{6}\.tmp)");
    return std::regex_match(name, pattern);
}

// The saves' temporary files here, after checking that nothing else but levels.qdl is.
int temporaryFilesHere() {
    int temporary = 0;
    bool levelFile = false;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        levelFile = levelFile || name == "levels.qdl";
        temporary += isTemporaryName(name) ? 1 : 0;
        EXPECT_TRUE(name == "levels.qdl" || isTemporaryName(name)) << "unexpected file " << name;
    }
    EXPECT_TRUE(levelFile) << "levels.qdl is gone";
    return temporary;
}

// save_loop, started in the working folder, with its standard output on a pipe.
struct SaveLoop {
    pid_t pid;
    UniqueFd output;
};

SaveLoop startSaveLoop() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::execl(QLB_SAVE_LOOP, QLB_SAVE_LOOP, nullptr);
        ::_exit(127);
    }
    ::close(ends[1]);
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    return {pid, UniqueFd(ends[0])};
}

// Kills save_loop once delay has passed since its start, or since its first save ended.
void killAfter(std::chrono::microseconds delay, bool afterFirstSave) {
    SaveLoop loop = startSaveLoop();
    char report = 0;
    const bool saved = !afterFirstSave || ::read(loop.output.get(), &report, 1) == 1;
    std::this_thread::sleep_for(delay);
    ::kill(loop.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(loop.pid, &status, 0), loop.pid);
    ASSERT_TRUE(saved) << "save_loop ended before its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "save_loop ended by itself, status " << status;
}

void expectWholeLevelFile(const std::string& content) {
    LevelStore loaded;
    std::int16_t count = 0;
    loadLevels(
        loaded, [&](std::int16_t n) { count = n; }, [](int, int, int) {});
    ASSERT_EQ(count, kFullCount);
    ASSERT_EQ(formatLevels(loaded, count), content);
}

TEST(SaveCrash, EveryKillLeavesTheOldOrTheNewFileWholeAndAtMostItsOwnTemporaryFile) {
    const TemporaryFolder folder;
    // The levels save_loop saves in turn, whose files differ all along: a mix passes for neither.
    const LevelStore firstLevels = seededLevels(1, kFullCount, kEveryKind);
    const LevelStore secondLevels = seededLevels(2, kFullCount, kEveryKind);
    const std::string first = formatLevels(firstLevels, kFullCount);
    const std::string second = formatLevels(secondLevels, kFullCount);
    saveLevels(secondLevels, kFullCount);

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
    int firstSeen = 0;
    int secondSeen = 0;
    int cutShort = 0;  // kills that left a temporary file: they fell inside a save
    int temporaryBefore = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(killAfter(std::chrono::microseconds(delay(random)), kill % 2 == 1));
        const std::string content = readFileBytes("levels.qdl");
        ASSERT_TRUE(content == first || content == second)
            << "levels.qdl holds " << content.size() << " bytes of neither save";
        firstSeen += content == first ? 1 : 0;
        secondSeen += content == second ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(expectWholeLevelFile(content));
        const int temporary = temporaryFilesHere();
        ASSERT_LE(temporary, temporaryBefore + 1) << "a kill left more than one temporary file";
        cutShort += temporary > temporaryBefore ? 1 : 0;
        temporaryBefore = temporary;
    }
    EXPECT_GT(cutShort, 0) << "no kill fell inside a save";
    // Both contents turning up shows that the kills fell at different points of the saving.
    EXPECT_GT(firstSeen, 0);
    EXPECT_GT(secondSeen, 0);

    // A later save leaves the killed saves' files alone and adds none of its own.
    saveLevels(firstLevels, kFullCount);
    EXPECT_EQ(temporaryFilesHere(), temporaryBefore);
    EXPECT_EQ(readFileBytes("levels.qdl"), first);
}

}  // namespace
