/*
 * Opens Form1 once on a light desktop palette and once on a dark one. Each time it checks WCAG
 * contrast between the bricks, the canvas background, the labels and their text. It then requires
 * that everything the window drew came out the same on both desktops.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"

using namespace qlb;

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(QColor colour) {
    // Turns an sRGB channel in 0 to 1 into linear light, with a straight segment below the 0.03928
    // threshold.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // The 0.05 offsets keep the ratio finite for black; it runs from 1 for equal colours to 21 for
    // black on white, since 1.05 divided by 0.05 is 21.
    return (lighter + 0.05) / (darker + 0.05);
}

// What the window shows in the colours that a desktop would otherwise choose.
struct Seen {
    QRgb background;  // an Empty cell's place on the canvas
    QRgb frame;
    QColor indicatorAtStart;
    QColor indicatorText;
    QColor statusBackground;
    QColor statusText;

    friend bool operator==(const Seen&, const Seen&) = default;
};

}  // namespace

// The level and the labels stay legible whatever the desktop's colours.
class Form1ColoursTest : public QObject {
    Q_OBJECT

  private:
    // Opens the window on a desktop of the given palette, checks what must be legible, and
    // notes what it saw.
    static void openOnDesktop(const QPalette& desktop, Seen& seen) {
        // The palette is set for the whole application, so the second call replaces the first
        // desktop.
        QApplication::setPalette(desktop);
        LevelStore store;
        store.set(0, 0, 0, kSolid);
        store.set(0, 0, 1, kExplosive);
        store.set(0, 0, 2, kStrong);
        LevelFolder folder(LevelFolder::levelFileOf(store, 1));
        Form1 form;
        FormDriver driver(form);
        QVERIFY(driver.open());
        const auto* const indicator = driver.control<QLabel>("Label1");
        const auto* const status = driver.control<QLabel>("Label2");
        // Point (100, 100) is an Empty cell, and (5, 100) lies left of the first column's outline,
        // in the frame.
        seen = {driver.plotted({100, 100}),
                driver.plotted({5, 100}),
                indicator->palette().color(QPalette::Window),
                indicator->palette().color(QPalette::WindowText),
                status->palette().color(QPalette::Window),
                status->palette().color(QPalette::WindowText)};
        for (const int column : {0, 1, 2}) {
            // The bricks of columns 0 to 2 sit at x 12, 22 and 32 on y 10, in the order Solid,
            // Explosive, Strong; bricks need a ratio of 3 against the background, and text needs
            // 4.5.
            const QRgb brick = driver.plotted({12 + 10 * column, 10});
            QVERIFY2(contrast(QColor(brick), QColor(seen.background)) >= 3,
                     qPrintable(QColor(brick).name()));
        }
        QVERIFY(contrast(seen.indicatorText, seen.indicatorAtStart) >= 4.5);
        QVERIFY(contrast(seen.statusText, seen.statusBackground) >= 4.5);
        QVERIFY(contrast(seen.statusText, QColor(seen.background)) >= 4.5);
        // Each brush button restyles the indicator, so its contrast is checked again after every
        // click.
        for (const char* brush : {"Command1", "Command5", "Command6", "Command3"}) {
            driver.click(brush);
            QVERIFY2(contrast(indicator->palette().color(QPalette::WindowText),
                              indicator->palette().color(QPalette::Window)) >= 4.5,
                     brush);
        }
    }

  private slots:
    void theWindowsOwnColoursAreTheSameAndLegibleOnLightAndDarkDesktops() {
        const QPalette light(QColor(0xEF, 0xEF, 0xEF));
        QPalette dark(QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        Seen onLight{};
        Seen onDark{};
        openOnDesktop(light, onLight);
        // A failed QVERIFY inside the helper only returns from the helper, so the test checks for
        // a failure itself before going on.
        if (QTest::currentTestFailed()) {
            return;
        }
        openOnDesktop(dark, onDark);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Equal Seen values show that the desktop palette changed nothing that the window draws.
        QVERIFY(onLight == onDark);
    }
};

QTEST_MAIN(Form1ColoursTest)
#include "form1_colours_test.moc"
