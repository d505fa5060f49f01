/*
 * Checks where the keyboard focus ends after the commands that change which level is shown. Each
 * test works on a fresh OpenForm driven through FormDriver. init opens four marked levels and puts
 * the text of an empty Level on the clipboard, so the paste commands have valid input; cleanup
 * destroys the form before the next init. A test first shows a level through showLevel and puts
 * the focus on a chosen control. It then triggers a command by Space, a window shortcut, a click
 * or the selector, and compares the level shown and the object name of the focused widget.
 */
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level.h"
#include "level_folder.h"
#include "level_text.h"
#include "open_form.h"

using namespace qlb;

// Where the keyboard focus goes when another level is shown: to "Solid" after the level
// selector, a click on New or Delete, and start-up; after the panel, the strip, the canvas and
// the window's keys it stays where it was, so that the same key does the same again.
class Form1FocusTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    int currentLevel() const { return open_->form.editor().currentLevel(); }
    QString focus() const { return QApplication::focusWidget()->objectName(); }
    void showLevel(int level) {
        // The selector's values are one-based: level 0 is value 1, so showLevel(2) sets 3. The
        // check confirms that the form followed the new value.
        open_->driver.control<QScrollBar>("VScroll1")->setValue(level + 1);
        QCOMPARE(currentLevel(), level);
    }

  private slots:
    void init() {
        open_ = std::make_unique<OpenForm<>>(LevelFolder::markedLevelFile(4));
        // The paste rows need readable level text on the clipboard; an empty default Level is
        // enough.
        QGuiApplication::clipboard()->setText(QString::fromStdString(formatLevel(Level())));
    }
    void cleanup() { open_.reset(); }

    // Levels expected after one and after two presses of Space. From level 2 Move up goes to 1 and
    // then 0, Copy and Paste never change the level shown, and the other buttons step one level
    // further each time.
    void aPanelButtonKeepsTheFocusSoItsSpaceWorksAgain_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("afterOne");
        QTest::addColumn<int>("afterTwo");
        QTest::newRow("Duplicate") << "DuplicateLevel" << 1 << 2 << 3;
        QTest::newRow("Insert") << "InsertLevel" << 1 << 2 << 3;
        QTest::newRow("Move up") << "MoveLevelUp" << 2 << 1 << 0;
        QTest::newRow("Move down") << "MoveLevelDown" << 1 << 2 << 3;
        QTest::newRow("Copy") << "CopyLevel" << 1 << 1 << 1;
        QTest::newRow("Paste") << "PasteLevel" << 1 << 1 << 1;
        QTest::newRow("Paste as new") << "PasteLevelAsNew" << 1 << 2 << 3;
    }
    void aPanelButtonKeepsTheFocusSoItsSpaceWorksAgain() {
        QFETCH(QString, button);
        QFETCH(int, start);
        QFETCH(int, afterOne);
        QFETCH(int, afterTwo);
        showLevel(start);
        // Tab focus on the button lets Space, sent to the window, reach that button.
        open_->driver.control(qPrintable(button))->setFocus(Qt::TabFocusReason);
        // Two presses show that the focus stayed: if the button had lost the focus, the second
        // press would not repeat the step.
        for (const int level : {afterOne, afterTwo}) {
            QTest::keyClick(open_->form.windowHandle(), Qt::Key_Space);
            QCOMPARE(currentLevel(), level);
            QCOMPARE(focus(), button);
        }
    }

    // Each row gives the keys that set the case up, the control to focus, the window key under
    // test and the level it should show. Every case starts from level 1 of four.
    void aKeyOfTheWindowKeepsTheFocus_data() {
        QTest::addColumn<QKeySequence>("before");  // keys that set the case up
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("level");
        const QKeySequence none;
        // Duplicate level 1, which shows the copy at 2, then go back twice to level 0.
        const QKeySequence duplicateThenFirst(Qt::CTRL | Qt::Key_D, Qt::CTRL | Qt::Key_PageUp,
                                              Qt::CTRL | Qt::Key_PageUp);
        QTest::newRow("Ctrl+D") << none << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_D) << 2;
        QTest::newRow("Ctrl+Shift+N")
            << none << "LevelStrip" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) << 2;
        QTest::newRow("Ctrl+Shift+PgUp")
            << none << "Surface" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp) << 0;
        QTest::newRow("Ctrl+Shift+PgDown")
            << none << "Command3" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown) << 2;
        QTest::newRow("Ctrl+V") << none << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_V) << 1;
        QTest::newRow("Ctrl+Shift+V")
            << none << "MoveLevelDown" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V) << 2;
        QTest::newRow("Ctrl+PgUp")
            << none << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 0;
        QTest::newRow("Ctrl+PgDown")
            << none << "LevelStrip" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 2;
        // New adds a fifth level after the four and shows it at index 4.
        QTest::newRow("Ctrl+N") << none << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_N) << 4;
        QTest::newRow("Ctrl+Del") << none << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                  << 0;
        // Undo and redo of a duplicate, the first level shown meanwhile, show the level again.
        QTest::newRow("Ctrl+Z") << duplicateThenFirst << "Surface"
                                << QKeySequence(Qt::CTRL | Qt::Key_Z) << 1;
        // Trace: Ctrl+D shows 2, Ctrl+Z shows 1, Ctrl+PgUp shows 0, then Ctrl+Y redoes the
        // duplicate and shows 2.
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_D, Qt::CTRL | Qt::Key_Z,
                                                Qt::CTRL | Qt::Key_PageUp)
                                << "Surface" << QKeySequence(Qt::CTRL | Qt::Key_Y) << 2;
    }
    void aKeyOfTheWindowKeepsTheFocus() {
        QFETCH(QKeySequence, before);
        QFETCH(QString, focused);
        QFETCH(QKeySequence, key);
        QFETCH(int, level);
        showLevel(1);
        open_->driver.pressKeys(before);
        // The focus is set after the setup keys, so those keys have no say in where it starts.
        open_->driver.control(qPrintable(focused))->setFocus(Qt::TabFocusReason);
        const int shownBefore = currentLevel();
        open_->driver.pressKeys(key);
        QCOMPARE(currentLevel(), level);
        // Every case but the paste over the level shown shows another level.
        QVERIFY(level == 1 || shownBefore != level);
        QCOMPARE(focus(), focused);
    }

    // The arrow and the Down key on the selector both step from level 1 to 2. New on four levels
    // shows 4, and Delete of level 1 shows 0.
    void theSelectorAndAClickOnNewOrDeleteGiveTheFocusToSolid_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("level");
        QTest::newRow("selector's arrow") << "arrow" << 2;
        QTest::newRow("selector's own key") << "key" << 2;
        QTest::newRow("New") << "Command4" << 4;
        QTest::newRow("Delete") << "Command7" << 0;
    }
    void theSelectorAndAClickOnNewOrDeleteGiveTheFocusToSolid() {
        QFETCH(QString, how);
        QFETCH(int, level);
        showLevel(1);
        // MoveLevelDown holds the focus first, so a move of the focus to Command1 can be seen.
        open_->driver.control("MoveLevelDown")->setFocus(Qt::TabFocusReason);
        if (how == QStringLiteral("arrow")) {
            open_->driver.click(open_->driver.scrollBarPart(QStyle::SC_ScrollBarAddLine));
        } else if (how == QStringLiteral("key")) {
            // The selector needs the focus for Down to reach it.
            open_->driver.control("VScroll1")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(open_->form.windowHandle(), Qt::Key_Down);
        } else {
            open_->driver.click(qPrintable(how));
        }
        QCOMPARE(currentLevel(), level);
        QCOMPARE(focus(), QStringLiteral("Command1"));
    }
};

QTEST_MAIN(Form1FocusTest)
#include "form1_focus_test.moc"
