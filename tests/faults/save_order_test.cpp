#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "level_text.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace fs = std::filesystem;

namespace {

using Steps = std::vector<std::string>;

// Killing a saving process never loses what the system holds in memory, so only the order of
// what a save asks of the system shows that a power failure leaves the old file or the new one.
const Steps kDurableSave{"flush the temporary file", "rename the temporary file to levels.qdl",
                         "flush the folder"};

// The path without "." parts or a trailing separator, so that the folder compares equal
// however the call spelled it.
fs::path tidy(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() || !normal.has_parent_path() ? normal : normal.parent_path();
}

// Reads a trace by strace of open, flush and rename calls, one a line, made with folder as the
// working folder.
class TraceReader {
  public:
    explicit TraceReader(const fs::path& folder) : folder_(tidy(folder)) {}

    // Each flush and each successful rename, in the order made, naming files as the test does.
    Steps flushesAndRenames(const std::string& trace) {
        Steps steps;
        std::istringstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            std::smatch call;
            if (std::regex_search(line, call, kOpen)) {
                noteOpened(std::stoi(call[3]), resolve(call[1], call[2]));
            } else if (std::regex_search(line, call, kFlush)) {
                steps.push_back("flush " + nameOfDescriptor(std::stoi(call[1])));
            } else if (std::regex_search(line, call, kRename)) {
                steps.push_back("rename " + nameOf(resolve(call[1], call[2])) + " to " +
                                nameOf(resolve(call[3], call[4])));
            }
        }
        return steps;
    }

  private:
    // open or openat, with or without a folder descriptor, that returned a descriptor.
    inline static const std::regex kOpen{
        R"re(\bopen(?:at)?\((?:(AT_FDCWD|\d+), )?"([^"]*)", .*\)\s+=\s+(\d+)$)re"};
    inline static const std::regex kFlush{R"re(\bf(?:data)?sync\((\d+)\)\s+=\s+0$)re"};
    // rename, renameat or renameat2 (with its flags) that succeeded.
    inline static const std::regex kRename{
        R"re(\brename(?:at2?)?\((?:(AT_FDCWD|\d+), )?"([^"]*)", )re"
        R"re((?:(AT_FDCWD|\d+), )?"([^"]*)"(?:, [\w|]+)?\)\s+=\s+0$)re"};
    inline static const std::regex kTemporaryName{R"(levels\.qdl\.[A-Za-z0-9]{6}\.tmp)"};

    // A path as given to a call, relative to the folder descriptor or the working folder.
    fs::path resolve(const std::string& descriptor, const std::string& given) const {
        const fs::path path(given);
        if (path.is_absolute()) {
            return tidy(path);
        }
        const bool fromDescriptor = !descriptor.empty() && descriptor != "AT_FDCWD";
        const auto base = fromDescriptor ? opened_.find(std::stoi(descriptor)) : opened_.end();
        return tidy((base != opened_.end() ? base->second : folder_) / path);
    }

    void noteOpened(int descriptor, const fs::path& path) {
        opened_[descriptor] = path;
        const std::string name = path.filename().string();
        if (temporary_.empty() && path.parent_path() == folder_ &&
            std::regex_match(name, kTemporaryName)) {
            temporary_ = path;
        }
    }

    std::string nameOf(const fs::path& path) const {
        if (path == folder_) {
            return "the folder";
        }
        if (!temporary_.empty() && path == temporary_) {
            return "the temporary file";
        }
        return path.parent_path() == folder_ ? path.filename().string() : path.string();
    }

    std::string nameOfDescriptor(int descriptor) const {
        const auto file = opened_.find(descriptor);
        return file != opened_.end()
                   ? nameOf(file->second)
                   : "descriptor " + std::to_string(descriptor) + ", opened before the trace began";
    }

    fs::path folder_;
    fs::path temporary_;  // the first file opened under a temporary file's name
    std::map<int, fs::path> opened_;
};

// Runs save_once under strace in the working folder and gives the trace of its calls that open,
// flush and rename files.
void traceOneSave(std::string& trace) {
    const char* const traceFile = "save.trace";
    // LeakSanitizer stops the process's threads by tracing them, which a traced process cannot
    // allow: saving is searched for leaks by the tests that save in their own process.
    const char* const sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const std::string withoutLeakCheck =
        std::string(sanitizerOptions != nullptr ? sanitizerOptions : "") + ":detect_leaks=0";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        ::setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1);
        ::execlp("strace", "strace", "-qq", "-s", "4096", "-o", traceFile, "-e",
                 "trace=%file,fsync,fdatasync", QLB_SAVE_ONCE, nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "strace ended by a signal, status " << status;
    ASSERT_NE(WEXITSTATUS(status), 127)
        << "strace could not be started (scripts/install-packages test installs it)";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "strace or save_once failed";
    trace = readFileBytes(traceFile);
    fs::remove(traceFile);
}

TEST(SaveOrder, ASaveFlushesItsTemporaryFileThenRenamesItOverTheLevelFileThenFlushesTheFolder) {
    const TemporaryFolder folder;
    writeFileBytes("levels.qdl", "0\r\n");
    std::string trace;
    ASSERT_NO_FATAL_FAILURE(traceOneSave(trace));
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(seededLevels(1, 3, kEveryKind), 3))
        << "the traced program did not save";
    EXPECT_EQ(TraceReader(fs::current_path()).flushesAndRenames(trace), kDurableSave)
        << "the trace:\n"
        << trace;
}

// The same save as different C libraries and systems spell its calls.
struct Spelling {
    const char* name;
    std::string trace;
    friend std::ostream& operator<<(std::ostream& out, const Spelling& s) { return out << s.name; }
};

class TraceSpellings : public testing::TestWithParam<Spelling> {};

TEST_P(TraceSpellings, ReadAsTheSameSteps) {
    EXPECT_EQ(TraceReader("/tmp/f").flushesAndRenames(GetParam().trace), kDurableSave);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TraceSpellings,
    testing::Values(
        Spelling{"RenameAndOpenat",
                 "openat(AT_FDCWD, \"levels.qdl.Ab3xYz.tmp\", "
                 "O_WRONLY|O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC, 0600) = 3\n"
                 "fsync(3) = 0\n"
                 "rename(\"levels.qdl.Ab3xYz.tmp\", \"levels.qdl\") = 0\n"
                 "openat(AT_FDCWD, \".\", O_RDONLY|O_DIRECTORY|O_CLOEXEC) = 3\n"
                 "fsync(3) = 0\n"},
        Spelling{"Renameat2OpenAndFdatasyncWithPids",
                 "41 open(\"/tmp/f/levels.qdl.Ab3xYz.tmp\", O_WRONLY|O_CREAT|O_EXCL, 0600) = 4\n"
                 "41 fdatasync(4)                  = 0\n"
                 "41 renameat2(AT_FDCWD, \"/tmp/f/levels.qdl.Ab3xYz.tmp\", AT_FDCWD, "
                 "\"/tmp/f/levels.qdl\", 0) = 0\n"
                 "41 open(\"/tmp/f/\", O_RDONLY|O_DIRECTORY) = 4\n"
                 "41 fdatasync(4)                  = 0\n"},
        Spelling{"RenameatFromAFolderDescriptor",
                 "openat(AT_FDCWD, \"/tmp/f\", O_RDONLY|O_DIRECTORY) = 5\n"
                 "openat(5, \"levels.qdl.Ab3xYz.tmp\", O_WRONLY|O_CREAT|O_EXCL, 0600) = 6\n"
                 "openat(AT_FDCWD, \"levels.qdl.Zz9zz9.tmp\", O_RDONLY) = -1 ENOENT (No such "
                 "file or directory)\n"
                 "fsync(6) = 0\n"
                 "renameat(5, \"levels.qdl.Ab3xYz.tmp\", 5, \"levels.qdl\") = 0\n"
                 "fsync(5) = 0\n"}),
    [](const testing::TestParamInfo<Spelling>& info) { return info.param.name; });

}  // namespace
