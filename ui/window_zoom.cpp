/*
 * Sets the zoom of the window's own part from the remembered setting, the zoom control, the keys
 * or Ctrl with the wheel, the last three through zoomTo. zoomTo checks that the window, panel at
 * its narrowest and frame margins included, fits the screen's available area, shows a tooltip if
 * not, and otherwise applies and saves the zoom. apply scales the surface and widgets, gives the
 * panel the width left, fixes the window's size and moves it back on screen. Event filters catch
 * the wheel, the window's activation and moves that reveal a frame too large.
 */
#include "window_zoom.h"

#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "drawing_surface.h"
#include "level_panel.h"
#include "modal_message.h"
#include "window_system.h"
#include "zoom_control.h"

namespace qlb {

namespace {

// What the zoom control does and its keys, written as the desktop writes them.
QString zoomDoing(const QStringList& keys) {
    // keys holds four texts in this order: in, in with plus, out, back to 100 %.
    return QStringLiteral(
               "Zoom of the canvas and its controls: in %1 or %2, out %3, back to "
               "100 % %4, or Ctrl with the mouse wheel over the canvas")
        .arg(keys[0], keys[1], keys[2], keys[3]);
}

QString nativeText(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

constexpr QKeyCombination kZoomInKey = Qt::CTRL | Qt::Key_Equal;
constexpr QKeyCombination kZoomInPlusKey = Qt::CTRL | Qt::Key_Plus;
constexpr QKeyCombination kZoomOutKey = Qt::CTRL | Qt::Key_Minus;
constexpr QKeyCombination kActualSizeKey = Qt::CTRL | Qt::Key_0;

}  // namespace

WindowZoom::WindowZoom(Parts parts, UserSettings& settings)
    : window_(parts.window),
      surface_(parts.surface),
      panel_(parts.panel),
      zoomed_(parts.zoomed),
      settings_(settings) {
    control_ = new ZoomControl;
    panel_.addControl(control_);
    connect(control_, &ZoomControl::chosen, this, &WindowZoom::zoomTo);
    createKeys();
    surface_.installEventFilter(this);
    window_.installEventFilter(this);
    // ZoomFactor clamps the remembered value, then it is cut to the largest that fits: 300 %
    // remembered where 200 % is the most gives 200 %, nothing remembered gives 100 %. apply is
    // called rather than zoomTo, so start-up neither refuses nor saves.
    const ZoomFactor remembered(
        settings_.integer(QString::fromUtf8(kSettingsKey)).value_or(ZoomFactor::kSmallest));
    apply(ZoomFactor(std::min(remembered.factor(), largestFitting().factor())));
}

void WindowZoom::createKeys() {
    const auto bind = [this](const QList<QKeySequence>& keys, auto change) {
        auto* const shortcut = new QShortcut(&window_);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, change);
    };
    // ZoomFactor clamps, so zooming in at 400 % asks for 400 % again, which zoomTo only shows.
    bind({kZoomInKey, kZoomInPlusKey}, [this] { zoomTo(ZoomFactor(zoom_.factor() + 1)); });
    bind({kZoomOutKey}, [this] { zoomTo(ZoomFactor(zoom_.factor() - 1)); });
    bind({kActualSizeKey}, [this] { zoomTo(ZoomFactor(ZoomFactor::kSmallest)); });
}

void WindowZoom::zoomTo(ZoomFactor zoom) {
    // The keys and wheel ask for the zoom in use when clamped at either end; the control is still
    // refreshed.
    if (zoom == zoom_) {
        control_->showZoom(zoom_, largestFitting());
        return;
    }
    if (!fits(zoom)) {
        refuse(zoom);
        return;
    }
    apply(zoom);
    settings_.setInteger(QString::fromUtf8(kSettingsKey), zoom.factor());
    tellSettingsTrouble();
}

QSize WindowZoom::narrowestSize(ZoomFactor zoom) const {
    const QSize own = zoom.toScreen(surface_.image().size());
    return {own.width() + panel_.narrowestWidth(own.height()), own.height()};
}

QMargins WindowZoom::frameMargins() const {
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    // Each margin is the gap between frame and client area on that side; all are 0 where the two
    // are equal.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool WindowZoom::fits(ZoomFactor zoom) const {
    const QScreen* const screen = window_.screen();
    if (screen == nullptr) {
        return zoom.factor() == ZoomFactor::kSmallest;
    }
    const QSize framed = narrowestSize(zoom).grownBy(frameMargins());
    const QSize room = screen->availableGeometry().size();
    return framed.width() <= room.width() && framed.height() <= room.height();
}

bool WindowZoom::windowFits() const {
    const QScreen* const screen = window_.screen();
    if (screen == nullptr) {
        return true;
    }
    const QSize framed = window_.size().grownBy(frameMargins());
    const QSize room = screen->availableGeometry().size();
    return framed.width() <= room.width() && framed.height() <= room.height();
}

ZoomFactor WindowZoom::largestFitting() const {
    for (int factor = ZoomFactor::kLargest; factor > ZoomFactor::kSmallest; --factor) {
        if (fits(ZoomFactor(factor))) {
            return ZoomFactor(factor);
        }
    }
    // The window's own part whole, however small the screen.
    return ZoomFactor(ZoomFactor::kSmallest);
}

void WindowZoom::apply(ZoomFactor zoom) {
    zoom_ = zoom;
    surface_.setZoom(zoom);
    zoomed_.apply(zoom);
    const QSize own = zoom.toScreen(surface_.image().size());
    int room = QWIDGETSIZE_MAX;
    if (const QScreen* const screen = window_.screen()) {
        const QMargins frame = frameMargins();
        // The screen's width less the frame's sides and the canvas part: 1920 wide, margins 2 and
        // 2, canvas part 1280 leaves 636 for the panel.
        room = screen->availableGeometry().width() - frame.left() - frame.right() - own.width();
    }
    const int panelWidth =
        panel_.arrange(own.height(), std::max(room, panel_.narrowestWidth(own.height())));
    panel_.move(own.width(), 0);
    window_.setFixedSize(own.width() + panelWidth, own.height());
    const ZoomFactor largest = largestFitting();
    control_->showZoom(zoom_, largest);
    control_->setToolTip(zoomDoing({nativeText(kZoomInKey), nativeText(kZoomInPlusKey),
                                    nativeText(kZoomOutKey), nativeText(kActualSizeKey)}) +
                         QStringLiteral("; at most %1 on this screen").arg(largest.percent()));
    // After setFixedSize, since the new size is what may take the window past an edge.
    keepOnScreen();
}

void WindowZoom::keepOnScreen() {
    const QScreen* const screen = window_.screen();
    // A Wayland compositor places windows itself.
    if (!window_.isVisible() || screen == nullptr || onWayland()) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame(window_.frameGeometry().topLeft(), window_.size().grownBy(frameMargins()));
    // Clamped between the area's left and the last place where the frame's right edge stays
    // inside; a frame wider than the area starts at its left edge, since max comes last.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (frame.topLeft() != window_.frameGeometry().topLeft()) {
        window_.move(frame.topLeft());
    }
}

void WindowZoom::refuse(ZoomFactor zoom) {
    control_->showZoom(zoom_, largestFitting());
    QToolTip::showText(control_->mapToGlobal(QPoint(0, control_->height())),
                       QStringLiteral("%1 does not fit this screen: %2 is the most")
                           .arg(zoom.percent(), largestFitting().percent()),
                       control_);
}

bool WindowZoom::wheel(int angle) {
    wheelAngle_ += angle;
    // Integer division keeps the remainder: three reports of 40 make 120, one step and 0 left; -40
    // after that is 0 steps and stays in wheelAngle_.
    const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) {
        wheelAngle_ -= steps * QWheelEvent::DefaultDeltasPerStep;
        zoomTo(ZoomFactor(zoom_.factor() + steps));
    }
    // The event is always taken, so the surface never gets a Ctrl wheel event.
    return true;
}

void WindowZoom::tellSettingsTrouble() {
    for (const QString& trouble : settings_.takeTroubles()) {
        ModalMessage::showAside(&window_, trouble);
    }
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface_ && event->type() == QEvent::Wheel) {
        const auto* const turn = static_cast<QWheelEvent*>(event);
        if (turn->modifiers().testFlag(Qt::ControlModifier)) {
            return wheel(turn->angleDelta().y());
        }
    } else if (watched == &window_ && event->type() == QEvent::WindowActivate) {
        // Once the window is up, and after whatever start-up asks first.
        QMetaObject::invokeMethod(this, &WindowZoom::tellSettingsTrouble, Qt::QueuedConnection);
    } else if (watched == &window_ && event->type() == QEvent::Move && !windowFits()) {
        // A window manager's frame, known only now, takes the window past the screen's edge.
        apply(fits(zoom_) ? zoom_ : largestFitting());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qlb
