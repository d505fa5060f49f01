/*
 * Checks the question shown before saving over a level file that changed on disk after it was
 * read. A QuestionAnswerer polls for the modal message box, records its buttons and its default
 * and escape buttons, and then answers it. The test edits the level, overwrites the file from
 * outside, and saves three times: Escape and Enter must leave the outside bytes in place, and only
 * Yes writes the edited level.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "file_bytes.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"

using namespace qlb;

namespace {

// What a question box looked like when it came up.
struct Question {
    // Stays false until a visible message box has been seen, so a save that never asked fails the
    // check.
    bool shown = false;
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* escapeButton = nullptr;
    QAbstractButton* no = nullptr;
};

// Once a message box is up, notes how it looks and answers it with answer.
class QuestionAnswerer : public QObject {
  public:
    explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer)
        : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, &QuestionAnswerer::check);
        // Polls every 10 ms, including while the box's own modal event loop is running.
        timer_.start(10);
    }

    const Question& seen() const { return seen_; }

  private:
    void check() {
        // Skips timer ticks until a modal widget is a visible QMessageBox.
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // Stopped first, so only the first box seen is recorded and answered.
        timer_.stop();
        seen_ = {true, box->standardButtons(), box->defaultButton(), box->escapeButton(),
                 box->button(QMessageBox::No)};
        answer_(*box);
    }

    std::function<void(QMessageBox&)> answer_;
    QTimer timer_;
    Question seen_;
};

}  // namespace

// The question before saving over a level file that changed on disk since it was read.
class Form1SaveQuestionTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyYesSavesOverTheChangedFileWhileEscapeAndEnterKeepIt() {
        LevelFolder folder(LevelFolder::emptyLevelFile(1));
        Form1 form;
        FormDriver driver(form);
        QVERIFY(driver.open());
        driver.press({100, 100});
        driver.release({100, 100});
        // Replaces the file on disk after the edit, so the save finds it changed.
        const QByteArray outside("0\r\n");
        writeFileBytes("levels.qdl", outside.toStdString());

        // Both keys must pick No, the default and escape button, and the file must still hold the
        // outside bytes.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            QuestionAnswerer answerer([key](QMessageBox& box) { QTest::keyClick(&box, key); });
            // The click returns only after the question has been answered, so the recorded look
            // can be checked right away.
            driver.click("Command2");
            const Question& seen = answerer.seen();
            QVERIFY(seen.shown);
            QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
            QVERIFY(seen.no != nullptr);
            QCOMPARE(seen.defaultButton, seen.no);
            QCOMPARE(seen.escapeButton, seen.no);
            QCOMPARE(folder.levelFile(), outside);
        }

        // Clicks Yes directly, since neither key chooses it.
        QuestionAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        driver.click("Command2");
        QVERIFY(answerer.seen().shown);
        LevelStore expected;
        expected.set(0, 18, 9, kSolid);
        // The saved file holds one level with the single Solid cell painted at (100, 100).
        QCOMPARE(folder.levelFile(), LevelFolder::levelFileOf(expected, 1));
    }
};

QTEST_MAIN(Form1SaveQuestionTest)
#include "form1_save_question_test.moc"
