#include "loaded_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "bench_levels.h"
#include "level_file.h"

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
    while (window_.editor().levelCount() != LevelStore::kLevelSlots) {
        if (waited.elapsed() > kLongestStartMilliseconds) {
            throw std::runtime_error("The window did not load its levels: is it ever activated?");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

}  // namespace qlb
