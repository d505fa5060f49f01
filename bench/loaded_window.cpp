/*
 * Builds a window in the state the program reaches after start-up. It writes a file with every
 * level slot filled, can point the window at a recovery folder, then shows and activates the
 * window and pumps events until the editor holds every level, throwing after 10 seconds. zoomTo
 * drives the zoom control's signal and checks that the window accepted the zoom.
 */
#include "loaded_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "bench_levels.h"
#include "level_file.h"
#include "zoom_control.h"

namespace qlb {

namespace {

constexpr qint64 kLongestStartMilliseconds = 10000;

}  // namespace

LoadedWindow::LoadedWindow(RecoveryCopies copies) {
    saveLevels(fullStore(), LevelStore::kLevelSlots);
    if (copies == RecoveryCopies::Kept) {
        window_.keepRecoveryCopiesIn(recoveryFolder());
    }
    window_.show();
    window_.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // The levels arrive through the event loop after show and activate, so events are pumped in
    // slices of at most 10 ms until the count is right.
    while (window_.editor().levelCount() != LevelStore::kLevelSlots) {
        if (waited.elapsed() > kLongestStartMilliseconds) {
            throw std::runtime_error("The window did not load its levels: is it ever activated?");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // One more pass delivers whatever the load itself posted, such as repaints.
    QCoreApplication::processEvents();
}

void LoadedWindow::zoomTo(ZoomFactor zoom) {
    auto* const control = window_.findChild<ZoomControl*>(QStringLiteral("Zoom"));
    if (control == nullptr) {
        throw std::runtime_error("The window has no zoom control");
    }
    emit control->chosen(zoom);
    QCoreApplication::processEvents();
    // If the control shows a different percent, the window did not take the requested zoom.
    if (control->currentText() != zoom.percent()) {
        throw std::runtime_error("The window did not take " + zoom.percent().toStdString() +
                                 ": is the screen large enough?");
    }
}

}  // namespace qlb
