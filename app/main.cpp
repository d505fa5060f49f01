#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "check_command.h"
#include "command_line.h"
#include "command_result.h"
#include "form1.h"
#include "grid_command.h"
#include "recovery_folder.h"
#include "render_command.h"
#include "window_system.h"

using namespace qlb;

namespace {

// Prints what the command line or a run without a window leaves to say, then gives the status
// to end with; a failed write ends with status 1.
int endAfter(const std::string& output, const std::string& errors, int status) {
    std::fputs(output.c_str(), stdout);
    if (std::fflush(stdout) != 0) {
        std::perror((std::string(CommandLine::kCommand) + ": Could not write the output").c_str());
        return CommandResult::kFailure;
    }
    std::fputs(errors.c_str(), stderr);
    return status;
}

CommandResult run(const HeadlessRequest& request) {
    try {
        if (const auto* check = std::get_if<CheckRequest>(&request)) {
            return runCheck(*check);
        }
        if (const auto* render = std::get_if<RenderRequest>(&request)) {
            return runRender(*render);
        }
        return runGrid(std::get<GridRequest>(request));
    } catch (const std::exception& fault) {
        // A fault of the program's own, told as the window tells one.
        return {"", std::string(CommandLine::kCommand) + ": " + fault.what() + "\n",
                CommandResult::kFailure};
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Past a file-size limit a save then fails with a message instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read before the application exists: the help, the version and a mistake need no display.
    const CommandLine commandLine(std::vector<std::string>(argv, argv + argc));
    if (commandLine.exitStatus()) {
        return endAfter(commandLine.output(), commandLine.errors(), *commandLine.exitStatus());
    }
    // The work on level files without a window makes no application object: no display, no
    // window system's plug-in.
    if (const std::optional<HeadlessRequest>& request = commandLine.headlessRequest()) {
        const CommandResult result = run(*request);
        return endAfter(result.output, result.errors, result.status);
    }
    QApplication application(argc, argv);
    // Ties the window to the desktop entry, where a Wayland desktop finds its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quandrel-level-builder"));
    Form1 window(commandLine.levelFile(),
                 commandLine.pathGiven() ? Form1::PathGiven::Yes : Form1::PathGiven::No);
    // The user's state folder; without a home of any kind, edits are not kept aside.
    if (const auto folder =
            defaultRecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {
        window.keepRecoveryCopiesIn(*folder);
    }
    window.show();
    // With no window manager an X window never gets the keyboard unless it asks.
    if (!onWayland()) {
        window.activateWindow();
    }
    return QApplication::exec();
}
