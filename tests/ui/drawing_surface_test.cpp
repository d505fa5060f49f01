/*
 * Checks DrawingSurface::plot on a 347 by 337 image: the point (x, y) inks the 4 by 4 square
 * starting one pixel before the floored coordinates, cut to the image, and nothing else. The rows
 * run from fully inside, through the edges and corners, to points wholly off the image, far away
 * or NaN.
 */
#include <QTest>
#include <limits>

#include "drawing_surface.h"

using namespace qlb;

// Plotting onto the off-screen image, where a point's square may reach past the edges.
class DrawingSurfaceTest : public QObject {
    Q_OBJECT

  private slots:
    void aPointIsTheFourByFourSquareFromOnePixelBeforeItClippedToTheImage_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QRect>("painted");
        QTest::newRow("inside") << 10.0 << 10.0 << QRect(9, 9, 4, 4);
        QTest::newRow("between pixels inside, floored") << 20.5 << 30.7 << QRect(19, 29, 4, 4);
        QTest::newRow("touching the left and top edges") << 1.0 << 1.0 << QRect(0, 0, 4, 4);
        // 0.999 floors to 0, so the square would start at -1 and loses its first row and column,
        // leaving 3 by 3.
        QTest::newRow("cut by the left and top edges") << 0.999 << 0.999 << QRect(0, 0, 3, 3);
        QTest::newRow("touching the right and bottom edges")
            << 343.5 << 333.5 << QRect(342, 332, 4, 4);
        QTest::newRow("reaching the right and bottom edges")
            << 344.0 << 334.0 << QRect(343, 333, 4, 4);
        QTest::newRow("top left corner") << 0.0 << 0.0 << QRect(0, 0, 3, 3);
        // 346 floors to 346, and the square spans 345 to 348, but the last column is 346, so 2 by
        // 2 remains.
        QTest::newRow("bottom right corner") << 346.0 << 336.0 << QRect(345, 335, 2, 2);
        QTest::newRow("last column beyond the right") << 347.0 << 20.0 << QRect(346, 19, 1, 4);
        QTest::newRow("first row beyond the top") << 20.0 << -2.0 << QRect(19, 0, 4, 1);
        QTest::newRow("just beyond the left") << -3.0 << 20.0 << QRect();
        // -2.5 floors to -3, so the square spans -4 to -1 and misses the image entirely.
        QTest::newRow("between pixels, floored") << -2.5 << 20.0 << QRect();
        QTest::newRow("far away") << 1e12 << -1e12 << QRect();
        QTest::newRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << 20.0 << QRect();
    }

    void aPointIsTheFourByFourSquareFromOnePixelBeforeItClippedToTheImage() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QRect, painted);
        // Background and ink differ, so every pixel unlike the background is one the plot touched.
        const QRgb background = qRgb(240, 240, 240);
        const QRgb ink = qRgb(255, 255, 0);
        DrawingSurface surface(QSize(347, 337), QColor(background), Qt::black, nullptr);
        surface.plot(x, y, ink);
        // found grows to the bounding box of every touched pixel, and each of those pixels must be
        // exactly ink.
        QRect found;
        for (int row = 0; row < surface.image().height(); ++row) {
            for (int column = 0; column < surface.image().width(); ++column) {
                if (surface.image().pixel(column, row) != background) {
                    QCOMPARE(surface.image().pixel(column, row), ink);
                    found |= QRect(column, row, 1, 1);
                }
            }
        }
        QCOMPARE(found, painted);
        // A bounding box alone would pass with holes in it, so this second pass requires every
        // pixel inside it to be ink.
        if (!painted.isEmpty()) {
            const int count = painted.width() * painted.height();
            int inked = 0;
            for (int row = painted.top(); row <= painted.bottom(); ++row) {
                for (int column = painted.left(); column <= painted.right(); ++column) {
                    inked += surface.image().pixel(column, row) == ink ? 1 : 0;
                }
            }
            QCOMPARE(inked, count);
        }
    }
};

QTEST_MAIN(DrawingSurfaceTest)
#include "drawing_surface_test.moc"
