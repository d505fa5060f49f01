/*
 * Checks the keyboard route to every command and the text that names those keys. Each test gets a
 * fresh OpenForm on three marked levels from init, sends key sequences through
 * FormDriver::pressKeys, and reads the editor, the brush label, the level file or the selector's
 * description and tooltip. stroke() presses, moves and releases in one call, painting from one
 * point to another.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_text.h"
#include "modal_box_watcher.h"
#include "open_form.h"

using namespace qlb;

// The keyboard's ways to every command, and the tooltips that name them.
class Form1KeysTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    const LevelEditor& editor() const { return open_->form.editor(); }

    void stroke(QPoint from, QPoint to) {
        open_->driver.press(from);
        open_->driver.move(to);
        open_->driver.release(to);
    }

  private slots:
    void init() { open_ = std::make_unique<OpenForm<>>(LevelFolder::markedLevelFile(3)); }

    void cleanup() { open_.reset(); }

    void digitsChooseTheBrushOfThatCellValue() {
        // The digits follow the cell values; the order makes each key choose a different brush
        // from the one before it.
        for (const auto& [key, kind, caption] :
             {std::tuple{Qt::Key_2, kExplosive, "Explosive"},
              std::tuple{Qt::Key_3, kStrong, "Strong"}, std::tuple{Qt::Key_0, kEmpty, "Empty"},
              std::tuple{Qt::Key_1, kSolid, "Solid"}}) {
            open_->driver.pressKeys(QKeySequence(key));
            QCOMPARE(int(editor().brushKind()), int(kind));
            QCOMPARE(open_->driver.control<QLabel>("Label1")->text(), QString::fromUtf8(caption));
        }
    }

    void controlPageKeysStepThroughTheLevelsFromAnyControl() {
        const QKeySequence next(Qt::CTRL | Qt::Key_PageDown);
        const QKeySequence previous(Qt::CTRL | Qt::Key_PageUp);
        // Each of the three controls gets the focus in turn. Each pass starts at level 0 because
        // the pass before it ended there.
        for (const char* control : {"VScroll1", "Command7", "Command2"}) {
            open_->driver.control(control)->setFocus();
            open_->driver.pressKeys(next);
            QCOMPARE(editor().currentLevel(), 1);
            open_->driver.pressKeys(next);
            open_->driver.pressKeys(next);  // past the last level: stays there
            QCOMPARE(editor().currentLevel(), 2);
            open_->driver.pressKeys(previous);
            open_->driver.pressKeys(previous);
            QCOMPARE(editor().currentLevel(), 0);
            // Level 0's mark at row 0, column 0 is drawn again.
            QCOMPARE(open_->driver.plotted({12, 10}), qRgb(255, 255, 255));
        }
    }

    void undoAndRedoKeysTakeBackAndRedoAStrokeNewAndDelete() {
        // levelFileOf with a count of 3 writes only the first three levels, so it compares their
        // contents whatever the current level count.
        const QByteArray loaded = LevelFolder::levelFileOf(editor().store(), 3);
        stroke({100, 100}, {300, 100});
        const QByteArray painted = LevelFolder::levelFileOf(editor().store(), 3);
        QVERIFY(painted != loaded);
        // Undo takes New back first and then the stroke; redo replays them in the same order.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(editor().levelCount(), 4);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor().levelCount(), 3);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(LevelFolder::levelFileOf(editor().store(), 3), loaded);
        // Undoing the stroke shows the level it was painted on.
        QCOMPARE(editor().currentLevel(), 0);
        // Ctrl+Shift+Z and Ctrl+Y both redo.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(LevelFolder::levelFileOf(editor().store(), 3), painted);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(editor().levelCount(), 4);

        // Deletes the fourth level, which New made and showed.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QCOMPARE(editor().levelCount(), 3);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor().levelCount(), 4);
        // Undo restores the level at index 3 and shows it.
        QCOMPARE(editor().currentLevel(), 3);
    }

    void controlSSavesWithTheButtonsFailureHandling() {
        // A stroke from a point to itself paints only the cell that starts at (100, 100).
        stroke({100, 100}, {100, 100});
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(open_->folder.levelFile(), LevelFolder::levelFileOf(editor().store(), 3));

        // levels.qdl lies in the current directory; putting a directory in its place makes the
        // next save fail.
        QVERIFY(QFile::remove(QStringLiteral("levels.qdl")));
        QVERIFY(QDir().mkdir(QStringLiteral("levels.qdl")));
        ModalBoxWatcher watcher(&open_->form);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        QCOMPARE(watcher.boxes().front().text,
                 QStringLiteral("Could not save levels.qdl: Is a directory"));
        // Ctrl+S gives the same message as the Save button, and the window stays open.
        QVERIFY(open_->form.isVisible());
    }

    void everyButtonsTooltipNamesItsKey() {
        for (const auto& [button, key] :
             {std::pair{"Command1", "1"}, std::pair{"Command5", "2"}, std::pair{"Command6", "3"},
              std::pair{"Command3", "0"}, std::pair{"Command2", "Ctrl+S"},
              std::pair{"Command4", "Ctrl+N"}, std::pair{"Command7", "Ctrl+Del"}}) {
            const QString tip = open_->driver.control<QPushButton>(button)->toolTip();
            // The key is named in parentheses at the end of the tooltip.
            QVERIFY2(tip.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(key))),
                     qPrintable(tip));
        }
    }

    void theScrollBarSaysWhichLevelOfHowManyIsShown() {
        auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        // Levels are numbered from 1 for the user.
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 1 of 3"));
        QVERIFY2(bar->toolTip().startsWith(QStringLiteral("Level 1 of 3 (Ctrl+PgUp, Ctrl+PgDown)")),
                 qPrintable(bar->toolTip()));
        open_->driver.click(open_->driver.scrollBarPart(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 2 of 3"));
        open_->driver.click("Command4");
        // New shows a fourth level, so both the position and the count change.
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 4 of 4"));
        QVERIFY(bar->toolTip().startsWith(QStringLiteral("Level 4 of 4")));
    }

    void draggingTheThumbShowsTheLevelItWouldLandOn() {
        const QPoint thumb = open_->driver.scrollBarPart(QStyle::SC_ScrollBarSlider);
        open_->driver.press(thumb);
        // 300 px down takes the thumb to the end; the tooltip names that level before any level
        // change happens.
        open_->driver.move(thumb + QPoint(0, 300));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Level 3 of 3"));
        QCOMPARE(editor().currentLevel(), 0);
        open_->driver.release(thumb + QPoint(0, 300));
        // The release lands on the last level, index 2.
        QCOMPARE(editor().currentLevel(), 2);
    }
};

QTEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
