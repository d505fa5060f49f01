/*
 * Tests that the window title names the open level file, with a star while it holds unsaved edits,
 * and that saving writes only that file. The window is built first, not yet shown, and opens after
 * init has set up the files. The title is read from the native window handle after each key or
 * pointer action.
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
#include "open_form.h"

using namespace qlb;

namespace {

// A window on easy.qdl rather than levels.qdl.
class EasyForm : public Form1 {
  public:
    // Makes the window use easy.qdl instead of levels.qdl as its level file.
    EasyForm() : Form1("easy.qdl") {}
};

const QString kClean = QStringLiteral("easy.qdl \u2014 Quandrel Level Builder");
const QString kModified = QStringLiteral("easy.qdl* \u2014 Quandrel Level Builder");

}  // namespace

// The title names the level file and marks it while it holds edits not yet saved.
class Form1TitleTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<EasyForm>> open_;

    QString title() const { return open_->form.windowHandle()->title(); }
    void paint(QPoint at) { open_->driver.click(at); }
    void keys(QKeyCombination key) { open_->driver.pressKeys(QKeySequence(key)); }

  private slots:
    void init() {
        // The window is built with no file of its own and opens later. levels.qdl is removed and
        // easy.qdl written before open(), so only easy.qdl can be read.
        open_ = std::make_unique<OpenForm<EasyForm>>(QByteArray(), Shown::Later);
        std::filesystem::remove("levels.qdl");
        writeFileBytes("easy.qdl", LevelFolder::emptyLevelFile(2).toStdString());
        QVERIFY(open_->driver.open());
    }

    void cleanup() { open_.reset(); }

    void theMarkComesWithTheFirstEditAndGoesWithSaveOrUndoBackToIt() {
        QCOMPARE(title(), kClean);
        open_->driver.press({100, 100});
        // The title is marked as soon as the press paints, before the stroke ends.
        QCOMPARE(title(), kModified);  // during the stroke already
        open_->driver.release({100, 100});
        keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(title(), kClean);
        keys(Qt::CTRL | Qt::Key_Y);
        QCOMPARE(title(), kModified);
        keys(Qt::CTRL | Qt::Key_S);
        QCOMPARE(title(), kClean);
        // Undoing past the saved state marks the title again, and redoing back to that state
        // clears the mark.
        keys(Qt::CTRL | Qt::Key_Z);  // back beyond the save
        QCOMPARE(title(), kModified);
        keys(Qt::CTRL | Qt::Key_Y);
        QCOMPARE(title(), kClean);
        paint({200, 150});
        // After a paint, the title is still marked once Ctrl+N has been pressed.
        keys(Qt::CTRL | Qt::Key_N);
        QCOMPARE(title(), kModified);
    }

    void saveWritesTheFileItWasStartedOnAndNoOtherFile() {
        paint({100, 100});
        keys(Qt::CTRL | Qt::Key_S);
        // The saved file holds both levels, written as formatLevels writes them.
        QCOMPARE(QString::fromStdString(readFileBytes("easy.qdl")),
                 QString::fromStdString(formatLevels(open_->form.editor().store(), 2)));
        QVERIFY(!std::filesystem::exists("levels.qdl"));
    }
};

QTEST_MAIN(Form1TitleTest)
#include "form1_title_test.moc"
