#include <QApplication>
#include <QPushButton>
#include <csignal>

#include "first_frame_exit.h"

using namespace qlb;

// The toolkit's floor for start-up: a window with one button, shown and ended the same way.
int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(347, 337);
    QPushButton button(QStringLiteral("Solid"), &window);
    const FirstFrameExit firstFrame(button, [] { return true; });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
