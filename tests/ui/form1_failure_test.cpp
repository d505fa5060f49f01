/*
 * Drives Form1 into its failure paths and checks the plain message box each one raises and what is
 * left afterwards. Each test builds a LevelFolder with a level file, or with none, then opens or
 * shows the form. A ModalBoxWatcher is made before the action under test and records every box.
 * checkIsPlainMessage holds the rules every box shares: the window title, no icon and a lone OK
 * button. A refusal while editing leaves the window up and the levels intact, while a failed
 * start-up hides the form and ends the run with exit code 1 without writing to the folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "modal_box_watcher.h"

using namespace qlb;

namespace {

const QString kTitle = QStringLiteral("Quandrel Level Builder");

// One level more than the store has room for.
QByteArray tooManyLevels() {
    // The file is a count line, "22", then one "0" line for each cell of 22 whole levels; kRows
    // and kColumns come from LevelStore, so the size follows the store's grid.
    return "22\r\n" + QByteArray("0\r\n").repeated(22 * LevelStore::kRows * LevelStore::kColumns);
}

}  // namespace

// Messages, and what the program does after a failure.
class Form1FailureTest : public QObject {
    Q_OBJECT

  private:
    // Being void, a failing check here returns only from this helper; QTest still marks the
    // calling test as failed.
    static void checkIsPlainMessage(const ModalBoxWatcher::Box& box) {
        QVERIFY(box.isMessageBox);
        QCOMPARE(box.title, kTitle);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

  private slots:
    void newAtTwentyLevelsShowsTheMessageAndChangesNothing() {
        LevelFolder folder(LevelFolder::emptyLevelFile(20));
        Form1 form;
        FormDriver driver(form);
        QVERIFY(driver.open());
        // Made after open(), so the single box counted below is the one raised by the click on
        // Command4.
        ModalBoxWatcher watcher(&form);
        driver.click("Command4");
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        checkIsPlainMessage(watcher.boxes().front());
        QCOMPARE(watcher.boxes().front().text, QStringLiteral("Can't have more than 20 levels!"));
        // The box comes up while the window is still on screen, not after it has closed.
        QVERIFY(watcher.boxes().front().windowStillShown);
        // The request is refused: there are still 20 levels and the first one is shown.
        QCOMPARE(form.editor().levelCount(), 20);
        QCOMPARE(form.editor().currentLevel(), 0);
        QVERIFY(form.isVisible());
    }

    void failedSaveShowsWhyAndKeepsEveryEditForTheNextSave() {
        LevelFolder folder(LevelFolder::emptyLevelFile(2));
        Form1 form;
        FormDriver driver(form);
        QVERIFY(driver.open());
        // (100, 100) is where the bar of cell (18, 9) starts, 10 + 10 × 9 across and 10 + 5 × 18
        // down, so this click paints that cell Solid.
        driver.press({100, 100});
        driver.release({100, 100});
        // New adds a third level, so the save below has three levels to write.
        driver.click("Command4");
        // Swapping the level file for a directory of the same name makes the write fail.
        QVERIFY(QDir(folder.path()).remove(QStringLiteral("levels.qdl")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("levels.qdl")));

        ModalBoxWatcher watcher(&form);
        driver.click("Command2");
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        checkIsPlainMessage(watcher.boxes().front());
        QCOMPARE(watcher.boxes().front().text,
                 QStringLiteral("Could not save levels.qdl: Is a directory"));
        QVERIFY(form.isVisible());
        // The failed save keeps the new level and leaves the status label empty.
        QCOMPARE(form.editor().levelCount(), 3);
        QCOMPARE(driver.control<QLabel>("Label2")->text(), QString());

        // The user clears the way and saves again: the stroke and the new level are there.
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("levels.qdl")));
        driver.click("Command2");
        // Still one box: the second save succeeds without a message.
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        LevelStore expected;
        expected.set(0, 18, 9, kSolid);
        // The file now holds all three levels: level 0 with its painted cell and two empty ones.
        QCOMPARE(folder.levelFile(), LevelFolder::levelFileOf(expected, 3));
    }

    void startUpFailureShowsWhyThenEndsWithoutWriting_data() {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QByteArray>("levelFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file")
            << false << QByteArray()
            << "Could not open levels.qdl in %1: No such file or directory";
        QTest::newRow("text for a number") << true << QByteArray("1\r\nbrick\r\n") << "line 2";
        QTest::newRow("too many levels") << true << tooManyLevels() << "22 levels";
    }

    void startUpFailureShowsWhyThenEndsWithoutWriting() {
        QFETCH(bool, hasFile);
        QFETCH(QByteArray, levelFile);
        QFETCH(QString, reason);
        std::unique_ptr<LevelFolder> folder =
            hasFile ? std::make_unique<LevelFolder>(levelFile) : std::make_unique<LevelFolder>();
        const QStringList entriesBefore = folder->entries();
        // Only the missing-file row names a directory, and that directory is the current one at
        // run time, so it is filled in here rather than in the data table.
        if (reason.contains(QStringLiteral("%1"))) {
            reason = reason.arg(QDir::currentPath());
        }
        Form1 form;
        ModalBoxWatcher watcher(&form);
        form.show();
        form.activateWindow();
        // Start-up runs once the shown window is activated, so the test waits for the box instead
        // of checking at once.
        QTRY_COMPARE(watcher.boxes().size(), std::size_t(1));
        checkIsPlainMessage(watcher.boxes().front());
        QVERIFY2(watcher.boxes().front().text.contains(reason),
                 qPrintable(watcher.boxes().front().text));
        QVERIFY(watcher.boxes().front().windowStillShown);

        // Once the box is dismissed the form is hidden, and exec() returning 1 shows that it asked
        // the application to end with a failure code.
        QVERIFY(!form.isVisible());
        QCOMPARE(QCoreApplication::exec(), 1);
        // The same entries and, where there was a file, the same bytes: a failed start-up writes
        // nothing.
        QCOMPARE(folder->entries(), entriesBefore);
        if (hasFile) {
            QCOMPARE(folder->levelFile(), levelFile);
        }
    }
};

QTEST_MAIN(Form1FailureTest)
#include "form1_failure_test.moc"
