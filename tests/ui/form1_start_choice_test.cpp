/*
 * Tests what the window offers when it starts with no level file in the working folder, with a
 * scripted reply to each modal box and file chooser. Each test works in a fresh folder from
 * LevelFolder. The program's event loop ends on its own, or is ended by a guard timer, and the
 * exit code, the boxes seen and the files left behind are then checked. Tests that keep the window
 * open instead drive it with FormDriver until the script is done.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <filesystem>
#include <functional>

#include "file_bytes.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_text.h"
#include "modal_script.h"

using namespace qlb;

namespace {

// Types path into the chooser's name field and presses Enter, as a user does; again until the
// chooser takes it, as one still reading its folder may not yet.
ModalScript::Step chooseFile(const QString& path) {
    // The step returns at once; the timer, owned by the dialog, keeps typing the name again every
    // 200 ms and is deleted along with the dialog when the dialog closes.
    return [path](QWidget* modal) {
        auto* const dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        auto* const name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        const auto choose = [name, path] {
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        };
        auto* const retry = new QTimer(dialog);
        QObject::connect(retry, &QTimer::timeout, dialog, choose);
        retry->start(200);
        choose();
    };
}

ModalScript::Step cancelChooser() {
    return [](QWidget* modal) {
        auto* const dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // Rejecting is the same as the user cancelling the chooser.
        dialog->reject();
    };
}

// Shows the window and runs the program's event loop until the program ends, or 20 s pass.
int runUntilTheProgramEnds(Form1& form) {
    // An exit code the program is not expected to return, so a run stopped by the timer fails the
    // exit-code checks rather than passing them.
    constexpr int kTooLong = 99;
    QTimer tooLong;  // gone with this call, so it cannot end a later test's event loops
    tooLong.setSingleShot(true);
    QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(kTooLong); });
    tooLong.start(20000);
    form.show();
    form.activateWindow();
    // Returns the code passed to exit, 1 in these tests when the editor gives up.
    return QCoreApplication::exec();
}

const QString kOpen = QStringLiteral("Open\u2026");
const QString kNew = QStringLiteral("New\u2026");

QString missingMessage() {
    // The box's text as the script records it: the message, with the working folder filled in,
    // followed by its buttons in brackets.
    return QStringLiteral(
               "Could not open levels.qdl in %1: No such file or directory\n\n"
               "The editor closes now, saving nothing. [New\u2026, OK, Open\u2026]")
        .arg(QDir::currentPath());
}

}  // namespace

// Started with no level file named and none in the working folder, as from the desktop's menu.
class Form1StartChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void okOrEscapeEndsWithoutWritingAsBefore_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("OK") << false;
        QTest::newRow("Escape") << true;
    }
    // Escape and OK end the program the same way: exit code 1, the window hidden and no file
    // written to the folder.
    void okOrEscapeEndsWithoutWritingAsBefore() {
        QFETCH(bool, escape);
        LevelFolder folder;
        Form1 form;
        ModalScript script({escape ? ModalScript::pressKey(Qt::Key_Escape)
                                   : ModalScript::clickButton(QStringLiteral("OK"))});
        QCOMPARE(runUntilTheProgramEnds(form), 1);
        QCOMPARE(script.seen(), QStringList{missingMessage()});
        QVERIFY(!form.isVisible());
        QCOMPARE(folder.entries(), QStringList());
    }

    void openChoosesALevelFileElsewhereAndACancelledChooserComesBack() {
        LevelFolder folder;
        // The level file is kept out of the working folder, so the editor only finds it through
        // the chooser.
        QVERIFY(QDir().mkdir(QStringLiteral("elsewhere")));
        const LevelStore levels = LevelFolder::markedLevels(3);
        writeFileBytes("elsewhere/easy.qdl", formatLevels(levels, 3));
        Form1 form;
        // Cancelling the first chooser brings back the same box, so a second Open is needed before
        // a file is chosen.
        ModalScript script({ModalScript::clickButton(kOpen), cancelChooser(),
                            ModalScript::clickButton(kOpen),
                            chooseFile(QDir::current().absoluteFilePath("elsewhere/easy.qdl"))});
        FormDriver driver(form);
        driver.open();
        QTRY_VERIFY(script.done());
        QTRY_COMPARE(form.editor().levelCount(), 3);
        QCOMPARE(script.seen(),
                 (QStringList{missingMessage(), "QFileDialog", missingMessage(), "QFileDialog"}));
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowHandle()->title(),
                 QStringLiteral("easy.qdl \u2014 Quandrel Level Builder"));
        QCOMPARE(formatLevels(form.editor().store(), 3), formatLevels(levels, 3));
        // Paints a cell, then saves with Command2. The save must go to the chosen file and leave
        // the working folder holding only the subfolder.
        driver.click({100, 100});
        driver.click("Command2");
        QCOMPARE(readFileBytes("elsewhere/easy.qdl"), formatLevels(form.editor().store(), 3));
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("elsewhere")});
    }

    // As if named on the command line: one that cannot be read ends the editor, offering nothing.
    void aChosenFileThatCannotBeReadEndsTheEditor() {
        LevelFolder folder;
        // Contents that the editor cannot read as a level file.
        writeFileBytes("broken.qdl", "1\r\nbrick\r\n");
        Form1 form;
        ModalScript script({ModalScript::clickButton(kOpen),
                            chooseFile(QDir::current().absoluteFilePath("broken.qdl")),
                            ModalScript::clickButton(QStringLiteral("OK"))});
        QCOMPARE(runUntilTheProgramEnds(form), 1);
        QCOMPARE(script.seen().size(), 3);
        // The last box names the file and offers only OK, and the file is left as it was.
        QVERIFY2(script.seen().back().contains(QStringLiteral("broken.qdl")) &&
                     script.seen().back().endsWith(QStringLiteral("[OK]")),
                 qPrintable(script.seen().back()));
        QCOMPARE(readFileBytes("broken.qdl"), std::string("1\r\nbrick\r\n"));
    }

    void newStartsAnEmptySetThatTheFirstSaveWrites() {
        LevelFolder folder;
        Form1 form;
        // The chosen name does not exist yet, and choosing it creates nothing.
        ModalScript script({ModalScript::clickButton(kNew),
                            chooseFile(QDir::current().absoluteFilePath("fresh.qdl"))});
        FormDriver driver(form);
        driver.open();
        QTRY_VERIFY(script.done());
        QTRY_COMPARE(form.windowHandle()->title(),
                     QStringLiteral("fresh.qdl \u2014 Quandrel Level Builder"));
        QCOMPARE(form.editor().levelCount(), 0);
        QCOMPARE(folder.entries(), QStringList());
        // After Command4 and a paint, the save writes the file as one level. The click at (100,
        // 100) lands on row 18, column 9.
        driver.click("Command4");
        driver.click({100, 100});
        driver.click("Command2");
        QCOMPARE(readFileBytes("fresh.qdl"), formatLevels(form.editor().store(), 1));
        QCOMPARE(form.editor().store().get(0, 18, 9), kSolid);
    }

    void aNamedFileThatIsMissingOffersNoChoice() {
        LevelFolder folder;
        // With the path given, as on a command line, a missing file gets a box with only OK, not
        // the start choice.
        Form1 form("missing.qdl", Form1::PathGiven::Yes);
        ModalScript script({ModalScript::clickButton(QStringLiteral("OK"))});
        QCOMPARE(runUntilTheProgramEnds(form), 1);
        QVERIFY2(
            script.seen().front().startsWith(QStringLiteral("Could not open missing.qdl in ")) &&
                script.seen().front().endsWith(QStringLiteral("[OK]")),
            qPrintable(script.seen().front()));
    }
};

// Each test file builds its own program with its own application object.
QTEST_MAIN(Form1StartChoiceTest)
#include "form1_start_choice_test.moc"
