#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>
#include <string>

#include "edit_script.h"
#include "level_editor.h"
#include "recording_view.h"

using namespace qlb;

namespace {

constexpr int kStepsBetweenForgetting = 500;
constexpr long kLongestPauseNanoseconds = 1'000'000;

// "<step> <digest of the levels>", in one write, so that the line leaves at once and whole.
void report(unsigned long step, const LevelEditor& editor) {
    char line[64];
    const int length = std::snprintf(
        line, sizeof line, "%lu %016llx\n", step,
        static_cast<unsigned long long>(EditScript::digest(editor.store(), editor.levelCount())));
    if (::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) != length) {
        std::perror("edit_loop: cannot report a step");
        std::exit(1);
    }
}

// As quickly as a hand on a mouse: up to a millisecond between steps.
void pause(std::mt19937& random) {
    const timespec length{0,
                          std::uniform_int_distribution<long>(0, kLongestPauseNanoseconds)(random)};
    ::nanosleep(&length, nullptr);
}

}  // namespace

// Edits levels.qdl in the working folder with the steps of EditScript for seed, keeping recovery
// copies in folder, until it is killed. After each step it writes the step's number (from 1) and
// the digest of the levels after it to standard output. Anything the editor tells the user ends
// it with status 1: the test expects no message at all.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: edit_loop RECOVERY-FOLDER SEED\n";
        return 2;
    }
    try {
        const auto seed = static_cast<std::uint32_t>(std::stoul(argv[2]));
        RecordingView view;
        LevelEditor editor(view);
        view.attach(editor);
        editor.keepRecoveryCopiesIn(argv[1]);
        editor.Form_Activate();
        EditScript script(editor, view, seed);
        std::mt19937 pauses(seed);
        for (unsigned long step = 1;; ++step) {
            script.step();
            if (!view.messages.empty()) {
                std::cerr << "edit_loop: the editor said: " << view.messages.front() << "\n";
                return 1;
            }
            report(step, editor);
            if (step % kStepsBetweenForgetting == 0) {
                view.forget();
            }
            pause(pauses);
        }
    } catch (const std::exception& failure) {
        std::cerr << "edit_loop: " << failure.what() << "\n";
        return 1;
    }
}
