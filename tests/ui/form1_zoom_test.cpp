/*
 * Tests the window's zoom. Each step from 100 % to 400 % must scale the surface, its controls and
 * its fonts, be saved at once to the settings file, and be read back by the next window. Other
 * cases change the zoom by keys, Ctrl with the wheel and the Zoom combo box. They check that a
 * zoomed click lands in the right cell, that zoomed canvas pixels are exact single-colour squares,
 * and that a damaged or unreadable settings file is reported once. init gives every test a fresh
 * configuration folder through XDG_CONFIG_HOME, and cleanup closes any message box left visible
 * before dropping that folder.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "colour_conversion.h"
#include "level_folder.h"
#include "open_form.h"
#include "user_settings.h"
#include "window_colours.h"

using namespace qlb;

namespace {

// The surface's size at 100 %; the geometry checks multiply it by the zoom and zoomOf divides by
// its width.
const QSize kOwnSize(347, 337);

}  // namespace

// The zoom of the window's own part, on a screen where every zoom fits, with a configuration
// folder of each test's own.
class Form1ZoomTest : public QObject {
    Q_OBJECT

  private:
    // Created in init and reset in cleanup, so settingsPath only means something while a test
    // runs.
    std::unique_ptr<QTemporaryDir> config_;

    // Reads the zoom back from the surface's width: at zoom 3 it is 1041 pixels wide, and 1041 /
    // 347 gives 3.
    static int zoomOf(Form1& form) {
        return form.findChild<QWidget*>(QStringLiteral("Surface"))->width() / kOwnSize.width();
    }
    QString settingsPath() const {
        // The file that the window's settings land in under the test's own configuration folder;
        // tests write into it and read it back to check what was saved.
        return config_->path() + QStringLiteral("/quandrel-level-builder/settings.conf");
    }
    void writeSettings(const QByteArray& bytes) const {
        // The fresh temporary folder is empty, so the parent folder must exist before the file can
        // be opened.
        QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QList<QMessageBox*> messagesShown() {
        QList<QMessageBox*> shown;
        // Only visible message boxes count, so a box that has already been closed is not counted
        // again.
        for (QWidget* const widget : QApplication::topLevelWidgets()) {
            if (auto* const box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown << box;
            }
        }
        return shown;
    }
    // Dismisses the message shown beside the window, and works on in the window again.
    static void dismissMessage(OpenForm<>& open) {
        // Needs at least one box shown, as front() is taken without a check.
        messagesShown().front()->close();
        // The box took the activation, and keys are sent to the active window, so the form is made
        // active again and waited for before the next key.
        open.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&open.form));
    }
    // Each Ctrl+= is one step up; the window stops at 400 %, so extra steps change nothing.
    static void zoomIn(OpenForm<>& open, int steps) {
        for (int i = 0; i < steps; ++i) {
            open.driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        }
    }
    // Sends the wheel event straight to the surface at its centre; angle is in eighths of a
    // degree, so 120 is one standard notch.
    static void wheel(OpenForm<>& open, int angle, Qt::KeyboardModifiers modifiers) {
        QWidget* const surface = open.driver.control("Surface");
        const QPointF at(surface->width() / 2, surface->height() / 2);
        QWheelEvent event(at, surface->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
    }

  private slots:
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        // Points the settings at the fresh folder, so every test starts with no settings file of
        // its own.
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    }

    void cleanup() {
        // Boxes a failing test left open would otherwise be counted by the next test.
        for (QMessageBox* const box : messagesShown()) {
            box->close();
        }
        // Deletes the temporary folder and the settings file in it.
        config_.reset();
    }

    void eachZoomScalesTheWindowsOwnPartAndIsRemembered_data() {
        QTest::addColumn<int>("zoom");
        for (int zoom = 1; zoom <= 4; ++zoom) {
            // Rows named "100 %" to "400 %"; %% gives a literal percent sign.
            QTest::addRow("%d00 %%", zoom) << zoom;
        }
    }

    void eachZoomScalesTheWindowsOwnPartAndIsRemembered() {
        QFETCH(int, zoom);
        // A file of one level with a single Solid cell.
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        // Taken before zooming, as the base that the scaled font size is compared against.
        const QFont buttonFont = open.driver.control("Command1")->font();
        // Zoom 1 needs no step, and zoom 4 needs three.
        zoomIn(open, zoom - 1);
        const QWidget* const panel = open.driver.control("LevelPanel");
        QCOMPARE(open.driver.control("Surface")->geometry(), QRect(QPoint(0, 0), kOwnSize * zoom));
        // Only the window's own part scales; the panel keeps its width beside it. At zoom 2 the
        // window is 694 plus the panel's width wide and 674 high.
        QCOMPARE(open.form.size(), QSize(347 * zoom + panel->width(), 337 * zoom));
        QCOMPARE(panel->geometry().topLeft(), QPoint(347 * zoom, 0));
        QCOMPARE(panel->height(), 337 * zoom);
        // Places at 100 %, each scaled by the zoom: at zoom 2, Command1 is at (16, 432) and 194 by
        // 66.
        const std::pair<const char*, QRect> places[] = {
            {"Command1", QRect(8, 216, 97, 33)},    {"Label1", QRect(220, 216, 100, 25)},
            {"Command7", QRect(220, 256, 100, 17)}, {"Label2", QRect(112, 304, 129, 28)},
            {"Command4", QRect(248, 312, 97, 20)},  {"VScroll1", QRect(328, 8, 17, 300)},
        };
        for (const auto& [name, place] : places) {
            QCOMPARE(open.driver.control(name)->geometry(),
                     QRect(place.topLeft() * zoom, place.size() * zoom));
        }
        // Text drawn larger by the toolkit, and the brush indicator's border as many times thick.
        QCOMPARE(open.driver.control("Command1")->font().pointSizeF(),
                 buttonFont.pointSizeF() * zoom);
        // Label2 is 15.75 points at 100 %, whatever the default font is.
        QCOMPARE(open.driver.control("Label2")->font().pointSizeF(), 15.75 * zoom);
        QCOMPARE(open.driver.control<QLabel>("Label1")->lineWidth(), zoom);
        QCOMPARE(open.driver.control<QComboBox>("Zoom")->currentText(),
                 QStringLiteral("%1 %").arg(zoom * 100));
        // Even at 400 %, the window with its frame must fit in the available part of the screen.
        QVERIFY(open.form.screen()->availableGeometry().contains(open.form.frameGeometry()));
        // Written at once, and taken up at the next start.
        QCOMPARE(UserSettings(settingsPath()).integer(QStringLiteral("view/zoom")),
                 zoom == 1 ? std::nullopt : std::optional<int>(zoom));
        // A second window must start at the saved zoom; at 100 % nothing is written, as the check
        // above expects no value.
        OpenForm<> again(LevelFolder::markedLevelFile(1));
        QCOMPARE(zoomOf(again.form), zoom);
    }

    // Plus and Equal both zoom in, Minus zooms out, and 0 goes back to 100 %. Minus at 100 % stays
    // there, and five steps up from 100 % stop at 400 %.
    void keysTheWheelAndTheControlChangeTheZoom() {
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        const auto press = [&](QKeyCombination key) { open.driver.pressKeys(QKeySequence(key)); };
        press(Qt::CTRL | Qt::Key_Plus);
        QCOMPARE(zoomOf(open.form), 2);
        press(Qt::CTRL | Qt::Key_Equal);
        QCOMPARE(zoomOf(open.form), 3);
        press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(zoomOf(open.form), 2);
        press(Qt::CTRL | Qt::Key_0);
        QCOMPARE(zoomOf(open.form), 1);
        press(Qt::CTRL | Qt::Key_Minus);
        QCOMPARE(zoomOf(open.form), 1);
        zoomIn(open, 5);
        QCOMPARE(zoomOf(open.form), 4);
        // Back to 100 % before the wheel steps, so the first notch gives 200 %.
        press(Qt::CTRL | Qt::Key_0);
        // A notch of the wheel with Ctrl is a step, however finely the wheel reports it.
        wheel(open, 120, Qt::ControlModifier);
        QCOMPARE(zoomOf(open.form), 2);
        // Two half notches of 60 add up to one step: the first leaves 200 %, and the second
        // reaches 300 %.
        wheel(open, 60, Qt::ControlModifier);
        QCOMPARE(zoomOf(open.form), 2);
        wheel(open, 60, Qt::ControlModifier);
        QCOMPARE(zoomOf(open.form), 3);
        wheel(open, -120, Qt::ControlModifier);
        QCOMPARE(zoomOf(open.form), 2);
        // Without Ctrl the wheel does not change the zoom.
        wheel(open, 120, Qt::NoModifier);
        QCOMPARE(zoomOf(open.form), 2);
        // The control, by the keyboard, with its keys named for the user.
        auto* const control = open.driver.control<QComboBox>("Zoom");
        QCOMPARE(control->accessibleName(), QStringLiteral("Zoom"));
        for (QKeyCombination key :
             {Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_0}) {
            // The tooltip must name each shortcut in the platform's own spelling of keys.
            QVERIFY2(
                control->toolTip().contains(QKeySequence(key).toString(QKeySequence::NativeText)),
                qPrintable(control->toolTip()));
        }
        // With the focus on the combo box, Down picks the next entry, from 200 % to 300 %.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Down);
        QCOMPARE(zoomOf(open.form), 3);
    }

    void aClickAtAZoomedPositionPaintsTheCellUnderIt_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        for (int zoom = 2; zoom <= 4; ++zoom) {
            // Canvas pixel (25, 14) at 100 % falls inside cell (1, 1).
            QTest::addRow("%d00 %%, inside a cell", zoom) << zoom << QPoint(25, 14) << 1 << 1;
            // The canvas records one column to the right of the bar it paints there.
            QTest::addRow("%d00 %%, at a cell's edge", zoom) << zoom << QPoint(19, 12) << 0 << 1;
        }
    }

    void aClickAtAZoomedPositionPaintsTheCellUnderIt() {
        QFETCH(int, zoom);
        QFETCH(QPoint, pixel);
        QFETCH(int, row);
        QFETCH(int, column);
        OpenForm<> open(LevelFolder::emptyLevelFile(1));
        zoomIn(open, zoom - 1);
        // The last screen pixel of the canvas pixel: the position is rounded down.
        open.driver.click(pixel * zoom + QPoint(zoom - 1, zoom - 1));
        // Saving lets the painted cell be read back from the level file.
        open.driver.pressKeys(QKeySequence(QKeySequence::Save));
        LevelStore expected;
        expected.set(0, row, column, kSolid);
        // Waits until the saved file holds exactly one Solid cell on level 0.
        QTRY_COMPARE(open.folder.levelFile(), LevelFolder::levelFileOf(expected, 1));
    }

    void theZoomedCanvasIsSharp() {
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        // Two steps from 100 % give zoom 3, the 3 in side below.
        zoomIn(open, 2);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb face = toQColor(WindowColours::kButtonFace).rgb();
        const QRgb text = toQColor(WindowColours::kWindowText).rgb();
        // Cell (0, 0) is Solid: x 9 ... 17, y 9 ... 12 at 100 %.
        const std::pair<QPoint, QRgb> pixels[] = {
            {{9, 9}, white},  {{17, 12}, white}, {{8, 9}, face}, {{18, 12}, face},
            {{17, 13}, face}, {{5, 5}, text},    {{6, 6}, face}, {{319, 209}, text},
        };
        // Each canvas pixel is a square of zoom times the desktop's scale, all of one colour.
        const int side = 3 * static_cast<int>(open.form.devicePixelRatio());
        // Rendered as the window paints itself, at the desktop's scale.
        const auto grab = [&] { return open.form.grab().toImage(); };
        // Waits for the first repaint, then grabs once for all the checks.
        QTRY_COMPARE(grab().pixel(QPoint(9, 9) * side), white);
        const QImage screen = grab();
        for (const auto& [pixel, colour] : pixels) {
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    // Every pixel in the square must match exactly; any smoothing would blend the
                    // square's edges.
                    QCOMPARE(screen.pixel(pixel * side + QPoint(x, y)), colour);
                }
            }
        }
    }

    void backAt100PercentTheWindowIsAsItStarted() {
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        const auto grab = [&] {
            // Lets pending repaints and queued flushes run before each grab.
            QApplication::processEvents();
            return open.form.grab().toImage();
        };
        const QImage before = grab();
        zoomIn(open, 3);
        // Zoom 4 must change the picture, or the final comparison would prove nothing.
        QVERIFY(grab() != before);
        open.driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_0));
        // Back at 100 %, the picture must match the first one pixel for pixel.
        QCOMPARE(grab(), before);
    }

    void aDamagedSettingsFileIsToldOnceAndReplacedAtTheNextChange() {
        // Unparseable bytes with a zoom=3 entry inside; the window must ignore it and start at 100
        // %.
        writeSettings("\x01garbage[[[\n=\n[view\nzoom=3\n");
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        QCOMPARE(zoomOf(open.form), 1);
        QTRY_COMPARE(messagesShown().size(), 1);
        QVERIFY2(messagesShown().front()->text().contains(QDir::toNativeSeparators(settingsPath())),
                 qPrintable(messagesShown().front()->text()));
        QVERIFY(messagesShown().front()->text().contains(QStringLiteral("damaged")));
        dismissMessage(open);
        // The first change rewrites the file whole, holding only the new zoom.
        zoomIn(open, 1);
        QCOMPARE(zoomOf(open.form), 2);
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[view]\nzoom=2\n"));
        // After the save, no second message appears.
        QApplication::processEvents();
        QVERIFY(messagesShown().isEmpty());
    }

    void anUnwritableSettingsFileIsToldOnceAndTheZoomHoldsUntilTheEnd() {
        // A folder where the file should be: it can be neither read nor written.
        QVERIFY(QDir().mkpath(settingsPath()));
        OpenForm<> open(LevelFolder::markedLevelFile(1));
        // Reading fails, and exactly one message says so.
        QTRY_COMPARE(messagesShown().size(), 1);
        QVERIFY(messagesShown().front()->text().contains(QStringLiteral("could not be read")));
        dismissMessage(open);
        zoomIn(open, 1);
        // Saving fails too, and is told in one more message.
        QTRY_COMPARE(messagesShown().size(), 1);
        QVERIFY(messagesShown().front()->text().contains(QStringLiteral("could not be saved")));
        dismissMessage(open);
        // The second failed save shows no box, yet the zoom still reaches 300 %.
        zoomIn(open, 1);
        QCOMPARE(zoomOf(open.form), 3);
        QApplication::processEvents();
        QVERIFY(messagesShown().isEmpty());
    }
};

// Builds main with a QApplication and runs each private slot as a test; the moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(Form1ZoomTest)
#include "form1_zoom_test.moc"
