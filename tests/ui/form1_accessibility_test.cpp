#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "drawing_surface.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"

using namespace qlb;

// What a screen reader finds in the window, through the toolkit's accessibility interface.
class Form1AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<LevelFolder> folder_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<FormDriver> driver_;

    QAccessibleInterface* accessible(QObject* object) const {
        QAccessibleInterface* const found = QAccessible::queryAccessibleInterface(object);
        if (found == nullptr) {
            QTest::qFail("no accessible interface", __FILE__, __LINE__);
        }
        return found;
    }

  private slots:
    void init() {
        LevelStore store;
        store.set(0, 0, 0, kSolid);
        folder_ = std::make_unique<LevelFolder>(LevelFolder::levelFileOf(store, 3));
        form_ = std::make_unique<Form1>();
        driver_ = std::make_unique<FormDriver>(*form_);
        QVERIFY(driver_->open());
    }

    void cleanup() {
        driver_.reset();
        form_.reset();
        folder_.reset();
    }

    void theWindowIsAWindowWithItsTitle() {
        QAccessibleInterface* const window = accessible(form_.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quandrel Level Builder"));
    }

    void theScrollBarIsNamedLevelAndSaysWhichOfHowMany() {
        auto* const bar = driver_->control<QScrollBar>("VScroll1");
        QAccessibleInterface* const selector = accessible(bar);
        QVERIFY(selector != nullptr);
        QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Level"));
        QCOMPARE(selector->text(QAccessible::Description), QStringLiteral("Level 1 of 3"));
        bar->setValue(3);
        QCOMPARE(selector->text(QAccessible::Description), QStringLiteral("Level 3 of 3"));
    }

    void theCanvasIsNamedAndSaysWhichLevelItsSizeAndTheCursorsCell() {
        QAccessibleInterface* const canvas = accessible(driver_->control("Surface"));
        QVERIFY(canvas != nullptr);
        QCOMPARE(canvas->role(), QAccessible::Canvas);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Level canvas"));
        QCOMPARE(canvas->text(QAccessible::Description),
                 QStringLiteral("Level 1 of 3, 40 rows by 31 columns; row 1, column 1: Solid"));
        driver_->click("Command4");
        QCOMPARE(canvas->text(QAccessible::Description),
                 QStringLiteral("Level 4 of 4, 40 rows by 31 columns; row 1, column 1: Empty"));
    }

    void theBrushIndicatorIsNamedBrushWithTheBrushAsItsValueAndTheStatusIsNamed() {
        QAccessibleInterface* const brush = accessible(driver_->control<QLabel>("Label1"));
        QVERIFY(brush != nullptr);
        QCOMPARE(brush->text(QAccessible::Name), QStringLiteral("Brush"));
        QCOMPARE(brush->text(QAccessible::Value), QStringLiteral("Solid"));
        driver_->click("Command6");
        QCOMPARE(brush->text(QAccessible::Value), QStringLiteral("Strong"));
        QAccessibleInterface* const status = accessible(driver_->control<QLabel>("Label2"));
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Status"));
    }
};

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
