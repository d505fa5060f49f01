#include <QApplication>
#include <csignal>

#include "first_frame_exit.h"
#include "form1.h"

using namespace qlb;

// The program's own start-up, ended at the first frame that shows the levels it read.
int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    Form1 window;
    QWidget* const surface = window.findChild<QWidget*>(QStringLiteral("Surface"));
    const FirstFrameExit firstFrame(surface != nullptr ? *surface : window,
                                    [&window] { return window.editor().levelCount() > 0; });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
