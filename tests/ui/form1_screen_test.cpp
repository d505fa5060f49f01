/*
 * Checks the window on the offscreen screen this test runs on. The zoom it starts at must be the
 * largest that fits, even though a larger one is remembered in the settings. A larger zoom must be
 * refused, and at every zoom from there down to 1 the whole frame must stay on screen and every
 * control must be reachable by Tab and fully visible. The settings are kept in a temporary folder.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <map>
#include <memory>
#include <utility>

#include "level_folder.h"
#include "open_form.h"
#include "user_settings.h"

using namespace qlb;

// The window on the offscreen screen this test runs on, one of the sizes it must fit: the whole
// frame on the screen at the start and after every zoom asked for, the window's own part whole
// at the client area's top left, and every control reachable by Tab and shown.
class Form1ScreenTest : public QObject {
    Q_OBJECT

  private:
    // The temporary folder is removed when the test object is destroyed.
    QTemporaryDir config_;
    std::unique_ptr<OpenForm<>> open_;

    // The largest zoom that fits each screen, frame included.
    static int largestZoom(QSize screen) {
        // The expected zoom for each screen size this test runs on. Any other size makes at throw
        // std::out_of_range.
        static const std::map<std::pair<int, int>, int> largest{
            {{800, 600}, 1}, {{1024, 768}, 2}, {{1366, 768}, 2}, {{1920, 1080}, 3}};
        return largest.at({screen.width(), screen.height()});
    }
    // The zoom is the surface width over the 347-pixel base width. For example, 694 / 347 gives 2.
    int zoom() const { return open_->driver.control("Surface")->width() / 347; }
    void checkWholeOnScreen() const {
        const QRect available = open_->form.screen()->availableGeometry();
        QVERIFY2(available.contains(open_->form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(open_->form.frameGeometry().x())
                                .arg(open_->form.frameGeometry().y())
                                .arg(open_->form.frameGeometry().width())
                                .arg(open_->form.frameGeometry().height())));
        QCOMPARE(open_->driver.control("Surface")->geometry(),
                 QRect(0, 0, 347 * zoom(), 337 * zoom()));
        QCOMPARE(open_->driver.control("LevelPanel")->x(), 347 * zoom());
    }

  private slots:
    void initTestCase() {
        // Pointing XDG_CONFIG_HOME at the temporary folder makes the settings path resolve inside
        // it.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        // Remembered from a larger screen.
        const QString path = UserSettings::defaultPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Zoom 4 is remembered, which is larger than any listed screen allows.
        UserSettings(path).setInteger(QStringLiteral("view/zoom"), 4);
    }

    void init() { open_ = std::make_unique<OpenForm<>>(LevelFolder::markedLevelFile(21)); }

    void cleanup() { open_.reset(); }

    void startsAtTheLargestZoomThatFitsAndKeepsTheOneRemembered() {
        QCOMPARE(zoom(), largestZoom(open_->form.screen()->size()));
        checkWholeOnScreen();
        // The smaller zoom used on this screen must not overwrite the remembered 4.
        QCOMPARE(UserSettings().integer(QStringLiteral("view/zoom")), std::optional<int>(4));
    }

    void aZoomThatDoesNotFitIsRefusedAndSaysSo() {
        const int largest = zoom();
        // Ctrl+= asks for one more step of zoom, which the screen cannot fit.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(zoom(), largest);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("does not fit")),
                 qPrintable(QToolTip::text()));
        const auto* const control = open_->driver.control<QComboBox>("Zoom");
        // At zoom 2, for example, the tooltip must say "at most 200 %".
        QVERIFY(control->toolTip().contains(QStringLiteral("at most %1 %").arg(largest * 100)));
        checkWholeOnScreen();
    }

    void everyControlIsReachableByTabAndShownAtEachZoomThatFits() {
        // Each pass zooms out one step, stopping at 1, so the last pass checks zoom 1 again.
        for (int zoomed = zoom(); zoomed >= 1; --zoomed) {
            open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
            QCOMPARE(zoom(), std::max(zoomed - 1, 1));
            checkWholeOnScreen();
            // The client area in global coordinates, which each focused control's visible part
            // must lie within.
            const QRect client(open_->form.mapToGlobal(QPoint(0, 0)), open_->form.size());
            open_->driver.control("Command1")->setFocus();
            QStringList visited;
            do {
                QWidget* const focused = QApplication::focusWidget();
                visited << focused->objectName();
                QVERIFY2(!focused->visibleRegion().isEmpty(), qPrintable(focused->objectName()));
                const QRect shown = focused->visibleRegion().boundingRect().translated(
                    focused->mapToGlobal(QPoint(0, 0)));
                QVERIFY2(client.contains(shown), qPrintable(focused->objectName()));
                open_->driver.pressTab();
            } while (QApplication::focusWidget()->objectName() != QStringLiteral("Command1") &&
                     visited.size() < 100);
            // 26 controls must be visited at each zoom.
            QCOMPARE(visited.size(), 26);
        }
    }
};

QTEST_MAIN(Form1ScreenTest)
#include "form1_screen_test.moc"
