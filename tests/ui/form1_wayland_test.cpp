#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "form1.h"
#include "level_folder.h"
#include "window_system.h"

using namespace qlb;

namespace {

// Counts the activations that reach a widget.
class ActivationCounter : public QObject {
  public:
    explicit ActivationCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

}  // namespace

// The window on a Wayland compositor that never activates it, as wayland_session.sh runs one.
class Form1WaylandTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(onWayland(), qPrintable(QStringLiteral("Needs a Wayland session, not ") +
                                         QGuiApplication::platformName()));
        // Placing and activating are the compositor's: the window must not ask and be refused.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    void readsTheLevelsOnceOnScreenWithoutAnActivation() {
        LevelStore store;
        store.set(0, 0, 0, kSolid);
        LevelFolder folder(LevelFolder::levelFileOf(store, 3));
        Form1 form;
        const ActivationCounter activations(form);
        form.show();
        QTRY_COMPARE_WITH_TIMEOUT(form.editor().levelCount(), 3, 20000);
        QVERIFY(form.windowHandle()->isExposed());
        QVERIFY2(activations.count() == 0,
                 "The compositor activated the window, so this test proves nothing: it needs one "
                 "that never does, such as weston with no seat");
        QCOMPARE(form.surfaceImage().pixel(12, 10), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(Form1WaylandTest)
#include "form1_wayland_test.moc"
