/*
 * Tests the Select tool and floating blocks by driving a real window with keys and the pointer, on
 * a level set up in init. Each test checks the result two ways: the cells in the editor's store,
 * and the pixels either plotted on the canvas or grabbed from the screen. A fresh window is opened
 * before each test and closed after it, so no selection, clipboard-driven block or undo history
 * carries over. Screen checks use QTRY because the window repaints after the event that caused the
 * change.
 */
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "block_text.h"
#include "colour_conversion.h"
#include "form1.h"
#include "form_driver.h"
#include "kind_colours.h"
#include "level_canvas.h"
#include "level_folder.h"
#include "open_form.h"
#include "window_colours.h"

using namespace qlb;

// Selections from the window's keys and pointer, and their outline on screen.
class Form1SelectionTest : public QObject {
    Q_OBJECT

  private:
    // Recreated by init and reset by cleanup, so each test starts with the same level and an empty
    // undo history.
    std::unique_ptr<OpenForm<>> open_;

    const LevelEditor& editor() const { return open_->form.editor(); }
    FormDriver& driver() { return open_->driver; }
    static QPoint at(int row, int column) { return FormDriver::inCell(row, column); }
    void key(const QKeySequence& keys) { driver().pressKeys(keys); }
    // Press, move and release, in that order, make one complete drag; a drag to the same point
    // acts as a click on that cell.
    void drag(QPoint from, QPoint to) {
        driver().press(from);
        driver().move(to);
        driver().release(to);
    }
    // Level 0 is the only level these tests edit.
    CellKind cell(int row, int column) const { return editor().store().get(0, row, column); }
    // A point on the left edge of the outline round the cells, halfway down.
    static QPoint outlineLeftEdge(CellRect cells) {
        const LevelCanvas::PixelRect outline = LevelCanvas::blockOutline(cells);
        return {outline.left, (outline.top + outline.bottom) / 2};
    }

    // Whether the screen shows the outline's left edge as dashes, broken by pixels of another
    // colour.
    bool outlineDashesShown(CellRect cells) const {
        // Grabs what the screen shows, not the canvas image, because the outline is checked as it
        // appears on screen.
        const QImage shown = open_->form.screen()->grabWindow(open_->form.winId()).toImage();
        const LevelCanvas::PixelRect outline = LevelCanvas::blockOutline(cells);
        int dashed = 0;
        // Counts the selection-coloured pixels from the outline's top up to, but not including,
        // its bottom. If 12 of 40 pixels match, the edge counts as dashed; 0 or all 40 does not.
        for (int y = outline.top; y < outline.bottom; ++y) {
            dashed += shown.pixel(outline.left, y) == toRgb(WindowColours::kSelection) ? 1 : 0;
        }
        return dashed > 0 && dashed < outline.bottom - outline.top;
    }

  private slots:
    // Level 1: Solid in rows 4 to 6, columns 2 to 4, but Explosive at row 5, column 3.
    void init() {
        // A 3 by 3 Solid block with an Explosive centre, so flips, shifts and copies move a cell
        // that can be told apart from the rest.
        LevelStore store;
        for (int row = 4; row <= 6; ++row) {
            for (int column = 2; column <= 4; ++column) {
                store.set(0, row, column, kSolid);
            }
        }
        store.set(0, 5, 3, kExplosive);
        // The store is written as a level file holding two levels before the window opens on it.
        open_ = std::make_unique<OpenForm<>>(LevelFolder::levelFileOf(store, 2));
    }
    void cleanup() { open_.reset(); }

    void aDragWithSelectShowsTheOutlineInAColourOfItsOwnAndEscapeTakesItAway() {
        key(QKeySequence(Qt::Key_S));
        QCOMPARE(editor().tool(), Tool::Select);
        QVERIFY(driver().control<QToolButton>("SelectTool")->isChecked());
        // The outline of rows 4 to 6 and columns 2 to 4, which is the block the drag below covers.
        const QPoint edge = outlineLeftEdge({4, 2, 3, 3});
        // Taken before the drag so that, after Escape, the test can tell the outline has gone.
        const QRgb before = driver().shown(edge);
        drag(at(4, 2), at(6, 4));
        const QRgb outline = toRgb(WindowColours::kSelection);
        QTRY_COMPARE(driver().shown(edge), outline);
        // The selection colour must differ from every cell kind and from the window's face and
        // text, or the outline could not be told apart from what it is drawn over.
        for (const Colour kind :
             {KindColours::kSolidColour, KindColours::kExplosiveColour, KindColours::kStrongColour,
              WindowColours::kButtonFace, WindowColours::kWindowText}) {
            QVERIFY(toRgb(kind) != outline);
        }
        // The level is as it was: the outline is drawn over it.
        QCOMPARE(driver().plotted(edge), before);
        // Selecting changes no cell, so it leaves nothing to undo.
        QVERIFY(!editor().canUndo());

        const QString description = driver().control("Surface")->accessibleDescription();
        // The description numbers rows and columns from 1, so rows 4 to 6 read as 5–7 and columns
        // 2 to 4 as 3–5.
        QVERIFY2(description.endsWith(QStringLiteral("; rows 5\u20137, columns 3\u20135 selected")),
                 qPrintable(description));
        key(QKeySequence(Qt::Key_Escape));
        QTRY_COMPARE(driver().shown(edge), before);
    }

    void theSelectionsKeysActOnTheSelectedCells() {
        key(QKeySequence(Qt::Key_S));
        // Selects rows 4 to 5, columns 2 to 4.
        drag(at(4, 2), at(5, 4));
        key(QKeySequence::Copy);
        // The copy is one text line per row, ending in CRLF. Solid cells appear as 1 and the
        // Explosive cell as 2, so row 5 reads 1 2 1.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1 1 1\r\n1 2 1\r\n"));
        // Y flips only the selected rows, so the Explosive cell moves from row 5 to row 4.
        key(QKeySequence(Qt::Key_Y));
        QCOMPARE(cell(4, 3), kExplosive);
        QCOMPARE(cell(6, 3), kSolid);  // below the selection: untouched
        // The block moves one column right, to columns 3 to 5, and leaves column 2 of its rows
        // empty, which the canvas shows in the button face colour.
        key(QKeySequence(Qt::ALT | Qt::Key_Right));
        QCOMPARE(cell(4, 4), kExplosive);
        QCOMPARE(cell(4, 2), kEmpty);
        QCOMPARE(driver().plotted(at(4, 2)), toRgb(WindowColours::kButtonFace));
        key(QKeySequence(Qt::Key_Delete));
        QCOMPARE(cell(4, 4), kEmpty);
        // Undo brings back the deleted cells, and the Delete step leaves the undo count.
        key(QKeySequence::Undo);
        QCOMPARE(cell(4, 4), kExplosive);
        key(QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(cell(4, 4), kEmpty);
        // The cut takes columns 3 to 5 of rows 4 and 5 after the flip, so the Explosive cell is
        // now in the first line. Three steps remain: the flip, the shift and the cut.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1 2 1\r\n1 1 1\r\n"));
        QCOMPARE(editor().history().undoCount(), std::size_t{3});

        key(QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(editor().selection().selected(), CellRect::wholeLevel());
        // With the whole level selected, X flips it left to right: the untouched Solid at row 6,
        // column 2 ends at column 28, one more undo step.
        key(QKeySequence(Qt::Key_X));
        QCOMPARE(cell(6, 28), kSolid);
        QCOMPARE(editor().history().undoCount(), std::size_t{4});
    }

    // Pressed with Ctrl held, a drag from inside the selection copies its cells.
    void aDragWithCtrlCopiesTheSelectedCells() {
        key(QKeySequence(Qt::Key_S));
        // A click on the Explosive cell selects that one cell.
        drag(at(5, 3), at(5, 3));
        // Ctrl must be held at the press itself, not only during the move, for the drag to copy.
        QTest::mousePress(open_->form.windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                          at(5, 3));
        driver().move(at(10, 10));
        driver().release(at(10, 10));
        QCOMPARE(cell(5, 3), kExplosive);
        QCOMPARE(cell(10, 10), kExplosive);
        // The copy is a single undo step, and the source cell keeps its kind.
        QCOMPARE(editor().history().undoCount(), std::size_t{1});
    }

    // The pointer gone from the canvas to a control over the window's surface: a block from
    // elsewhere floats at the level's top-left, not at the last cell the pointer was over.
    void aBlockPastedWithThePointerOnAControlFloatsAtTheTopLeft() {
        // The clipboard holds one cell, of the kind that the next test shows as Strong.
        QGuiApplication::clipboard()->setText(QStringLiteral("3\r\n"));
        // Moving over the canvas first gives it a last cell, so the test proves that this cell is
        // not used once the pointer is over Command1.
        driver().move(at(20, 10));
        driver().move(driver().centreOf("Command1"));
        key(QKeySequence::Paste);
        const FloatingBlock* const floating = editor().selection().floating();
        QVERIFY(floating != nullptr);
        QCOMPARE(floating->rect(), (CellRect{0, 0, 1, 1}));
    }

    void aPastedBlockFloatsFollowsADragAndEnterPlacesIt() {
        QGuiApplication::clipboard()->setText(QStringLiteral("3 3\r\n3 3\r\n"));
        driver().move(at(20, 10));
        // Pasting with the pointer over cell row 20, column 10 floats the block there and switches
        // to the Select tool.
        key(QKeySequence::Paste);
        QCOMPARE(editor().tool(), Tool::Select);
        const QRgb strong = toRgb(KindColours::kStrongColour);
        QCOMPARE(driver().plotted(at(21, 11)), strong);
        // The floating block is only plotted. The store stays empty until the block is placed.
        QCOMPARE(cell(21, 11), kEmpty);
        // Rows 20 to 21 and columns 10 to 11, outlined in dashes while the block floats.
        QTRY_VERIFY(outlineDashesShown({20, 10, 2, 2}));

        // The press is inside the block, and the move is 10 rows and 10 columns, so the block's
        // top-left goes from (20, 10) to (30, 20).
        driver().press(at(21, 11));
        driver().move(at(31, 21));
        // Shown at the pointer while dragged, and gone from where it was.
        QCOMPARE(driver().plotted(at(30, 20)), strong);
        QVERIFY(driver().plotted(at(20, 10)) != strong);
        QTRY_COMPARE(driver().shown(at(30, 20)), strong);
        driver().release(at(31, 21));
        // Moving a floating block edits nothing, so there is still nothing to undo.
        QVERIFY(!editor().canUndo());
        key(QKeySequence(Qt::Key_Return));
        QCOMPARE(cell(30, 20), kStrong);
        QCOMPARE(cell(31, 21), kStrong);
        // Placing with Return writes the block only where it now is, as one undo step, and leaves
        // the placed block selected.
        QCOMPARE(cell(21, 11), kEmpty);
        QCOMPARE(editor().history().undoCount(), std::size_t{1});
        QCOMPARE(editor().selection().selected(), (CellRect{30, 20, 2, 2}));
    }
};

QTEST_MAIN(Form1SelectionTest)
#include "form1_selection_test.moc"
