#include <QApplication>
#include <csignal>

#include "form1.h"
#include "window_system.h"

using namespace qlb;

int main(int argc, char* argv[]) {
    // Past a file-size limit a save then fails with a message instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    Form1 window;
    window.show();
    // With no window manager an X window never gets the keyboard unless it asks.
    if (!onWayland()) {
        window.activateWindow();
    }
    return QApplication::exec();
}
