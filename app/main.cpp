#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "form1.h"
#include "recovery_folder.h"
#include "window_system.h"

using namespace qlb;

namespace {

// Prints what the command line asks to before ending; a failed write ends with status 1.
int endAfter(const CommandLine& commandLine) {
    std::fputs(commandLine.output().c_str(), stdout);
    if (std::fflush(stdout) != 0) {
        std::perror((std::string(CommandLine::kCommand) + ": Could not write the output").c_str());
        return 1;
    }
    std::fputs(commandLine.errors().c_str(), stderr);
    return *commandLine.exitStatus();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Past a file-size limit a save then fails with a message instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read before the application exists: the help, the version and a mistake need no display.
    const CommandLine commandLine(std::vector<std::string>(argv, argv + argc));
    if (commandLine.exitStatus()) {
        return endAfter(commandLine);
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
