/*
 * Drives the level canvas from the keyboard. Each test opens Form1 on an empty two-level file and
 * gives the canvas the focus with F6. It then moves a cell cursor, paints with Space or with Shift
 * and the arrows, undoes with Ctrl+Z and changes level with Ctrl+PgDown. The checks read the
 * store, the plotted and shown images, and the canvas's accessible description. A Shift stroke
 * must be one edit, and the pointer must take no part in it.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <memory>

#include "colour_conversion.h"
#include "drawing_surface.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_text.h"
#include "modal_box_watcher.h"
#include "open_form.h"
#include "window_colours.h"

using namespace qlb;

namespace {

constexpr QRgb kCyan = 0xff00ffff;

}  // namespace

// Painting a level from the keyboard: a cell cursor on the canvas.
class Form1CanvasKeyboardTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    // QTest sends key events to the window's handle, which then delivers them to the focused
    // widget.
    QWindow* window() const { return open_->form.windowHandle(); }
    CellKind cell(int row, int column) const {
        return open_->form.editor().store().get(open_->form.editor().currentLevel(), row, column);
    }
    QString description() const {
        return open_->driver.control("Surface")->accessibleDescription();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window(), key, modifiers);
    }
    // A key pressed and let go while Shift stays down, as a hand does it; QTest's own clicks
    // with a modifier press and release the modifier around every key.
    static void withShiftHeld(Qt::Key key) {
        // The events go straight to the focused widget, which init has made the canvas.
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

  private slots:
    void init() {
        open_ = std::make_unique<OpenForm<>>(LevelFolder::emptyLevelFile(2));
        // Every test relies on F6 putting the focus on the canvas, so init checks that before any
        // test runs.
        key(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), open_->driver.control("Surface"));
    }

    void cleanup() { open_.reset(); }

    void theOutlineShowsOnlyWhileTheCanvasHasTheFocusAndLeavesTheLevelImageAlone() {
        const QRgb text = toRgb(WindowColours::kWindowText);
        const QRgb face = toRgb(WindowColours::kButtonFace);
        // Cell (0, 0)'s outline runs through the gaps around its bar: x 8 and 18, y 8 and 13.
        for (const QPoint onOutline :
             {QPoint(8, 10), QPoint(18, 10), QPoint(12, 8), QPoint(12, 13)}) {
            // The outline must appear in the window text colour on screen while the plotted level
            // image keeps the button face there; QTRY_COMPARE retries until the repaint arrives.
            QTRY_COMPARE(open_->driver.shown(onOutline), text);
            QCOMPARE(open_->driver.plotted(onOutline), face);
        }
        QTRY_COMPARE(open_->driver.shown({12, 10}), face);  // the bar inside stays as it is
        // Moving the focus to a button must take the outline away.
        open_->driver.control("Command1")->setFocus();
        QTRY_COMPARE(open_->driver.shown({8, 10}), face);
    }

    void arrowsHomeAndEndMoveTheCursorWithinTheGridAndItsDescriptionFollows() {
        // From row 1, column 1, Right and then two Downs lead to row 3, column 2.
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QVERIFY2(description().endsWith(QStringLiteral("row 3, column 2: Empty")),
                 qPrintable(description()));
        // End goes to column 31, and the Right after it must not leave the grid.
        key(Qt::Key_End);
        key(Qt::Key_Right);
        QVERIFY(description().endsWith(QStringLiteral("row 3, column 31: Empty")));
        // Home goes back to column 1; the extra Left and the third Up check that the cursor stops
        // at the first column and row.
        key(Qt::Key_Home);
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QVERIFY(description().endsWith(QStringLiteral("row 1, column 1: Empty")));
    }

    void spacePaintsTheCursorsCellAsAMousePressThereAndIsOneEdit() {
        // Key 3 picks the brush that the expected cell shows as Strong.
        key(Qt::Key_3);
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        QCOMPARE(int(cell(1, 1)), int(kStrong));
        // Pixel (22, 15) lies in the bar of cell (1, 1), since columns are 10 pixels apart and
        // rows 5 pixels apart.
        QCOMPARE(open_->driver.plotted({22, 15}), kCyan);
        QVERIFY(description().endsWith(QStringLiteral("row 2, column 2: Strong")));
        QCOMPARE(QApplication::focusWidget(), open_->driver.control("Surface"));
        // One undo clears the cell, so the Space paint was a single edit.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(cell(1, 1)), int(kEmpty));
    }

    void shiftWithArrowsPaintsAStrokeThatOneUndoTakesBack() {
        // Shift goes down once and stays down; the cursor's starting cell is painted too, with the
        // Solid brush the window starts with.
        QTest::keyPress(window(), Qt::Key_Shift);
        withShiftHeld(Qt::Key_Right);
        withShiftHeld(Qt::Key_Right);
        withShiftHeld(Qt::Key_Down);
        QTest::keyRelease(window(), Qt::Key_Shift);
        key(Qt::Key_Right);  // without Shift: moves only
        LevelStore expected;
        // The path is (0,0), then Right to (0,1), Right to (0,2), and Down to (1,2).
        for (const auto& [row, column] :
             {std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            expected.set(0, row, column, kSolid);
        }
        QCOMPARE(formatLevels(open_->form.editor().store(), 2), formatLevels(expected, 2));
        // One undo empties the whole store, so the stroke was a single edit.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(formatLevels(open_->form.editor().store(), 2), formatLevels(LevelStore(), 2));
    }

    void thePointerTakesNoPartInAKeyboardStroke() {
        QTest::keyPress(window(), Qt::Key_Shift);
        withShiftHeld(Qt::Key_Right);
        // Pointer moves over the window while Shift is held must paint no cell.
        QTest::mouseMove(window(), {300, 150});
        QTest::mouseMove(window(), {100, 180});
        withShiftHeld(Qt::Key_Space);
        withShiftHeld(Qt::Key_Right);
        QTest::keyRelease(window(), Qt::Key_Shift);
        LevelStore expected;
        // Start (0,0), Right to (0,1), Space on (0,1) again, then Right to (0,2): three cells in
        // total.
        for (const int column : {0, 1, 2}) {
            expected.set(0, 0, column, kSolid);
        }
        QCOMPARE(formatLevels(open_->form.editor().store(), 2), formatLevels(expected, 2));
        key(Qt::Key_Z, Qt::ControlModifier);  // Space within the stroke kept it one edit
        QCOMPARE(formatLevels(open_->form.editor().store(), 2), formatLevels(LevelStore(), 2));
    }

    // A key that shows another level leaves the keyboard on the canvas, so a stroke made with
    // Shift goes on, on the level shown; undo ends the stroke itself, and redraws the cells it
    // took back on the level shown.
    void aLevelChangeOrUndoDuringAKeyboardStrokeKeepsTheCanvasKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<bool>("strokeGoesOn");
        QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << 1 << true << true;
        // Ctrl+Z ends the stroke on level 0 and takes back both painted cells; Ctrl+PgDown keeps
        // the pen down on level 1.
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << 0 << false << false;
    }
    void aLevelChangeOrUndoDuringAKeyboardStrokeKeepsTheCanvasKeyboard() {
        QFETCH(int, key);
        QFETCH(int, level);
        QFETCH(bool, painted);
        QFETCH(bool, strokeGoesOn);
        // The watcher's list must stay empty, so neither key may bring up a dialog.
        const ModalBoxWatcher boxes(&open_->form);
        QTest::keyPress(window(), Qt::Key_Shift);
        withShiftHeld(Qt::Key_Right);
        // Shift stays down: Ctrl comes and goes around the key.
        QTest::keyClick(window(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(open_->form.editor().currentLevel(), level);
        QCOMPARE(QApplication::focusWidget(), open_->driver.control("Surface"));
        QCOMPARE(open_->form.editor().penDown(), strokeGoesOn);
        QVERIFY(open_->form.isVisible());
        QCOMPARE(boxes.boxes().size(), std::size_t{0});
        LevelStore expected;
        // (0,0) and (0,1) were painted on level 0 before the level changed.
        if (painted) {
            expected.set(0, 0, 0, kSolid);
            expected.set(0, 0, 1, kSolid);
        }
        QCOMPARE(formatLevels(open_->form.editor().store(), 2), formatLevels(expected, 2));
        // Releasing Shift must end the stroke in both cases.
        QTest::keyRelease(window(), Qt::Key_Shift);
        QVERIFY(!open_->form.editor().penDown());
    }

    void controlPageKeysChangeTheLevelFromTheCanvasToo() {
        // Ctrl+PgDown must work even while the canvas, not the scroll bar, has the focus.
        key(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(open_->form.editor().currentLevel(), 1);
    }
};

QTEST_MAIN(Form1CanvasKeyboardTest)
#include "form1_canvas_keyboard_test.moc"
