/*
 * Drives the level panel through mouse, keyboard and clipboard, and checks the strip of level
 * pictures, the current level and the undo history. Each slot opens a file whose level n has its
 * one Solid cell at row 0, column n. The order helper reads those marks back, so a list such as
 * {0, 1, 1, 2} shows which levels were moved, copied or inserted. Pictures are checked by grabbing
 * a thumbnail and reading one pixel per cell, and text is checked through tooltips, accessible
 * names and message boxes caught by a watcher.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "colour_conversion.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_set.h"
#include "level_strip.h"
#include "level_text.h"
#include "level_thumbnail.h"
#include "modal_box_watcher.h"
#include "open_form.h"
#include "window_colours.h"

using namespace qlb;

// The strip of every level and the level operations beside the canvas, used as a user does.
class Form1LevelPanelTest : public QObject {
    Q_OBJECT

  private:
    // The open window; start replaces it, and cleanup destroys it.
    std::unique_ptr<OpenForm<>> open_;

    const LevelEditor& editor() const { return open_->form.editor(); }
    // The strip is looked up by name every time, so it is always the strip of the window currently
    // open.
    LevelStrip& strip() const { return *open_->driver.control<LevelStrip>("LevelStrip"); }
    const LevelThumbnail& thumbnail(int level) const { return strip().thumbnail(level); }
    // Gives a picture's centre in form coordinates, which is where the driver's clicks and drags
    // aim.
    QPoint centreOf(int level) const {
        const LevelThumbnail& picture = thumbnail(level);
        return picture.mapTo(&open_->form, picture.rect().center());
    }
    // The picture's pixel for a cell, as the thumbnail paints it.
    QRgb pictureCell(int level, int row, int column) const {
        // Grabbing renders the thumbnail as it would paint itself. The cast is needed because grab
        // is not a const member.
        const QImage painted = const_cast<LevelThumbnail&>(thumbnail(level)).grab().toImage();
        // Reads one pixel per cell: the cell's top-left corner, moved in by the border. For
        // example, row 0, column 5 is the pixel at (kBorder + 5 * kCellSize, kBorder).
        const int size = LevelThumbnail::kCellSize;
        return painted.pixel(LevelThumbnail::kBorder + column * size,
                             LevelThumbnail::kBorder + row * size);
    }
    // The levels in use by the column of their one Solid cell in row 0, as marked levels have.
    QList<int> order() const {
        // For each level, gives the rightmost column whose row-0 cell is Solid, or -1 if there is
        // none, which is what an inserted empty level gives. The loop overwrites mark on every
        // match, so the last match wins.
        QList<int> marks;
        for (int level = 0; level < editor().levelCount(); ++level) {
            int mark = -1;
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                mark = editor().store().get(level, 0, column) == kSolid ? column : mark;
            }
            marks << mark;
        }
        return marks;
    }
    void start(int count) {
        // The old window is destroyed before the new one is built, so two windows never exist at
        // once.
        open_.reset();
        open_ = std::make_unique<OpenForm<>>(
            LevelFolder::markedLevelFile(static_cast<std::int16_t>(count)));
    }

    // Solid cells are painted pure white, and empty cells in the button-face colour.
    static constexpr QRgb kSolidPixel = 0xffffffff;
    static QRgb emptyPixel() { return toQColor(WindowColours::kButtonFace).rgb(); }

  private slots:
    // Three marked levels unless a slot calls start again with another count.
    void init() { start(3); }
    void cleanup() { open_.reset(); }

    void theStripShowsEveryLevelInUseNumberedDescribedAndTheShownOneMarked() {
        // The strip has a picture for every possible level, but only those in use are visible.
        for (int level = 0; level < LevelSet::kMaxCount; ++level) {
            QCOMPARE(thumbnail(level).isVisible(), level < 3);
        }
        for (int level = 0; level < 3; ++level) {
            // Level n's mark sits in column n, and the next column must be empty.
            QCOMPARE(pictureCell(level, 0, level), kSolidPixel);
            QCOMPARE(pictureCell(level, 0, level + 1), emptyPixel());
            const QString description =
                QStringLiteral("Level %1: 1 Solid, 0 Explosive, 0 Strong").arg(level + 1);
            // QTRY_COMPARE is used because the tooltip may not be set at once. The accessible name
            // is only checked after it matches.
            QTRY_COMPARE(thumbnail(level).toolTip(), description);
            QCOMPARE(thumbnail(level).accessibleName(), description);
            QCOMPARE(thumbnail(level).isShown(), level == 0);
        }
        // Every picture of twenty levels at once, inside the window.
        start(20);
        const QRect window = open_->form.rect();
        for (int level = 0; level < 20; ++level) {
            QVERIFY(thumbnail(level).isVisible());
            QVERIFY(window.contains(QRect(thumbnail(level).mapTo(&open_->form, QPoint(0, 0)),
                                          thumbnail(level).size())));
        }
    }

    void aClickOnAPictureShowsItsLevelThroughTheSelector() {
        open_->driver.click(centreOf(2));
        // The scroll bar is 1-based, so picture index 2 shows as value 3.
        QCOMPARE(open_->driver.control<QScrollBar>("VScroll1")->value(), 3);
        QCOMPARE(editor().currentLevel(), 2);
        QVERIFY(thumbnail(2).isShown());
        QVERIFY(!thumbnail(0).isShown());
        // The canvas shows level 3: its Solid cell in column 2 of row 0.
        QCOMPARE(open_->driver.plotted(QPoint(32, 10)), kSolidPixel);
        // The click gave the strip the keyboard, and it keeps it: its keys choose on from there.
        QCOMPARE(QApplication::focusWidget(), &strip());
    }

    void aStrokeRepaintsTheStripCellByCellAsItGoes() {
        // With Solid as the tool, this paints row 0, column 5 of the first level, and the picture
        // must already show it before the button is released.
        open_->driver.press(QPoint(62, 11));  // row 0, column 5
        QCOMPARE(pictureCell(0, 0, 5), kSolidPixel);
        // On screen too, while the stroke goes on.
        const QPoint onScreen = thumbnail(0).mapTo(
            &open_->form, QPoint(LevelThumbnail::kBorder + 5 * LevelThumbnail::kCellSize,
                                 LevelThumbnail::kBorder));
        QTRY_COMPARE(open_->driver.shown(onScreen), kSolidPixel);
        // Dragging down to row 2 also paints row 1, but row 3 stays empty. The tooltip's count
        // becomes 4: the original mark plus three painted cells.
        open_->driver.move(QPoint(62, 21));  // row 2, through row 1
        QCOMPARE(pictureCell(0, 1, 5), kSolidPixel);
        QCOMPARE(pictureCell(0, 2, 5), kSolidPixel);
        QCOMPARE(pictureCell(0, 3, 5), emptyPixel());
        open_->driver.release(QPoint(62, 21));
        QTRY_COMPARE(thumbnail(0).toolTip(),
                     QStringLiteral("Level 1: 4 Solid, 0 Explosive, 0 Strong"));
        // One Undo takes back the whole stroke, so the count goes back to 1.
        open_->driver.pressKeys(QKeySequence::Undo);
        QCOMPARE(pictureCell(0, 0, 5), emptyPixel());
        QTRY_COMPARE(thumbnail(0).toolTip(),
                     QStringLiteral("Level 1: 1 Solid, 0 Explosive, 0 Strong"));
    }

    // Hidden, the strip draws nothing; what changed meanwhile shows once it is painted again.
    void changesWhileThePanelIsHiddenShowOnceItIsShown() {
        // The panel is hidden before the edits, so the strip must catch up when it is shown again.
        QWidget& panel = *open_->driver.control("LevelPanel");
        panel.hide();
        open_->driver.press(QPoint(62, 11));  // row 0, column 5 of the first level
        open_->driver.release(QPoint(62, 11));
        // Called directly because the panel's key shortcuts are hidden along with it.
        open_->form.editor().duplicateLevel();  // the panel's keys are its own, hidden with it
        panel.show();
        // The duplicate makes four levels, so the fourth picture appears.
        QVERIFY(thumbnail(3).isVisible());
        for (const int level : {0, 1}) {
            QCOMPARE(pictureCell(level, 0, 5), kSolidPixel);
            QTRY_COMPARE(thumbnail(level).toolTip(),
                         QStringLiteral("Level %1: 2 Solid, 0 Explosive, 0 Strong").arg(level + 1));
        }
        // Level 0's copy is at index 1, which pushes the old level 1 (mark in column 1) to index
        // 2.
        QCOMPARE(pictureCell(2, 0, 5), emptyPixel());
        QCOMPARE(pictureCell(2, 0, 1), kSolidPixel);  // the old second level, one place on
    }

    void withTheFocusTheStripsKeysChooseLevelAfterLevelAndSayWhichIsShown() {
        // Nine levels, so the accessible description counts out of 9.
        start(9);
        QCOMPARE(strip().accessibleName(), QStringLiteral("Levels"));
        QCOMPARE(open_->driver.control("LevelPanel")->accessibleName(),
                 QStringLiteral("Level set"));
        strip().setFocus();
        // Each pair is a key and the level index that must be shown after it. Left at level 0
        // stays at 0, End goes to the last level (8), and Home goes back to 0. The focus must stay
        // on the strip the whole time.
        for (const auto& [key, level] :
             {std::pair{Qt::Key_Right, 1}, std::pair{Qt::Key_Right, 2}, std::pair{Qt::Key_Down, 8},
              std::pair{Qt::Key_Up, 1}, std::pair{Qt::Key_Up, 0}, std::pair{Qt::Key_End, 8},
              std::pair{Qt::Key_Home, 0}, std::pair{Qt::Key_Left, 0}}) {
            QTest::keyClick(open_->form.windowHandle(), key);
            QCOMPARE(editor().currentLevel(), level);
            QCOMPARE(QApplication::focusWidget(), &strip());
            QCOMPARE(strip().accessibleDescription(),
                     QStringLiteral("Level %1 of 9 shown").arg(level + 1));
        }
    }

    void keysDuplicateMoveCopyAndPasteLevelsAndUndoTakesEachBack() {
        open_->driver.click(centreOf(1));
        // Ctrl+D duplicates the shown level 1. The copy goes in after it and becomes the shown
        // level at index 2.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(order(), (QList<int>{0, 1, 1, 2}));
        QCOMPARE(editor().currentLevel(), 2);
        QVERIFY(thumbnail(3).isVisible());
        QCOMPARE(pictureCell(3, 0, 2), kSolidPixel);  // the old level 3, one place on

        // Ctrl+Shift+PageDown moves the shown level one place down, and the shown index moves with
        // it to 3. Two PageUps then bring it back to index 1.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown));
        QCOMPARE(order(), (QList<int>{0, 1, 2, 1}));
        QCOMPARE(editor().currentLevel(), 3);
        QCOMPARE(pictureCell(2, 0, 2), kSolidPixel);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp));
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp));
        QCOMPARE(order(), (QList<int>{0, 1, 1, 2}));

        // Ctrl+Shift+N puts an empty level (-1) after the shown one.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
        QCOMPARE(order(), (QList<int>{0, 1, -1, 1, 2}));

        open_->driver.click(centreOf(4));
        // Copies level 4 (mark in column 2). The clipboard must hold exactly formatLevel's text,
        // which has 1240 CRLF line ends.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_C));
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.toStdString(), formatLevel(editor().document().levels().level(4)));
        QCOMPARE(copied.count(QStringLiteral("\r\n")), 1240);
        open_->driver.click(centreOf(0));
        // Ctrl+V replaces the shown level 0 with the copy, so its mark becomes 2.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(order(), (QList<int>{2, 1, -1, 1, 2}));
        // Ctrl+Shift+V inserts the copy after the shown level, and the new level (index 1) becomes
        // the shown one.
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QCOMPARE(order(), (QList<int>{2, 2, 1, -1, 1, 2}));
        QCOMPARE(editor().currentLevel(), 1);

        // Three Undos take back paste as new, paste and insert, in reverse order. The move and the
        // duplicate stay, so four pictures remain.
        for (const QList<int>& before :
             {QList<int>{2, 1, -1, 1, 2}, QList<int>{0, 1, -1, 1, 2}, QList<int>{0, 1, 1, 2}}) {
            open_->driver.pressKeys(QKeySequence::Undo);
            QCOMPARE(order(), before);
        }
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(thumbnail(level).isVisible(), true);
        }
        QVERIFY(!thumbnail(4).isVisible());
    }

    void aPasteOfTextThatIsNoLevelSaysWhyAndChangesNothing() {
        // The third line is not a number. The paste must raise exactly one message naming that
        // line, change nothing, and leave nothing to undo.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\nthree\r\n"));
        const ModalBoxWatcher watcher(&open_->form);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        QCOMPARE(watcher.boxes().front().text,
                 QStringLiteral("Could not paste a block of cells. The clipboard's text, line 3: "
                                "\"three\" is not a whole number"));
        QCOMPARE(order(), (QList<int>{0, 1, 2}));
        QVERIFY(!editor().canUndo());
    }

    // Megabytes of a log on the clipboard are refused by their size, before they are decoded.
    void aPasteOfTextLargerThanAnyLevelIsRefusedAndChangesNothing() {
        // A valid empty level followed by 2 MiB of newlines is over the 1 MiB limit, even though
        // it starts with a real level.
        const QString level = QString::fromStdString(formatLevel(Level()));
        QGuiApplication::clipboard()->setText(level + QString(2 * 1024 * 1024, u'\n'));
        const ModalBoxWatcher watcher(&open_->form);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_V));
        // The paste-as-new button is refused with the same message as the Ctrl+V key.
        open_->driver.click("PasteLevelAsNew");
        QCOMPARE(watcher.boxes().size(), std::size_t(2));
        for (const ModalBoxWatcher::Box& box : watcher.boxes()) {
            QCOMPARE(box.text, QStringLiteral("Could not paste: the clipboard's text is "
                                              "larger than 1 MiB, far longer than a level's, and "
                                              "was left unread."));
        }
        QCOMPARE(order(), (QList<int>{0, 1, 2}));
        QVERIFY(!editor().canUndo());
    }

    void aLevelIsRefusedBeyondTwentyByItsKey() {
        // With 20 levels, a duplicate would make 21, so one message box refuses it and the count
        // stays 20.
        start(20);
        const ModalBoxWatcher watcher(&open_->form);
        open_->driver.pressKeys(QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        QCOMPARE(watcher.boxes().front().text, QStringLiteral("Can't have more than 20 levels!"));
        QCOMPARE(editor().levelCount(), 20);
    }

    void aDragTakesALevelToAnotherPlaceAsOneEdit() {
        open_->driver.press(centreOf(0));
        // Moves from picture 0 to picture 2 in four equal steps, so the drag starts and passes
        // over the picture in between.
        for (int step = 1; step <= 4; ++step) {
            open_->driver.move(centreOf(0) + (centreOf(2) - centreOf(0)) * step / 4);
        }
        // The picture it would land on is marked while the drag goes on.
        QVERIFY(thumbnail(2).isDropTarget());
        open_->driver.release(centreOf(2));
        // Level 0 lands at index 2 and the others move up. One Undo restores the original order.
        QCOMPARE(order(), (QList<int>{1, 2, 0}));
        QCOMPARE(editor().currentLevel(), 2);
        QVERIFY(thumbnail(2).isShown());
        open_->driver.pressKeys(QKeySequence::Undo);
        QCOMPARE(order(), (QList<int>{0, 1, 2}));
        // A drag back onto its own picture moves nothing.
        open_->driver.press(centreOf(1));
        open_->driver.move(centreOf(2));
        open_->driver.move(centreOf(1));
        open_->driver.release(centreOf(1));
        QCOMPARE(order(), (QList<int>{0, 1, 2}));
    }

    // Levels deleted or put in while a picture is dragged: the drop takes the level picked,
    // wherever it stands by then, or nothing once it is gone.
    void aDragDropsTheLevelPickedOrNothingOnceItIsGone_data() {
        // During is the key sequence pressed mid-drag, dropOn is the picture released on, and
        // order is the expected result.
        QTest::addColumn<QKeySequence>("during");
        QTest::addColumn<int>("dropOn");
        QTest::addColumn<QList<int>>("order");
        // Ctrl+Delete deletes the picked level 1, so releasing over picture 0 moves nothing.
        QTest::newRow("the level picked deleted")
            << QKeySequence(Qt::CTRL | Qt::Key_Delete) << 0 << QList<int>{0, 2};
        // These keys put a copy of level 0 before the picked level, so its mark 1 now sits at
        // index 2. Dropping on picture 3 moves it to the end.
        QTest::newRow("a level put in before it")
            << QKeySequence(Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_D) << 3
            << QList<int>{0, 0, 2, 1};
    }
    void aDragDropsTheLevelPickedOrNothingOnceItIsGone() {
        QFETCH(QKeySequence, during);
        QFETCH(int, dropOn);
        QFETCH(QList<int>, order);
        open_->driver.press(centreOf(1));
        // Moving one pixel past the start-drag distance makes sure the drag has begun before the
        // keys are pressed.
        open_->driver.move(centreOf(1) + QPoint(0, QApplication::startDragDistance() + 1));
        open_->driver.pressKeys(during);
        open_->driver.move(centreOf(dropOn));
        open_->driver.release(centreOf(dropOn));
        QCOMPARE(this->order(), order);
    }

    void everyOperationHasAButtonAKeyInItsTooltipAndAnEntryInTheStripsMenu() {
        // The strip's right-click menu lists its actions, and all seven operations must be among
        // them.
        const QList<QAction*> entries = strip().actions();
        QCOMPARE(entries.size(), 7);
        for (const char* name : {"DuplicateLevel", "InsertLevel", "MoveLevelUp", "MoveLevelDown",
                                 "CopyLevel", "PasteLevel", "PasteLevelAsNew"}) {
            const auto* const button = open_->driver.control<QToolButton>(name);
            QAction* const action = button->defaultAction();
            QVERIFY(entries.contains(action));
            QVERIFY(!button->accessibleName().isEmpty());
            // A tooltip such as "Duplicate (Ctrl+D)" must end with the shortcut in native text, in
            // parentheses.
            QVERIFY2(
                button->toolTip().endsWith(QStringLiteral("(") +
                                           action->shortcut().toString(QKeySequence::NativeText) +
                                           QStringLiteral(")")),
                qPrintable(button->toolTip()));
        }
        QCOMPARE(strip().contextMenuPolicy(), Qt::ActionsContextMenu);
        // Level 0 is shown, so the empty level goes in at index 1 and becomes the shown level.
        open_->driver.click("InsertLevel");
        QCOMPARE(order(), (QList<int>{0, -1, 1, 2}));
        QCOMPARE(editor().currentLevel(), 1);
    }
};

QTEST_MAIN(Form1LevelPanelTest)
#include "form1_level_panel_test.moc"
