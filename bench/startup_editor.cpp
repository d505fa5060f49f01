#include <QApplication>
#include <csignal>
#include <cstdlib>

#include "first_frame_exit.h"
#include "form1.h"
#include "recovery_folder.h"

using namespace qlb;

// The program's own start-up, recovery copies and all, ended at the first frame that shows the
// levels it read.
int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    Form1 window;
    if (const auto folder =
            defaultRecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {
        window.keepRecoveryCopiesIn(*folder);
    }
    QWidget* const surface = window.findChild<QWidget*>(QStringLiteral("Surface"));
    const FirstFrameExit firstFrame(surface != nullptr ? *surface : window,
                                    [&window] { return window.editor().levelCount() > 0; });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
