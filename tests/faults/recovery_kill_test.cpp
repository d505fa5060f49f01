#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "edit_script.h"
#include "level_editor.h"
#include "level_file.h"
#include "recording_view.h"
#include "recovery_folder.h"
#include "recovery_text.h"
#include "seeded_levels.h"
#include "temporary_folder.h"
#include "unique_fd.h"

using namespace qlb;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kKills = 20;
// How long each editor runs before the kill, log-uniformly between these: the test takes about
// half a minute, and about half of the kills come over a second after the start, when some edit
// must be in the copy.
constexpr double kShortestLifeSeconds = 0.3;
constexpr double kLongestLifeSeconds = 3.0;
// An edit this long before the kill must be in the copy.
constexpr auto kUpToDate = std::chrono::seconds(1);
constexpr std::int16_t kFileCount = 5;
constexpr int kStepsBetweenForgetting = 500;
constexpr std::size_t kStepsBetweenDigests = 100;
const fs::path kStateFolder = "state";

// Every few kills the editor stops editing at the end of its life and is killed a little over
// kUpToDate later, when the copy must hold exactly its last edit.
constexpr int kKillsBetweenQuietOnes = 4;
constexpr auto kLongestQuietMargin = std::chrono::milliseconds(250);
// Far more than the editor takes to finish a stroke and say it stopped.
constexpr auto kLongestStopping = std::chrono::seconds(10);

// How a run ends: killed after life while editing; or, with quietFor, killed that long after it
// stopped editing at the end of life, and undoing everything first if undoAll.
struct Plan {
    Clock::duration life;
    std::optional<Clock::duration> quietFor;
    bool undoAll = false;
};

// What edit_loop reported, step by step from step 1, until it was killed.
struct KilledRun {
    std::vector<Clock::time_point> arrivals;
    std::vector<std::uint64_t> digests;
    std::optional<std::size_t> undoingFrom;  // the first of the steps undoing everything
    bool idle = false;                       // it had stopped editing
    Clock::time_point killedAt;
};

struct Child {
    pid_t pid;
    UniqueFd output;
};

Child startEditLoop(std::uint32_t seed, const Plan& plan) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    std::vector<std::string> arguments{QLB_EDIT_LOOP, kStateFolder, std::to_string(seed)};
    if (plan.quietFor) {
        arguments.push_back(std::to_string(std::chrono::duration<double>(plan.life).count()));
        if (plan.undoAll) {
            arguments.push_back("undo");
        }
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::execv(QLB_EDIT_LOOP, argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    return {pid, UniqueFd(ends[0])};
}

// Takes the complete lines in pending, each "<step> <digest>", "undoing" or the last "idle", as
// arrived at that moment.
void takeLines(std::string& pending, Clock::time_point arrived, KilledRun& run) {
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        ASSERT_FALSE(run.idle) << "edit_loop wrote " << line << " after it stopped editing";
        if (line == "idle") {
            run.idle = true;
            continue;
        }
        if (line == "undoing") {
            run.undoingFrom = run.arrivals.size() + 1;
            continue;
        }
        unsigned long step = 0;
        unsigned long long digest = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lu %llx", &step, &digest), 2)
            << "edit_loop wrote " << line;
        ASSERT_EQ(step, run.arrivals.size() + 1) << "edit_loop skipped or repeated a step";
        run.arrivals.push_back(arrived);
        run.digests.push_back(digest);
    }
}

// Reads what the child writes until deadline, or until it says it stopped editing if untilIdle,
// or to the end of its output when there is no deadline.
void readUntil(int output, std::optional<Clock::time_point> deadline, bool untilIdle,
               std::string& pending, KilledRun& run) {
    while (!(untilIdle && run.idle)) {
        const auto left = deadline ? *deadline - Clock::now() : std::chrono::hours(1);
        if (left <= Clock::duration::zero()) {
            return;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{seconds.count(), std::chrono::nanoseconds(left - seconds).count()};
        pollfd wait{output, POLLIN, 0};
        if (::ppoll(&wait, 1, &timeout, nullptr) <= 0) {
            continue;  // the time is up, or a signal came: the loop's first test decides
        }
        char bytes[4096];
        const ssize_t read = ::read(output, bytes, sizeof bytes);
        ASSERT_GE(read, 0) << "reading edit_loop's output: " << std::strerror(errno);
        if (read == 0) {
            ASSERT_FALSE(deadline) << "edit_loop ended before it was killed";
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(read));
        ASSERT_NO_FATAL_FAILURE(takeLines(pending, Clock::now(), run));
    }
}

void readUntilKill(const Plan& plan, Clock::time_point start, int output, std::string& pending,
                   KilledRun& run) {
    if (!plan.quietFor) {
        readUntil(output, start + plan.life, false, pending, run);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(
        readUntil(output, start + plan.life + kLongestStopping, true, pending, run));
    ASSERT_TRUE(run.idle) << "edit_loop did not stop editing";
    readUntil(output, Clock::now() + *plan.quietFor, false, pending, run);
}

// Runs edit_loop as planned, kills it (SIGKILL) and reads what it wrote before it died.
void runAndKill(std::uint32_t seed, const Plan& plan, KilledRun& run) {
    const Clock::time_point start = Clock::now();
    Child child = startEditLoop(seed, plan);
    std::string pending;
    readUntilKill(plan, start, child.output.get(), pending, run);
    run.killedAt = Clock::now();
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "edit_loop ended by itself, status " << status;
    ASSERT_NO_FATAL_FAILURE(readUntil(child.output.get(), std::nullopt, false, pending, run));
    ASSERT_FALSE(run.arrivals.empty()) << "edit_loop made no step";
}

// The levels after each step, the same steps edit_loop made, from state 0 (as read) on.
struct State {
    bool endsEdit;
    bool modified;
    bool isCopy;  // the levels are those of the offered copy
};

void replay(std::uint32_t seed, const KilledRun& run, const std::optional<RecoveredLevels>& copy,
            std::vector<State>& states) {
    RecordingView view;
    LevelEditor editor(view);
    view.attach(editor);
    editor.Form_Activate();
    auto isCopy = [&] {
        return copy && sameLevels(copy->store, copy->count, editor.store(), editor.levelCount());
    };
    states.push_back({true, false, isCopy()});
    EditScript script(editor, view, seed);
    // Unless it had stopped, one step beyond the last reported: the one under way at the kill.
    const std::size_t steps = run.digests.size() + (run.idle ? 0 : 1);
    for (std::size_t step = 1; step <= steps; ++step) {
        const bool undoing = run.undoingFrom && step >= *run.undoingFrom;
        const bool endsEdit = undoing || script.step();
        if (undoing) {
            editor.undo();
        }
        states.push_back({endsEdit, editor.isModified(), isCopy()});
        // A replay that went another way shows at the latest at the last step reported.
        if (step <= run.digests.size() &&
            (step % kStepsBetweenDigests == 0 || step == run.digests.size())) {
            ASSERT_EQ(EditScript::digest(editor.store(), editor.levelCount()),
                      run.digests[step - 1])
                << "edit_loop's levels after step " << step << " are not those of the replay";
        }
        if (step % kStepsBetweenForgetting == 0) {
            view.forget();
        }
    }
}

// The last edit that ended at least kUpToDate before the kill, by when its report arrived.
std::size_t lastEditBefore(const KilledRun& run, const std::vector<State>& states) {
    std::size_t last = 0;
    for (std::size_t step = 1; step <= run.arrivals.size(); ++step) {
        if (states[step].endsEdit && run.arrivals[step - 1] <= run.killedAt - kUpToDate) {
            last = step;
        }
    }
    return last;
}

// A copy must hold levels the editor had, with unsaved edits, at or after the last edit before
// kUpToDate; no copy is right only where the editor had none at some moment since.
void expectCopyOfAStateSince(std::size_t since, const std::vector<State>& states, bool offered) {
    for (std::size_t state = since; state < states.size(); ++state) {
        if (offered ? states[state].modified && states[state].isCopy : !states[state].modified) {
            return;
        }
    }
    std::string copyWas = "no state at all";
    for (std::size_t state = 0; state < states.size(); ++state) {
        if (states[state].isCopy) {
            copyWas = "state " + std::to_string(state);
        }
    }
    ADD_FAILURE() << (offered ? "the copy holds " + copyWas : "there is no copy")
                  << ", where states " << since << " to " << states.size() - 1
                  << " of the run are right";
}

// The next start, told to restore, restores exactly the copy as unsaved edits; a copy of what
// the file holds is not offered, and no copy leaves the file's levels as they are.
void expectNextStartRestores(const std::optional<RecoveredLevels>& copy, const LevelStore& file) {
    RecordingView view;
    view.restoreAnswer = RestoreAnswer::Restore;
    LevelEditor editor(view);
    view.attach(editor);
    editor.keepRecoveryCopiesIn(kStateFolder);
    editor.Form_Activate();
    EXPECT_TRUE(view.messages.empty()) << view.messages.front();
    const bool differs = copy && !sameLevels(copy->store, copy->count, file, kFileCount);
    EXPECT_EQ(view.questions.size(), differs ? 1u : 0u);
    EXPECT_EQ(editor.isModified(), differs);
    const LevelStore& expected = differs ? copy->store : file;
    EXPECT_TRUE(sameLevels(editor.store(), editor.levelCount(), expected,
                           differs ? copy->count : kFileCount))
        << "the next start has other levels than the " << (differs ? "copy's" : "file's");
}

Plan planKill(int kill, std::mt19937& random) {
    std::uniform_real_distribution<double> logLife(std::log(kShortestLifeSeconds),
                                                   std::log(kLongestLifeSeconds));
    const auto life = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::exp(logLife(random))));
    if (kill % kKillsBetweenQuietOnes != kKillsBetweenQuietOnes - 1) {
        return {life, std::nullopt};
    }
    const auto margin = std::uniform_int_distribution<Clock::rep>(
        0, Clock::duration(kLongestQuietMargin).count())(random);
    // Every other quiet run ends with every edit undone, where the copy must be gone.
    const bool undoAll = kill / kKillsBetweenQuietOnes % 2 == 1;
    return {life, kUpToDate + Clock::duration(margin), undoAll};
}

bool anyTemporaryFile() {
    for (const auto& entry : fs::directory_iterator(kStateFolder)) {
        if (entry.path().extension() == ".tmp") {
            return true;
        }
    }
    return false;
}

TEST(RecoveryKill, EveryKillLeavesACopyOfAStateFromTheLastSecondThatTheNextStartRestores) {
    const TemporaryFolder folder;
    const LevelStore file = seededLevels(7, kFileCount, kEveryKind);
    saveLevels(file, kFileCount);

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int copies = 0;
    int withoutUnsavedEdits = 0;  // kills after the levels were back as read for a second
    int withAnEditDue = 0;        // kills after an edit that the copy had to hold
    int insideAWrite = 0;         // kills that left a copy's temporary file
    for (int kill = 0; kill < kKills; ++kill) {
        const std::uint32_t runSeed = seed + static_cast<std::uint32_t>(kill);
        const Plan plan = planKill(kill, random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " +
                     std::to_string(std::chrono::duration<double>(plan.life).count()) + " s" +
                     (plan.quietFor ? " of editing and a quiet time" : "") +
                     (plan.undoAll ? ", all undone" : ""));
        KilledRun run;
        ASSERT_NO_FATAL_FAILURE(runAndKill(runSeed, plan, run));

        const FoundCopies found = RecoveryFolder(kStateFolder).find("levels.qdl");
        for (const UnreadableCopy& copy : found.unreadable) {
            ADD_FAILURE() << "unreadable copy: " << copy.reason;
        }
        ASSERT_LE(found.offered.size(), 1u) << "a killed editor left more than one copy";
        std::optional<RecoveredLevels> copy;
        if (!found.offered.empty()) {
            copy = found.offered.front().levels;
        }
        std::vector<State> states;
        ASSERT_NO_FATAL_FAILURE(replay(runSeed, run, copy, states));
        const std::size_t since = lastEditBefore(run, states);
        SCOPED_TRACE(std::to_string(run.arrivals.size()) + " steps reported, the last edit due " +
                     "in the copy at step " + std::to_string(since));
        expectCopyOfAStateSince(since, states, copy.has_value());
        copies += copy ? 1 : 0;
        withoutUnsavedEdits +=
            std::none_of(states.begin() + static_cast<std::ptrdiff_t>(since), states.end(),
                         [](const State& state) { return state.modified; })
                ? 1
                : 0;
        withAnEditDue += since > 0 ? 1 : 0;
        insideAWrite += fs::exists(kStateFolder) && anyTemporaryFile() ? 1 : 0;

        expectNextStartRestores(copy, file);
        fs::remove_all(kStateFolder);
    }
    // What makes the checks above strict: copies to check, edits they had to hold, and kills
    // that cut a write short.
    EXPECT_GT(copies, kKills / 2) << "kills that left a copy";
    EXPECT_GT(withAnEditDue, 0) << "kills after an edit due in the copy";
    EXPECT_GT(withoutUnsavedEdits, 0) << "kills after everything was undone";
    EXPECT_GT(insideAWrite, 0) << "kills that cut a write short";
}

}  // namespace
