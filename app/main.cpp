#include <QApplication>
#include <csignal>

#include "form1.h"

using namespace qlb;

int main(int argc, char* argv[]) {
    // Past a file-size limit a save then fails with a message instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    Form1 window;
    window.show();
    // With no window manager the window would never become active, and never load its levels.
    window.activateWindow();
    return QApplication::exec();
}
