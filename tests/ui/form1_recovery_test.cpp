/*
 * Checks what happens at start-up when an earlier window left unsaved edits in a recovery copy.
 * Each scenario first runs one window that paints a cell and is destroyed without saving.
 * ModalScript then queues the answer to the question before the next window opens, and the result
 * is read from the title, the cell store and the recovery folder. The level folder is rebuilt for
 * each slot.
 */
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "file_bytes.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "level_text.h"
#include "modal_script.h"
#include "recovery_folder.h"

using namespace qlb;

namespace {

// An asterisk after the file name marks unsaved changes.
const QString kModified = QStringLiteral("levels.qdl* \u2014 Quandrel Level Builder");
const QString kClean = QStringLiteral("levels.qdl \u2014 Quandrel Level Builder");

// A window on levels.qdl keeping its recovery copies in state/, started and shown.
struct RecoveringForm {
    // The recovery folder must be set before open, because the question comes up while opening.
    RecoveringForm() {
        form.keepRecoveryCopiesIn("state");
        driver.open();
    }
    Form1 form;
    FormDriver driver{form};
};

}  // namespace

// The question about edits an earlier run left unsaved, as the user meets it.
class Form1RecoveryTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<LevelFolder> folder_;

    // Leaves one stroke unsaved in a recovery copy, as a window closed without saving does.
    static void leaveAnUnsavedStroke() {
        // Destroyed without saving at the end of this scope, which leaves the stroke in a recovery
        // copy under state/.
        RecoveringForm earlier;
        earlier.driver.click({100, 100});
    }
    static bool copyOffered() {
        // True while some recovery copy of levels.qdl is still waiting to be offered.
        return !RecoveryFolder("state").find("levels.qdl").offered.empty();
    }

  private slots:
    void init() { folder_ = std::make_unique<LevelFolder>(LevelFolder::emptyLevelFile(2)); }
    void cleanup() { folder_.reset(); }

    void enterRestoresTheEditsAsUnsavedOnes() {
        leaveAnUnsavedStroke();
        // The answer is queued before the window is built, so it is given as soon as the question
        // appears.
        ModalScript script({ModalScript::pressKey(Qt::Key_Return)});
        RecoveringForm next;
        QTRY_VERIFY(script.done());
        // The question text ends with its buttons, here Discard and Restore.
        QVERIFY2(script.seen().front().endsWith(QStringLiteral("[Discard, Restore]")),
                 qPrintable(script.seen().front()));
        QTRY_COMPARE(next.form.windowHandle()->title(), kModified);
        // Cell (0, 18, 9) is the cell under the click at (100, 100). The restored stroke makes it
        // Solid and the file counts as modified.
        QCOMPARE(next.form.editor().store().get(0, 18, 9), kSolid);
        QCOMPARE(next.driver.plotted({100, 100}), qRgb(255, 255, 255));
    }

    void escapeOpensTheFileAsItIsAndKeepsTheEditsForTheNextStart() {
        leaveAnUnsavedStroke();
        {
            ModalScript script({ModalScript::pressKey(Qt::Key_Escape)});
            RecoveringForm next;
            QTRY_VERIFY(script.done());
            QCOMPARE(next.form.windowHandle()->title(), kClean);
            QCOMPARE(next.form.editor().store().get(0, 18, 9), kEmpty);
        }
        // Escape kept the copy: it is still offered. Answering Discard on the next start then
        // removes it.
        QVERIFY(copyOffered());
        ModalScript script({ModalScript::clickButton(QStringLiteral("Discard"))});
        RecoveringForm last;
        QTRY_VERIFY(script.done());
        QCOMPARE(last.form.editor().store().get(0, 18, 9), kEmpty);
        QVERIFY(!copyOffered());
    }

    // Copies that cannot be read are one question a start, which Escape and Enter answer Keep.
    void unreadableCopiesAreOneQuestionThatKeepsThemUnlessDeleteIsChosen() {
        leaveAnUnsavedStroke();
        // Two unreadable copies of the same file: the real one, and a second next to it with "x"
        // added to its name.
        const std::filesystem::path copy =
            RecoveryFolder("state").find("levels.qdl").offered.at(0).path;
        // A second copy of the same file, as another editor's, both damaged.
        std::filesystem::path second = copy;
        second.replace_filename("x" + copy.filename().string());
        for (const std::filesystem::path& damaged : {copy, second}) {
            writeFileBytes(damaged, "2\r\nbrick\r\n");
        }
        // Each start asks exactly one question for both copies, and both Escape and Enter leave
        // the two copies in place.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            ModalScript script({ModalScript::pressKey(key)});
            RecoveringForm next;
            QTRY_VERIFY(script.done());
            QCOMPARE(script.seen().size(), 1);
            QVERIFY2(script.seen().front().endsWith(QStringLiteral("[Delete, Keep]")),
                     qPrintable(script.seen().front()));
            QCOMPARE(RecoveryFolder("state").find("levels.qdl").unreadable.size(), size_t{2});
        }
        ModalScript script({ModalScript::clickButton(QStringLiteral("Delete"))});
        RecoveringForm last;
        QTRY_VERIFY(script.done());
        // Choosing Delete removes both damaged copies and leaves state/ empty.
        QVERIFY(std::filesystem::is_empty("state"));
    }
};

QTEST_MAIN(Form1RecoveryTest)
#include "form1_recovery_test.moc"
