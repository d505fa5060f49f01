/*
 * Before each test, opens Form1 on a file of three levels whose first cell is Solid, and closes it
 * afterwards. Each test reads names, roles, descriptions and values through QAccessible for the
 * window, the level scroll bar, the canvas or the two labels. Some tests then change the window by
 * moving the bar or clicking a button, and expect the accessible text to follow.
 */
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
#include "open_form.h"

using namespace qlb;

// What a screen reader finds in the window, through the toolkit's accessibility interface.
class Form1AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<OpenForm<>> open_;

    // qFail records the failure but does not leave the caller, so every caller follows with
    // QVERIFY on the result.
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
        // One Solid cell at level 0, row 0, column 0 makes the canvas's cursor cell read other
        // than Empty.
        store.set(0, 0, 0, kSolid);
        open_ = std::make_unique<OpenForm<>>(LevelFolder::levelFileOf(store, 3));
    }

    void cleanup() { open_.reset(); }

    void theWindowIsAWindowWithItsTitle() {
        QAccessibleInterface* const window = accessible(&open_->form);
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name),
                 QStringLiteral("levels.qdl \u2014 Quandrel Level Builder"));
    }

    void theScrollBarIsNamedLevelAndSaysWhichOfHowMany() {
        auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        QAccessibleInterface* const selector = accessible(bar);
        QVERIFY(selector != nullptr);
        QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Level"));
        QCOMPARE(selector->text(QAccessible::Description), QStringLiteral("Level 1 of 3"));
        // Moving the bar to its last value must refresh the description at once.
        bar->setValue(3);
        QCOMPARE(selector->text(QAccessible::Description), QStringLiteral("Level 3 of 3"));
    }

    void theCanvasIsNamedAndSaysWhichLevelItsSizeAndTheCursorsCell() {
        QAccessibleInterface* const canvas = accessible(open_->driver.control("Surface"));
        QVERIFY(canvas != nullptr);
        QCOMPARE(canvas->role(), QAccessible::Canvas);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Level canvas"));
        QCOMPARE(canvas->text(QAccessible::Description),
                 QStringLiteral("Level 1 of 3, 40 rows by 31 columns; row 1, column 1: Solid"));
        // After Command4 the expected text is a fourth level, shown, whose first cell is Empty.
        open_->driver.click("Command4");
        QCOMPARE(canvas->text(QAccessible::Description),
                 QStringLiteral("Level 4 of 4, 40 rows by 31 columns; row 1, column 1: Empty"));
    }

    void theBrushIndicatorIsNamedBrushWithTheBrushAsItsValueAndTheStatusIsNamed() {
        QAccessibleInterface* const brush = accessible(open_->driver.control<QLabel>("Label1"));
        QVERIFY(brush != nullptr);
        QCOMPARE(brush->text(QAccessible::Name), QStringLiteral("Brush"));
        QCOMPARE(brush->text(QAccessible::Value), QStringLiteral("Solid"));
        // The indicator's value must follow the brush that Command6 chooses.
        open_->driver.click("Command6");
        QCOMPARE(brush->text(QAccessible::Value), QStringLiteral("Strong"));
        QAccessibleInterface* const status = accessible(open_->driver.control<QLabel>("Label2"));
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Status"));
    }
};

QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
