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

using namespace qlb;

namespace {

// Three levels whose one Solid cell sits in row 0 at the column of the level's own index.
QByteArray threeLevels() {
    LevelStore store;
    for (int level = 0; level < 3; ++level) {
        store.set(level, 0, level, kSolid);
    }
    return LevelFolder::levelFileOf(store, 3);
}

}  // namespace

// The keyboard's ways to every command, and the tooltips that name them.
class Form1KeysTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<LevelFolder> folder_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<FormDriver> driver_;

    const LevelEditor& editor() const { return form_->editor(); }

    void stroke(QPoint from, QPoint to) {
        driver_->press(from);
        driver_->move(to);
        driver_->release(to);
    }

  private slots:
    void init() {
        folder_ = std::make_unique<LevelFolder>(threeLevels());
        form_ = std::make_unique<Form1>();
        driver_ = std::make_unique<FormDriver>(*form_);
        QVERIFY(driver_->open());
    }

    void cleanup() {
        driver_.reset();
        form_.reset();
        folder_.reset();
    }

    void digitsChooseTheBrushOfThatCellValue() {
        for (const auto& [key, kind, caption] :
             {std::tuple{Qt::Key_2, kExplosive, "Explosive"},
              std::tuple{Qt::Key_3, kStrong, "Strong"}, std::tuple{Qt::Key_0, kEmpty, "Empty"},
              std::tuple{Qt::Key_1, kSolid, "Solid"}}) {
            driver_->pressKeys(QKeySequence(key));
            QCOMPARE(int(editor().brushKind()), int(kind));
            QCOMPARE(driver_->control<QLabel>("Label1")->text(), QString::fromUtf8(caption));
        }
    }

    void controlPageKeysStepThroughTheLevelsFromAnyControl() {
        const QKeySequence next(Qt::CTRL | Qt::Key_PageDown);
        const QKeySequence previous(Qt::CTRL | Qt::Key_PageUp);
        for (const char* control : {"VScroll1", "Command7", "Command2"}) {
            driver_->control(control)->setFocus();
            driver_->pressKeys(next);
            QCOMPARE(editor().currentLevel(), 1);
            driver_->pressKeys(next);
            driver_->pressKeys(next);  // past the last level: stays there
            QCOMPARE(editor().currentLevel(), 2);
            driver_->pressKeys(previous);
            driver_->pressKeys(previous);
            QCOMPARE(editor().currentLevel(), 0);
            QCOMPARE(driver_->plotted({12, 10}), qRgb(255, 255, 255));
        }
    }

    void undoAndRedoKeysTakeBackAndRedoAStrokeNewAndDelete() {
        const QByteArray loaded = LevelFolder::levelFileOf(editor().store(), 3);
        stroke({100, 100}, {300, 100});
        const QByteArray painted = LevelFolder::levelFileOf(editor().store(), 3);
        QVERIFY(painted != loaded);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(editor().levelCount(), 4);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor().levelCount(), 3);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(LevelFolder::levelFileOf(editor().store(), 3), loaded);
        QCOMPARE(editor().currentLevel(), 0);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(LevelFolder::levelFileOf(editor().store(), 3), painted);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(editor().levelCount(), 4);

        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QCOMPARE(editor().levelCount(), 3);
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor().levelCount(), 4);
        QCOMPARE(editor().currentLevel(), 3);
    }

    void controlSSavesWithTheButtonsFailureHandling() {
        stroke({100, 100}, {100, 100});
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(folder_->levelFile(), LevelFolder::levelFileOf(editor().store(), 3));

        QVERIFY(QFile::remove(QStringLiteral("levels.qdl")));
        QVERIFY(QDir().mkdir(QStringLiteral("levels.qdl")));
        ModalBoxWatcher watcher(form_.get());
        driver_->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(watcher.boxes().size(), std::size_t(1));
        QCOMPARE(watcher.boxes().front().text,
                 QStringLiteral("Could not save levels.qdl: Is a directory"));
        QVERIFY(form_->isVisible());
    }

    void everyButtonsTooltipNamesItsKey() {
        for (const auto& [button, key] :
             {std::pair{"Command1", "1"}, std::pair{"Command5", "2"}, std::pair{"Command6", "3"},
              std::pair{"Command3", "0"}, std::pair{"Command2", "Ctrl+S"},
              std::pair{"Command4", "Ctrl+N"}, std::pair{"Command7", "Ctrl+Del"}}) {
            const QString tip = driver_->control<QPushButton>(button)->toolTip();
            QVERIFY2(tip.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(key))),
                     qPrintable(tip));
        }
    }

    void theScrollBarSaysWhichLevelOfHowManyIsShown() {
        auto* const bar = driver_->control<QScrollBar>("VScroll1");
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 1 of 3"));
        QVERIFY2(bar->toolTip().startsWith(QStringLiteral("Level 1 of 3 (Ctrl+PgUp, Ctrl+PgDown)")),
                 qPrintable(bar->toolTip()));
        driver_->click(driver_->scrollBarPart(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 2 of 3"));
        driver_->click("Command4");
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Level 4 of 4"));
        QVERIFY(bar->toolTip().startsWith(QStringLiteral("Level 4 of 4")));
    }

    void draggingTheThumbShowsTheLevelItWouldLandOn() {
        const QPoint thumb = driver_->scrollBarPart(QStyle::SC_ScrollBarSlider);
        driver_->press(thumb);
        driver_->move(thumb + QPoint(0, 300));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Level 3 of 3"));
        QCOMPARE(editor().currentLevel(), 0);
        driver_->release(thumb + QPoint(0, 300));
        QCOMPARE(editor().currentLevel(), 2);
    }
};

QTEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
