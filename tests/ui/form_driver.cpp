/*
 * Drives a Form1 through its native QWindow with QTest, so clicks and keys pass through the
 * toolkit's own routing as a user's would. window() throws until the form is shown, so open() must
 * come first for any input. centreOf and scrollBarPart give points in form coordinates, which
 * click, press, move and release take. plotted reads the form's surface image, and shown reads
 * what the screen shows.
 */
#include "form_driver.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "level_canvas.h"

namespace qlb {

// False if the window did not become active within QTest's wait time.
bool FormDriver::open() {
    form_.show();
    form_.activateWindow();
    return QTest::qWaitForWindowActive(&form_);
}

QWindow* FormDriver::window() const {
    QWindow* const handle = form_.windowHandle();
    // The native window exists only once the form has been shown.
    if (handle == nullptr) {
        throw std::runtime_error("The window is not shown yet: call open() first");
    }
    return handle;
}

QPoint FormDriver::centreOf(const char* name) const {
    const QWidget* const found = control(name);
    // Converts the control's centre from its own coordinates into the form's.
    return found->mapTo(&form_, found->rect().center());
}

// Two pixels right of the start of the cell's bar, at 100 % zoom; a zoomed test scales the point
// itself.
QPoint FormDriver::inCell(int row, int column) {
    const LevelCanvas::BarStart bar = LevelCanvas::cellBar(row, column);
    return {static_cast<int>(bar.x0) + 2, static_cast<int>(bar.y)};
}

// Copies the bar's current state into a slider option, so that the style reports where the part is
// now; the answer moves as the bar's value changes.
QPoint FormDriver::scrollBarPart(QStyle::SubControl part) const {
    const auto* const bar = control<QScrollBar>("VScroll1");
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect area = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    return bar->mapTo(&form_, area.center());
}

void FormDriver::click(QPoint at) {
    // Left button with no modifiers, at a point in form coordinates.
    QTest::mouseClick(window(), Qt::LeftButton, {}, at);
}

void FormDriver::press(QPoint at) {
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
}

void FormDriver::move(QPoint to) {
    QTest::mouseMove(window(), to);
}

void FormDriver::release(QPoint at) {
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
}

void FormDriver::pressKeys(const QKeySequence& keys) {
    QTest::keySequence(window(), keys);
}

void FormDriver::pressTab() {
    QTest::keyClick(window(), Qt::Key_Tab);
}

QRgb FormDriver::plotted(QPoint at) const {
    return form_.surfaceImage().pixel(at);
}

QRgb FormDriver::shown(QPoint at) const {
    // What was last flushed to the screen, not a fresh rendering of the widget.
    return form_.screen()->grabWindow(form_.winId()).toImage().pixel(at);
}

}  // namespace qlb
