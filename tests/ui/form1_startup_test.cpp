#include <QApplication>
#include <QExposeEvent>
#include <QTest>
#include <QWindow>

#include "form1.h"
#include "level_folder.h"

using namespace qlb;

namespace {

// Holds back a window's activation and the exposure of its native window, so that a test
// delivers each when it chooses.
class ArrivalGate : public QObject {
  public:
    explicit ArrivalGate(Form1& form) : form_(form) { qApp->installEventFilter(this); }

    void activate() {
        QEvent activation(QEvent::WindowActivate);
        deliver(&form_, &activation);
    }

    void expose() {
        QExposeEvent exposure(QRegion(form_.rect()));
        deliver(form_.windowHandle(), &exposure);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (delivering_) {
            return false;
        }
        return (watched == &form_ && event->type() == QEvent::WindowActivate) ||
               (watched == form_.windowHandle() && event->type() == QEvent::Expose);
    }

  private:
    void deliver(QObject* receiver, QEvent* event) {
        delivering_ = true;
        QCoreApplication::sendEvent(receiver, event);
        delivering_ = false;
    }

    Form1& form_;
    bool delivering_ = false;
};

}  // namespace

// When the window reads its levels: on its first activation or once it is on screen, whichever
// comes first, and only then.
class Form1StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void startsOnceOnWhicheverComesFirst_data() {
        QTest::addColumn<bool>("activatedFirst");
        QTest::newRow("activation, then exposure") << true;
        QTest::newRow("exposure without activation, then activation") << false;
    }

    void startsOnceOnWhicheverComesFirst() {
        QFETCH(bool, activatedFirst);
        LevelFolder folder(LevelFolder::emptyLevelFile(3));
        Form1 form;
        ArrivalGate gate(form);
        form.show();
        // On screen for the platform, but neither has reached the window yet.
        QTRY_VERIFY(form.windowHandle()->isExposed());
        QTest::qWait(100);
        QCOMPARE(form.editor().levelCount(), 0);

        if (activatedFirst) {
            gate.activate();
        } else {
            gate.expose();
        }
        QTRY_COMPARE(form.editor().levelCount(), 3);

        // A second start-up would read the file again and find the new count.
        folder.writeLevelFile(LevelFolder::emptyLevelFile(5));
        if (activatedFirst) {
            gate.expose();
        } else {
            gate.activate();
        }
        QTest::qWait(200);
        gate.expose();
        gate.activate();
        QTest::qWait(200);
        QCOMPARE(form.editor().levelCount(), 3);
    }

    void hiddenWindowNeverStarts() {
        LevelFolder folder(LevelFolder::emptyLevelFile(3));
        Form1 form;
        ArrivalGate gate(form);
        form.show();
        QTRY_VERIFY(form.windowHandle()->isExposed());
        gate.expose();
        // Hidden before the start-up queued by the exposure runs.
        form.hide();
        QTest::qWait(200);
        QCOMPARE(form.editor().levelCount(), 0);
    }
};

QTEST_MAIN(Form1StartUpTest)
#include "form1_startup_test.moc"
