#include "window_system.h"

#include <QGuiApplication>

namespace qlb {

bool onWayland() {
    // Qt's Wayland plugins are all named "wayland" or "wayland-" and the kind of buffers.
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

}  // namespace qlb
