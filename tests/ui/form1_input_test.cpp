/*
 * Exercises the ways user input reaches the level editor: the brush buttons, strokes on the
 * drawing surface, New, Delete and Save, and the level selector. Each test opens its own OpenForm
 * through open(), which also checks that the number of levels read matches the count on the file's
 * first line; cleanup drops the form. Results are read back three ways: the editor's store for the
 * current level through cell(), pixels of the drawn image through plotted(), and the screen
 * through shown(), which is polled with QTRY_COMPARE. paintedAround finds a drawn bar's extent by
 * its colour, so the click tests need no fixed bar size.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "colour_conversion.h"
#include "drawing_surface.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_text.h"
#include "open_form.h"

using namespace qlb;

namespace {

// Opaque white in ARGB, the colour in which a Solid cell is drawn.
constexpr QRgb kWhite = 0xffffffff;

// Where the bar of cell (0, column) is plotted.
QPoint barOfRowZero(int column) {
    // The tests expect a marked level to show a white bar at row 0, in the column of its own
    // index, so plotted(barOfRowZero(i)) tells whether level i is the one drawn. Column 0 gives
    // (12, 10) and column 11 gives (122, 10).
    return {12 + 10 * column, 10};
}

}  // namespace

// User input reaching the editor: buttons, strokes on the surface and the level selector.
class Form1InputTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    void open(const QByteArray& levelFile) {
        open_ = std::make_unique<OpenForm<>>(levelFile);
        QCOMPARE(open_->form.editor().levelCount(), levelsIn(levelFile));
    }

    static int levelsIn(const QByteArray& levelFile) {
        // The count is the text before the first carriage return, so "12\r\n..." gives 12. With no
        // '\r', indexOf gives -1, left(-1) returns the whole array, and toInt() then gives 0 if
        // that is not a number.
        return levelFile.left(levelFile.indexOf('\r')).toInt();
    }

    CellKind cell(int row, int column) const {
        // Reads from whichever level is shown, so a check made after a level change reads the new
        // level.
        return open_->form.editor().store().get(open_->form.editor().currentLevel(), row, column);
    }

    // The form's background, which is also the colour of an Empty cell.
    QColor face() const { return toQColor(open_->form.backgroundColour()); }

    // The smallest rectangle around the pixels of colour near from, as plotted.
    QRect paintedAround(QPoint from, QRgb colour) const {
        // Scans 25 by 13 pixels centred on from (x ± 12, y ± 6) and adds a 1 by 1 rectangle for
        // each match. With no match it stays a null QRect, which the callers compare against.
        QRect found;
        for (int y = from.y() - 6; y <= from.y() + 6; ++y) {
            for (int x = from.x() - 12; x <= from.x() + 12; ++x) {
                if (open_->driver.plotted({x, y}) == colour) {
                    found |= QRect(x, y, 1, 1);
                }
            }
        }
        return found;
    }

  private slots:
    void cleanup() { open_.reset(); }

    void brushButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        // Empty has no colour of its own; an invalid QColor stands for the form's background.
        QTest::newRow("Explosive")
            << "Command5" << int(kExplosive) << "Explosive" << QColor(255, 255, 0);
        QTest::newRow("Strong") << "Command6" << int(kStrong) << "Strong" << QColor(0, 255, 255);
        QTest::newRow("Empty") << "Command3" << int(kEmpty) << "Empty" << QColor();
        QTest::newRow("Solid") << "Command1" << int(kSolid) << "Solid" << QColor(255, 255, 255);
    }

    void brushButtons() {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        open(LevelFolder::markedLevelFile(1));
        // Paint the cell with another brush first, so that every brush has something to change.
        open_->driver.click(button == "Command5" ? "Command6" : "Command5");
        // The bar of cell (6, 3) starts here: 10 + 10 × 3 across and 10 + 5 × 6 down.
        open_->driver.press({40, 40});
        open_->driver.release({40, 40});
        open_->driver.click(button.toUtf8().constData());
        QCOMPARE(int(open_->form.editor().brushKind()), kind);
        const auto* const label = open_->driver.control<QLabel>("Label1");
        QCOMPARE(label->text(), caption);
        // The brush indicator's background shows the brush's colour.
        QCOMPARE(label->palette().color(QPalette::Window), colour.isValid() ? colour : face());

        open_->driver.press({40, 40});
        open_->driver.release({40, 40});
        QCOMPARE(int(cell(6, 3)), kind);
        // (41, 40) lies inside the bar that starts at (40, 40).
        QCOMPARE(QColor(open_->driver.plotted({41, 40})), colour.isValid() ? colour : face());
    }

    // Every pixel of a drawn bar lies in the area that records its cell: a click on any corner
    // pixel of a bar records that bar's cell and no other.
    void aClickOnAnyCornerPixelOfABarReachesThatBarsCell() {
        open(LevelFolder::markedLevelFile(1));
        for (const auto& [row, column] : {std::pair{2, 3}, std::pair{20, 15}, std::pair{38, 29}}) {
            // Bars start at 10 px per column and 5 px per row from (10, 10), so cell (38, 29)
            // starts at (300, 200).
            const QPoint barStart(10 + 10 * column, 10 + 5 * row);
            open_->driver.click("Command6");
            open_->driver.press(barStart);
            open_->driver.release(barStart);
            // The Strong bar is cyan, so the cyan pixels alone give the bar's rectangle.
            const QRect bar = paintedAround(barStart, qRgb(0, 255, 255));
            QVERIFY(!bar.isEmpty());
            open_->driver.click("Command5");
            for (const QPoint corner :
                 {bar.topLeft(), bar.topRight(), bar.bottomLeft(), bar.bottomRight()}) {
                // Each corner click is compared against the store as it was before that click,
                // with only this cell made Explosive, so a click that also reached a neighbour
                // would fail.
                LevelStore expected = open_->form.editor().store();
                expected.set(0, row, column, kExplosive);
                open_->driver.press(corner);
                open_->driver.release(corner);
                QCOMPARE(formatLevels(open_->form.editor().store(), 1), formatLevels(expected, 1));
                // The yellow pixels fill exactly the old rectangle, and no Solid white pixel
                // appears around it.
                QCOMPARE(paintedAround(barStart, qRgb(255, 255, 0)), bar);
                QCOMPARE(paintedAround(barStart, qRgb(255, 255, 255)), QRect());
            }
        }
    }

    void newAndDeleteChangeTheLevels() {
        open(LevelFolder::markedLevelFile(2));
        auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        // New appends an empty level and shows it: level 2 of three, selector value 3, and no mark
        // at row 0.
        open_->driver.click("Command4");
        QCOMPARE(open_->form.editor().levelCount(), 3);
        QCOMPARE(open_->form.editor().currentLevel(), 2);
        QCOMPARE(bar->maximum(), 3);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(open_->driver.plotted(barOfRowZero(0)), face().rgb());

        // Value 2 shows level 1, whose mark is in column 1.
        bar->setValue(2);
        QCOMPARE(open_->driver.plotted(barOfRowZero(1)), kWhite);
        // Deleting level 1 leaves two levels and shows level 0, at selector value 1.
        open_->driver.click("Command7");
        QCOMPARE(open_->form.editor().levelCount(), 2);
        QCOMPARE(open_->form.editor().currentLevel(), 0);
        QCOMPARE(bar->maximum(), 2);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(open_->driver.plotted(barOfRowZero(0)), kWhite);
        QCOMPARE(open_->driver.plotted(barOfRowZero(1)), face().rgb());
    }

    void saveWritesEveryLevel() {
        open(LevelFolder::markedLevelFile(3));
        // (100, 100) is where the bar of cell (18, 9) starts, so this click paints that cell
        // Solid.
        open_->driver.press({100, 100});
        open_->driver.release({100, 100});
        open_->driver.click("Command2");
        LevelStore expected = LevelFolder::markedLevels(3);
        expected.set(0, 18, 9, kSolid);
        // All three levels are written: the marks plus the one painted cell.
        QCOMPARE(open_->folder.levelFile(), LevelFolder::levelFileOf(expected, 3));
        QCOMPARE(open_->driver.control<QLabel>("Label2")->text(), QString());
    }

    void dragPaintsTheImageTheScreenAndTheStore() {
        open(LevelFolder::markedLevelFile(1));
        // (20, 20) starts cell (2, 1). The moves pass over cells (2, 2) to (2, 4), with y drifting
        // but staying within row 2.
        open_->driver.press({20, 20});
        open_->driver.move({30, 20});
        open_->driver.move({40, 21});
        open_->driver.move({50, 22});
        open_->driver.release({50, 22});
        for (int column = 1; column <= 4; ++column) {
            QCOMPARE(int(cell(2, column)), int(kSolid));
        }
        // Neither the column past the end nor the row below is touched.
        QCOMPARE(int(cell(2, 5)), int(kEmpty));
        QCOMPARE(int(cell(3, 4)), int(kEmpty));
        // The bars of cells (2, 1) to (2, 4) at y 20, x 20 to 25, ... 50 to 55, with the pen's
        // width from one pixel before: pixels y 19 to 22, and x 19 to 27, ... 49 to 57, one pixel
        // apart.
        for (const QPoint point :
             {QPoint(19, 19), QPoint(57, 22), QPoint(37, 20), QPoint(39, 20)}) {
            QCOMPARE(open_->driver.plotted(point), kWhite);
        }
        for (const QPoint point :
             {QPoint(18, 19), QPoint(58, 22), QPoint(38, 20), QPoint(37, 23), QPoint(37, 18)}) {
            QCOMPARE(open_->driver.plotted(point), face().rgb());
        }
        // The screen catches up with the image only later, so this check polls.
        QTRY_COMPARE(open_->driver.shown({57, 22}), kWhite);
        QVERIFY(!open_->form.editor().penDown());
        // (70, 20) is in cell (2, 6); after the release, a move must not paint it.
        open_->driver.move({70, 20});
        QCOMPARE(int(cell(2, 6)), int(kEmpty));
    }

    void dragKeepsReportingOutsideTheWindow() {
        open(LevelFolder::markedLevelFile(1));
        const auto* const surface = open_->driver.control<DrawingSurface>("Surface");
        // The surface's own signals are spied on to see the raw reports, not only their effect on
        // the store.
        QSignalSpy moves(surface, &DrawingSurface::mouseMoved);
        QSignalSpy releases(surface, &DrawingSurface::mouseReleased);
        open_->driver.press({300, 100});
        // A press where the pointer was not comes with a move to it first: leave that out.
        moves.clear();
        open_->driver.move({400, 100});
        // Both of these points lie outside the window, and the pen stays down.
        open_->driver.move({-20, 500});
        QVERIFY(open_->form.editor().penDown());
        open_->driver.move({310, 150});
        // Moving back inside paints where the pointer lands: (310, 150) starts cell (28, 30).
        QCOMPARE(int(cell(28, 30)), int(kSolid));
        open_->driver.release({-30, 600});
        QVERIFY(!open_->form.editor().penDown());

        // More moves may be reported, so only the first three are compared.
        QVERIFY(moves.size() >= 3);
        const QList<QPointF> expected{{400, 100}, {-20, 500}, {310, 150}};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Arguments 2 and 3 carry x and y. Argument 0 carries the button state, which is 1
            // while the left button is held.
            QCOMPARE(QPointF(moves.at(i).at(2).toDouble(), moves.at(i).at(3).toDouble()),
                     expected.at(i));
            QCOMPARE(moves.at(i).at(0).value<std::int16_t>(), std::int16_t(1));
        }
        QCOMPARE(releases.size(), 1);
        // The release is reported with its point outside the window.
        QCOMPARE(QPointF(releases.at(0).at(2).toDouble(), releases.at(0).at(3).toDouble()),
                 QPointF(-30, 600));

        // Moves over the surface with no button held are reported too, for the editor to ignore.
        moves.clear();
        open_->driver.move({200, 100});
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.at(0).at(0).value<std::int16_t>(), std::int16_t(0));
        // (200, 100) starts cell (18, 19), which stays Empty.
        QCOMPARE(int(cell(18, 19)), int(kEmpty));
    }

    void pressOverAControlNeverReachesTheCanvas_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("brush indicator") << "Label1";
        QTest::newRow("status label") << "Label2";
    }

    void pressOverAControlNeverReachesTheCanvas() {
        QFETCH(QString, control);
        open(LevelFolder::markedLevelFile(1));
        QSignalSpy presses(open_->driver.control<DrawingSurface>("Surface"),
                           &DrawingSurface::mousePressed);
        // Press on the label's centre, then move and release over the canvas at cell (18, 9).
        open_->driver.press(open_->driver.centreOf(control.toUtf8().constData()));
        open_->driver.move({100, 100});
        open_->driver.release({100, 100});
        // The surface saw no press, so the later move and release painted nothing.
        QCOMPARE(presses.size(), 0);
        QVERIFY(!open_->form.editor().penDown());
        QCOMPARE(int(cell(18, 9)), int(kEmpty));
    }

    void selectorClicksChangeTheLevelAtOnce_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("level");
        // With twelve levels, one arrow step goes to level 1 and one page step lands on level 5.
        QTest::newRow("down arrow") << int(QStyle::SC_ScrollBarAddLine) << 1;
        QTest::newRow("track below the thumb") << int(QStyle::SC_ScrollBarAddPage) << 5;
    }

    void selectorClicksChangeTheLevelAtOnce() {
        QFETCH(int, part);
        QFETCH(int, level);
        open(LevelFolder::markedLevelFile(12));
        QSignalSpy changes(open_->driver.control<QScrollBar>("VScroll1"),
                           &QScrollBar::valueChanged);
        open_->driver.click(open_->driver.scrollBarPart(QStyle::SubControl(part)));
        // A click reports once and changes the level at once, and the focus goes to Solid.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(open_->form.editor().currentLevel(), level);
        QCOMPARE(open_->driver.plotted(barOfRowZero(level)), kWhite);
        QCOMPARE(open_->driver.plotted(barOfRowZero(0)), face().rgb());
        QCOMPARE(open_->form.focusWidget()->objectName(), QStringLiteral("Command1"));
    }

    void thumbDragReportsOnceOnRelease() {
        open(LevelFolder::markedLevelFile(12));
        const auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        const QPoint thumb = open_->driver.scrollBarPart(QStyle::SC_ScrollBarSlider);
        // Ten moves of 30 px drag the thumb 300 px down.
        open_->driver.press(thumb);
        for (int step = 1; step <= 10; ++step) {
            open_->driver.move(thumb + QPoint(0, 30 * step));
        }
        // The thumb moved, but the value, and so the level, did not: the drag has reported nothing
        // yet.
        QVERIFY(bar->sliderPosition() > 1);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(open_->form.editor().currentLevel(), 0);
        QCOMPARE(open_->driver.plotted(barOfRowZero(0)), kWhite);
        open_->driver.release(thumb + QPoint(0, 300));
        QCOMPARE(changes.size(), 1);
        // Released at the bottom, the single report brings the last of the 12 levels, index 11.
        QCOMPARE(open_->form.editor().currentLevel(), 11);
        QCOMPARE(open_->driver.plotted(barOfRowZero(11)), kWhite);
        QCOMPARE(open_->driver.plotted(barOfRowZero(0)), face().rgb());
    }

    void startUpRunsOnlyOnTheFirstActivation() {
        open(LevelFolder::markedLevelFile(1));
        open_->driver.press({100, 100});
        open_->driver.release({100, 100});
        // Another window takes the activation and then gives it back, which activates the form a
        // second time.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        open_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&open_->form));
        // Running start-up again would have read the file back over the stroke.
        QCOMPARE(int(cell(18, 9)), int(kSolid));
        QCOMPARE(open_->driver.plotted({100, 100}), kWhite);
    }

    void inputBeforeStartUpReachesNothing() {
        const QByteArray levels = LevelFolder::markedLevelFile(2);
        // Shown::Later leaves the form unshown, so start-up has not run.
        open_ = std::make_unique<OpenForm<>>(levels, Shown::Later);
        // Not yet shown, so not yet active: the levels have not been read.
        auto* const surface = open_->driver.control<DrawingSurface>("Surface");
        // The press goes straight to the surface and the buttons are clicked directly, not through
        // the driver.
        QTest::mousePress(surface, Qt::LeftButton, {}, {100, 100});
        open_->driver.control<QPushButton>("Command4")->click();
        open_->driver.control<QPushButton>("Command2")->click();
        // Nothing was saved, no level was made or read, and no stroke began.
        QCOMPARE(open_->folder.levelFile(), levels);
        QCOMPARE(open_->form.editor().levelCount(), 0);
        QVERIFY(!open_->form.editor().penDown());

        // Opening the form runs start-up, which now reads the two levels.
        QVERIFY(open_->driver.open());
        QCOMPARE(open_->form.editor().levelCount(), 2);
    }

    // A message box that comes up during a drag takes its release; moving on without a button
    // must not go on painting.
    void aMoveWithNoButtonEndsAStrokeThatLostItsRelease() {
        open(LevelFolder::markedLevelFile(1));
        open_->driver.press({100, 100});
        auto* const surface = open_->driver.control<DrawingSurface>("Surface");
        // A move that carries no button, as after a release has been lost to a message box.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 100), QPointF(300, 100), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent straight to the surface, so no pressed-button state comes with it.
        QApplication::sendEvent(surface, &move);
        QVERIFY(!open_->form.editor().penDown());
        LevelStore expected = LevelFolder::markedLevels(1);
        expected.set(0, 18, 9, kSolid);
        // Only the pressed cell is painted; the move to (300, 100) added nothing.
        QCOMPARE(formatLevels(open_->form.editor().store(), 1), formatLevels(expected, 1));
    }

    void theLevelSurvivesBeingHiddenAndShownAgain() {
        open(LevelFolder::markedLevelFile(1));
        open_->driver.press({100, 100});
        open_->driver.release({100, 100});
        // After hiding and opening again, both the stroke and level 0's mark must be drawn again
        // from the store.
        open_->form.hide();
        QVERIFY(open_->driver.open());
        QTRY_COMPARE(open_->driver.shown({100, 100}), kWhite);
        QTRY_COMPARE(open_->driver.shown(barOfRowZero(0)), kWhite);
    }
};

QTEST_MAIN(Form1InputTest)
#include "form1_input_test.moc"
