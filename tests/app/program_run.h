#pragma once

#include <string>
#include <vector>

namespace qlb {

// How a run of a program ended and what it printed.
struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string output;
    std::string errors;
};

// Runs program with arguments to its end, as a CI job or git runs it: with no display of any
// kind in its environment (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), so that anything
// that needs one fails. A run that takes over 20 seconds, as one waiting on a pipe would, is
// ended by SIGALRM.
ProgramRun runWithoutDisplay(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace qlb
