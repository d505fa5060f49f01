/*
 * Checks the window as it first opens on a level file: its title, fixed size and centring, the
 * place, kind, text and look of each control, the scroll bar's starting range, the Tab order and
 * the pixels of the drawn level. Each test slot gets a freshly opened window from init and drops
 * it in cleanup, so no test sees another's changes. Controls are found by object name through the
 * driver, and pixels are read both from the form's surface image and from a grab of the window on
 * screen.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>

#include "colour_conversion.h"
#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "open_form.h"
#include "window_colours.h"

using namespace qlb;

// The window and its controls as the user first sees them.
class Form1LayoutTest : public QObject {
    Q_OBJECT

  private:
    // The open window for the running test; init replaces it and cleanup destroys it before the
    // next slot.
    std::unique_ptr<OpenForm<>> open_;

    // Turns the program's own colour values into QColor so they can be compared with palette and
    // pixel colours.
    static QColor colour(Colour colour) { return toQColor(colour); }

  private slots:
    // Qt Test calls this before every test slot, so each slot starts from a newly opened file with
    // one marked level.
    void init() { open_ = std::make_unique<OpenForm<>>(LevelFolder::markedLevelFile(1)); }

    void cleanup() { open_.reset(); }

    // Checks that the window cannot be resized, has only a close button, and is centred on the
    // screen's available area, frame included.
    void windowIsFixedCentredAndHasOnlyACloseBox() {
        QCOMPARE(open_->form.windowHandle()->title(),
                 QStringLiteral("levels.qdl \u2014 Quandrel Level Builder"));
        // The level panel beside the canvas's part of the window, which keeps its 347 x 337.
        const auto* const panel = open_->driver.control<QWidget>("LevelPanel");
        // The panel's left edge at x 347 shows it begins exactly where the canvas's 347-pixel
        // width ends.
        QCOMPARE(panel->geometry().topLeft(), QPoint(347, 0));
        // Width is the canvas plus the panel. For example, a panel 200 wide gives 547 x 337, and
        // minimum, maximum and current size must all be that value, which makes the window fixed.
        const QSize size(347 + panel->width(), 337);
        QCOMPARE(open_->form.size(), size);
        QCOMPARE(open_->form.minimumSize(), size);
        QCOMPARE(open_->form.maximumSize(), size);
        // With its title bar, on a 1366 x 768 screen.
        QVERIFY(open_->form.frameGeometry().width() <= 1366);
        QVERIFY(open_->form.frameGeometry().height() <= 768);
        // Only the close button may be present; both the minimize and maximize hints must be off.
        const Qt::WindowFlags flags = open_->form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The offscreen desktop frames a window evenly: frame and client area share the centre.
        const QPoint centre = open_->form.screen()->availableGeometry().center();
        // Confirms there really is a frame, so the two centre checks below test different
        // rectangles.
        QVERIFY(open_->form.frameGeometry() != open_->form.geometry());
        QCOMPARE(open_->form.frameGeometry().center(), centre);
        QCOMPARE(open_->form.geometry().center(), centre);
    }

    // One row per control: the object name, the class it must inherit, its exact geometry, and its
    // text (empty for the status label and the scroll bar).
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command1") << "Command1"
                                  << "QPushButton" << QRect(8, 216, 97, 33) << "Solid";
        QTest::newRow("Command5") << "Command5"
                                  << "QPushButton" << QRect(112, 216, 97, 33) << "Explosive";
        QTest::newRow("Label1") << "Label1"
                                << "QLabel" << QRect(220, 216, 100, 25) << "Solid";
        QTest::newRow("Command3") << "Command3"
                                  << "QPushButton" << QRect(8, 256, 97, 33) << "Empty";
        QTest::newRow("Command6") << "Command6"
                                  << "QPushButton" << QRect(112, 256, 97, 33) << "Strong";
        QTest::newRow("Command7") << "Command7"
                                  << "QPushButton" << QRect(220, 256, 100, 17) << "Delete";
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << QRect(112, 304, 129, 28) << "";
        QTest::newRow("Command2") << "Command2"
                                  << "QPushButton" << QRect(8, 312, 97, 20) << "Save";
        QTest::newRow("Command4") << "Command4"
                                  << "QPushButton" << QRect(248, 312, 97, 20) << "New";
        QTest::newRow("VScroll1") << "VScroll1"
                                  << "QScrollBar" << QRect(328, 8, 17, 300) << "";
    }

    // Runs once for each row of controls_data.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const QWidget* const widget = open_->driver.control(name.toUtf8().constData());
        // On failure, the message shows the control's real class name.
        QVERIFY2(widget->inherits(kind.toUtf8().constData()), widget->metaObject()->className());
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        // Buttons must not be default or auto-default, so Enter does not press a button.
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    // Label1 shows the current brush: a one-pixel box filled with the window background colour, in
    // 12-point text that is not bold.
    void brushIndicatorLooks() {
        const auto* const label = open_->driver.control<QLabel>("Label1");
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->frameWidth(), 1);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window),
                 colour(WindowColours::kWindowBackground));
        QCOMPARE(label->palette().color(QPalette::WindowText), colour(WindowColours::kWindowText));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QVERIFY(!label->font().bold());
    }

    // Label2 has no frame, a button-face background and bold 15.75-point text.
    void statusLabelLooks() {
        const auto* const label = open_->driver.control<QLabel>("Label2");
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->palette().color(QPalette::Window), colour(WindowColours::kButtonFace));
        QCOMPARE(label->font().pointSizeF(), 15.75);
        QVERIFY(label->font().bold());
        // If the LcdD family is not installed, whatever font is used must be fixed-pitch: four
        // narrow 'i's must be exactly as wide as four wide 'M's.
        if (!QFontDatabase::families().contains(QStringLiteral("LcdD"))) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(QStringLiteral("iiii")) ==
                         metrics.horizontalAdvance(QStringLiteral("MMMM")),
                     "the stand-in is not monospaced");
        }
    }

    // Only one level is loaded, so the scroll bar's range is 1 to 1. Its value is 1-based, and it
    // does not report changes while it is being dragged.
    void selectorStartsAtOneOfOneWithoutTracking() {
        const auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        QCOMPARE(bar->orientation(), Qt::Vertical);
        QVERIFY(!bar->hasTracking());
        QVERIFY(!bar->invertedAppearance());
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->value(), 1);
    }

    // The list starts and ends with Command1, so pressing Tab 26 times must go through all the
    // controls and come back to the start.
    void tabVisitsTheControlsInOrderFromSolidAndTheCanvasLast() {
        // The tools are one stop, at the tool in use, as a group of choices is.
        const QStringList expected{
            "Command1",    "Command2",      "Command3",       "VScroll1",       "Command4",
            "Command5",    "Command6",      "Command7",       "DuplicateLevel", "InsertLevel",
            "MoveLevelUp", "MoveLevelDown", "CopyLevel",      "PasteLevel",     "PasteLevelAsNew",
            "Zoom",        "FreehandTool",  "MirrorPainting", "FlipLeftRight",  "FlipTopBottom",
            "ShiftLeft",   "ShiftRight",    "ShiftUp",        "ShiftDown",      "LevelStrip",
            "Surface",     "Command1"};
        // The first name recorded is the focus as the window opens, before any Tab press; that is
        // why the loop starts at 1.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            open_->driver.pressTab();
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Checks the drawn level: one white Solid bar in cell (0, 0), and a frame around the level in
    // the text colour.
    void surfaceShowsTheLevelInsideTheFrame() {
        const QRgb face = colour(WindowColours::kButtonFace).rgb();
        const QRgb text = colour(WindowColours::kWindowText).rgb();
        const QImage& image = open_->form.surfaceImage();
        // The surface image has the canvas's 347 x 337 size with no zoom applied, in a 32-bit RGB
        // format.
        QCOMPARE(image.size(), QSize(347, 337));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Cell (0, 0) is Solid: its bar runs from x 10 to 15 at y 10, the pen 4 pixels wide
        // from one pixel before each point, so it covers x 9 … 17, y 9 … 12.
        QCOMPARE(open_->driver.plotted({9, 9}), qRgb(255, 255, 255));
        QCOMPARE(open_->driver.plotted({17, 12}), qRgb(255, 255, 255));
        QCOMPARE(open_->driver.plotted({8, 9}), face);
        QCOMPARE(open_->driver.plotted({18, 12}), face);
        QCOMPARE(open_->driver.plotted({17, 13}), face);
        // QTRY_COMPARE keeps processing events until the on-screen pixel matches, because the
        // screen may not have been painted yet.
        QTRY_COMPARE(open_->driver.shown({12, 10}), qRgb(255, 255, 255));
        // The grab is taken in the window's own coordinates, so its points can be compared with
        // canvas positions.
        const QImage screen = open_->form.screen()->grabWindow(open_->form.winId()).toImage();
        // Corners and edge midpoints of the frame, spanning x 5 to 319 and y 5 to 209.
        for (const QPoint corner : {QPoint(5, 5), QPoint(319, 5), QPoint(5, 209), QPoint(319, 209),
                                    QPoint(160, 5), QPoint(5, 100)}) {
            QCOMPARE(screen.pixel(corner), text);
        }
        // The points one pixel outside the frame, at (4, 4) and (320, 210), and one pixel inside
        // it, at (6, 6) and (318, 208), are button face, so the frame is exactly one pixel wide.
        for (const QPoint outside :
             {QPoint(4, 4), QPoint(320, 210), QPoint(6, 6), QPoint(318, 208)}) {
            QCOMPARE(screen.pixel(outside), face);
        }
    }
};

// Creates the QApplication and runs every private slot in order.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
