#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "edit_script.h"
#include "level_editor.h"
#include "recording_view.h"

using namespace qlb;

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStepsBetweenForgetting = 500;
constexpr long kLongestPauseNanoseconds = 1'000'000;

// In one write, so that the line leaves at once and whole.
void report(const char* line) {
    const auto length = static_cast<ssize_t>(std::strlen(line));
    if (::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) != length) {
        std::perror("edit_loop: cannot report");
        std::exit(1);
    }
}

// "<step> <digest of the levels>"; false, writing nothing, when the editor told the user
// something.
bool reportStep(unsigned long step, const LevelEditor& editor, RecordingView& view) {
    if (!view.messages.empty()) {
        std::cerr << "edit_loop: the editor said: " << view.messages.front() << "\n";
        return false;
    }
    char line[64];
    std::snprintf(
        line, sizeof line, "%lu %016llx\n", step,
        static_cast<unsigned long long>(EditScript::digest(editor.store(), editor.levelCount())));
    report(line);
    if (step % kStepsBetweenForgetting == 0) {
        view.forget();
    }
    return true;
}

// As quickly as a hand on a mouse: up to a millisecond between steps.
void waitBetweenSteps(std::mt19937& random) {
    const timespec length{0,
                          std::uniform_int_distribution<long>(0, kLongestPauseNanoseconds)(random)};
    ::nanosleep(&length, nullptr);
}

std::optional<Clock::time_point> stopTime(int argc, char* argv[]) {
    if (argc < 4) {
        return std::nullopt;
    }
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(std::stod(argv[3])));
}

// Makes the steps until stopAt has passed and no stroke is under way; without stopAt, forever.
// False when the editor told the user something.
bool edit(LevelEditor& editor, RecordingView& view, std::uint32_t seed,
          std::optional<Clock::time_point> stopAt, unsigned long& step) {
    EditScript script(editor, view, seed);
    std::mt19937 pauses(seed);
    for (;;) {
        script.step();
        if (!reportStep(++step, editor, view)) {
            return false;
        }
        if (stopAt && !editor.penDown() && Clock::now() >= *stopAt) {
            return true;
        }
        waitBetweenSteps(pauses);
    }
}

// Undoes every edit, one a step, back to the levels as read. False as for edit().
bool undoAll(LevelEditor& editor, RecordingView& view, unsigned long& step) {
    report("undoing\n");
    while (editor.isModified() && editor.canUndo()) {
        editor.undo();
        if (!reportStep(++step, editor, view)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Edits levels.qdl in the working folder with the steps of EditScript for SEED, keeping recovery
// copies in RECOVERY-FOLDER, until it is killed. After each step it writes the step's number
// (from 1) and the digest of the levels after it to standard output. Given EDITING-SECONDS, once
// they have passed it ends the stroke under way, if any; then, given "undo", writes "undoing" and
// undoes every edit, one a step; and last writes "idle" and makes no further step. Anything the
// editor tells the user ends it with status 1: the test expects no message.
int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 5 || (argc == 5 && std::strcmp(argv[4], "undo") != 0)) {
        std::cerr << "usage: edit_loop RECOVERY-FOLDER SEED [EDITING-SECONDS [undo]]\n";
        return 2;
    }
    try {
        const auto seed = static_cast<std::uint32_t>(std::stoul(argv[2]));
        const std::optional<Clock::time_point> stopAt = stopTime(argc, argv);
        RecordingView view;
        LevelEditor editor(view);
        view.attach(editor);
        editor.keepRecoveryCopiesIn(argv[1]);
        editor.Form_Activate();
        unsigned long step = 0;
        if (!edit(editor, view, seed, stopAt, step) ||
            (argc == 5 && !undoAll(editor, view, step))) {
            return 1;
        }
        report("idle\n");
        for (;;) {
            ::pause();
        }
    } catch (const std::exception& failure) {
        std::cerr << "edit_loop: " << failure.what() << "\n";
        return 1;
    }
}
