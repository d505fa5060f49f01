/*
 * Tests tool choice, mirror painting and the level transforms by driving the window with keys,
 * buttons and the pointer on an empty two-level file. Each test checks the store of level 0, the
 * canvas or the screen, and how many steps the undo history holds. A drag with a shape tool is
 * only previewed on the canvas until the release, which paints the shape as one undo step. The
 * mirror axis is read from a screen grab, since it is drawn in the window, not in the level.
 */
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_canvas.h"
#include "level_folder.h"
#include "level_transforms.h"
#include "modal_box_watcher.h"
#include "open_form.h"

using namespace qlb;

// The tools, mirror painting and the transforms from the window's buttons and keys.
class Form1ToolsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    const LevelEditor& editor() const { return open_->form.editor(); }
    static QPoint at(int row, int column) { return FormDriver::inCell(row, column); }
    void key(const QKeySequence& keys) { open_->driver.pressKeys(keys); }
    bool checked(const char* button) const {
        return open_->driver.control<QToolButton>(button)->isChecked();
    }
    CellKind cell(int row, int column) const { return editor().store().get(0, row, column); }

    // Opaque white, the colour these tests expect the canvas to show for a painted Solid cell and
    // for a shape being previewed.
    static constexpr QRgb kWhite = 0xffffffff;

  private slots:
    void init() { open_ = std::make_unique<OpenForm<>>(LevelFolder::emptyLevelFile(2)); }
    void cleanup() { open_.reset(); }

    void keysChooseTheToolAndItsButtonShowsIt() {
        QVERIFY(checked("FreehandTool"));
        // Each key picks its tool and checks its button. The tooltip ends with the key in the
        // platform's own text, in brackets, and the button has an accessible name.
        for (const auto& [keys, tool, button] :
             {std::tuple{QKeySequence(Qt::Key_L), Tool::Line, "LineTool"},
              std::tuple{QKeySequence(Qt::Key_R), Tool::Rectangle, "RectangleTool"},
              std::tuple{QKeySequence(Qt::SHIFT | Qt::Key_R), Tool::FilledRectangle,
                         "FilledRectangleTool"},
              std::tuple{QKeySequence(Qt::Key_F), Tool::Fill, "FillTool"},
              std::tuple{QKeySequence(Qt::Key_S), Tool::Select, "SelectTool"},
              std::tuple{QKeySequence(Qt::Key_B), Tool::Freehand, "FreehandTool"}}) {
            key(keys);
            QCOMPARE(editor().tool(), tool);
            QVERIFY(checked(button));
            const auto* const control = open_->driver.control<QToolButton>(button);
            QVERIFY(control->toolTip().endsWith(QStringLiteral("(") +
                                                keys.toString(QKeySequence::NativeText) +
                                                QStringLiteral(")")));
            QVERIFY(!control->accessibleName().isEmpty());
        }
        // A click on the button picks the tool just as its key does.
        open_->driver.click("RectangleTool");
        QCOMPARE(editor().tool(), Tool::Rectangle);
    }

    void aLineIsShownWhileDraggedAndPaintedAtTheRelease() {
        key(QKeySequence(Qt::Key_L));
        open_->driver.press(at(2, 2));
        open_->driver.move(at(2, 6));
        // On the canvas already, and not yet in the level.
        QCOMPARE(open_->driver.plotted(at(2, 4)), kWhite);
        QCOMPARE(cell(2, 4), kEmpty);
        QVERIFY(!editor().canUndo());
        open_->driver.release(at(2, 6));
        for (int column = 2; column <= 6; ++column) {
            // The release paints the whole row segment, columns 2 to 6, as a single undo step.
            QCOMPARE(cell(2, column), kSolid);
        }
        QCOMPARE(editor().history().undoCount(), std::size_t{1});
    }

    void escapeDuringADragLeavesTheLevelAsItWas() {
        key(QKeySequence(Qt::SHIFT | Qt::Key_R));
        open_->driver.press(at(5, 5));
        open_->driver.move(at(9, 9));
        QCOMPARE(open_->driver.plotted(at(7, 7)), kWhite);
        // Escape cancels the drag. The rest of the move and the release then paint nothing and
        // leave nothing to undo.
        key(QKeySequence(Qt::Key_Escape));
        QVERIFY(open_->driver.plotted(at(7, 7)) != kWhite);
        open_->driver.move(at(10, 10));
        open_->driver.release(at(10, 10));
        QCOMPARE(cell(7, 7), kEmpty);
        QVERIFY(!editor().canUndo());
    }

    // The pixels down the mirror axis as the screen shows them.
    QList<QRgb> axisShown() const {
        const QImage shown = open_->form.screen()->grabWindow(open_->form.winId()).toImage();
        QList<QRgb> pixels;
        // Reads one pixel column, the axis's left edge, from its top up to but not including its
        // bottom.
        for (int y = LevelCanvas::kMirrorAxis.top; y < LevelCanvas::kMirrorAxis.bottom; ++y) {
            pixels << shown.pixel(LevelCanvas::kMirrorAxis.left, y);
        }
        return pixels;
    }

    void mirrorPaintingShowsTheAxisAndPaintsBothSides() {
        const QList<QRgb> before = axisShown();
        key(QKeySequence(Qt::Key_M));
        QVERIFY(editor().mirror());
        QVERIFY(checked("MirrorPainting"));
        QTRY_VERIFY(axisShown() != before);
        open_->driver.press(at(4, 3));
        open_->driver.release(at(4, 3));
        QCOMPARE(cell(4, 3), kSolid);
        // A click at column 3 also paints column 27, the column an equal distance from the other
        // edge, since 3 plus 27 equals 30.
        QCOMPARE(cell(4, 27), kSolid);
        key(QKeySequence::Undo);
        // One undo takes away both cells, since the mirrored paint is a single step.
        QCOMPARE(cell(4, 3), kEmpty);
        QCOMPARE(cell(4, 27), kEmpty);
        key(QKeySequence(Qt::Key_M));
        QVERIFY(!checked("MirrorPainting"));
        QTRY_COMPARE(axisShown(), before);
    }

    void flipsAndShiftsFromTheirKeysAndButtons() {
        open_->driver.press(at(0, 0));
        open_->driver.release(at(0, 0));
        key(QKeySequence(Qt::Key_X));
        // The level spans columns 0 to 30 and rows 0 to 39, so a flip takes column 0 to column 30
        // and row 0 to row 39.
        QCOMPARE(cell(0, 30), kSolid);
        key(QKeySequence(Qt::Key_Y));
        QCOMPARE(cell(39, 30), kSolid);
        key(QKeySequence(Qt::ALT | Qt::Key_Right));  // wraps round to column 0
        QCOMPARE(cell(39, 0), kSolid);
        key(QKeySequence(Qt::ALT | Qt::Key_Down));
        QCOMPARE(cell(0, 0), kSolid);
        // The buttons shift with wrapping as the keys do: column 0 goes to 30 and row 0 to 39.
        open_->driver.click("ShiftLeft");
        QCOMPARE(cell(0, 30), kSolid);
        open_->driver.click("ShiftUp");
        QCOMPARE(cell(39, 30), kSolid);
        // The canvas shows the level as it now is.
        QCOMPARE(open_->driver.plotted(at(39, 30)), kWhite);
        QVERIFY(open_->driver.plotted(at(0, 0)) != kWhite);
        key(QKeySequence::Undo);
        QCOMPARE(cell(0, 30), kSolid);
        // Seven steps (the paint, two flips and four shifts) less the one just undone.
        QCOMPARE(editor().history().undoCount(), std::size_t{6});
    }

    void fillFromTheCanvasKeyboard() {
        key(QKeySequence(Qt::Key_F));
        // With the Fill tool, Space fills from the canvas's keyboard cursor. On the empty level
        // the fill reaches cells as far apart as (20, 20) and (39, 30), all in one undo step.
        key(QKeySequence(Qt::Key_F6));
        QTest::keyClick(open_->form.windowHandle(), Qt::Key_Space);
        QCOMPARE(cell(20, 20), kSolid);
        QCOMPARE(cell(39, 30), kSolid);
        QCOMPARE(editor().history().undoCount(), std::size_t{1});
    }
};

// Each test file builds its own program with its own application object.
QTEST_MAIN(Form1ToolsTest)
#include "form1_tools_test.moc"
