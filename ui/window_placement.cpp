#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "window_system.h"

namespace qlb {

void WindowPlacement::start() {
    if (onWayland()) {
        framePlaced_ = true;
    } else {
        centre();
    }
}

void WindowPlacement::centre() {
    if (const QScreen* const display = window_.screen()) {
        QRect frame = window_.frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        // A window's position is its frame's.
        window_.move(frame.topLeft());
    }
}

void WindowPlacement::centreFramed() {
    const QWindow* const handle = window_.windowHandle();
    if (framePlaced_ || handle == nullptr || !handle->isExposed()) {
        return;
    }
    // Without a frame the client area is centred already; a frame may still come.
    if (window_.frameGeometry() == window_.geometry()) {
        return;
    }
    framePlaced_ = true;
    centre();
}

}  // namespace qlb
