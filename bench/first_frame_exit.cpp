#include "first_frame_exit.h"

#include <QCoreApplication>
#include <QEvent>

namespace qlb {

FirstFrameExit::FirstFrameExit(QObject& watched, std::function<bool()> ready)
    : ready_(std::move(ready)) {
    watched.installEventFilter(this);
}

bool FirstFrameExit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !ending_ && ready_()) {
        ending_ = true;
        // Queued, so that this paint and its flush to the screen finish first.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace qlb
