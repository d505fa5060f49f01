#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <iterator>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "selector_cases.h"

using namespace qlb;

namespace {

// The window as it is, counting the editor's VScroll1_Change calls by the focus call that each
// of them ends with.
class CountingForm : public Form1 {
  public:
    void focusSolidButton() override {
        ++focusCalls;
        Form1::focusSolidButton();
    }

    int focusCalls = 0;
};

}  // namespace

// The selector's cases that the recording view runs in tests/selector_rule_test.cpp, here
// against the window's scroll bar.
class Form1SelectorTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<LevelFolder> folder_;
    std::unique_ptr<CountingForm> form_;
    std::unique_ptr<FormDriver> driver_;

  private slots:
    void initTestCase() {
        // One level: every position the cases end at is a level slot the editor can draw.
        folder_ = std::make_unique<LevelFolder>(LevelFolder::levelFileOf(LevelStore(), 1));
        form_ = std::make_unique<CountingForm>();
        driver_ = std::make_unique<FormDriver>(*form_);
        QVERIFY(driver_->open());
        // Started: the user's moves reach the editor from now on.
        QCOMPARE(form_->editor().levelCount(), 1);
    }

    void cleanupTestCase() {
        driver_.reset();
        form_.reset();
        folder_.reset();
    }

    void notifiesTheEditorOncePerChangeAfterTheChange_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSelectorCases)); ++i) {
            QTest::newRow(kSelectorCases[i].name) << i;
        }
    }

    void notifiesTheEditorOncePerChangeAfterTheChange() {
        QFETCH(int, index);
        const SelectorCase& c = kSelectorCases[index];
        auto* const bar = driver_->control<QScrollBar>("VScroll1");
        {
            const QSignalBlocker quiet(bar);
            bar->setRange(c.start.min, c.start.max);
            bar->setValue(c.start.value);
        }
        form_->focusCalls = 0;
        switch (c.change) {
            case SelectorCase::Change::Min:
                form_->setSelectorMin(c.argument);
                break;
            case SelectorCase::Change::Max:
                form_->setSelectorMax(c.argument);
                break;
            case SelectorCase::Change::Value:
                form_->setSelectorValue(c.argument);
                break;
            case SelectorCase::Change::UserMoves:
                bar->setValue(c.argument);  // as a click or a released thumb reports it
                break;
        }
        QCOMPARE(bar->minimum(), int(c.end.min));
        QCOMPARE(bar->maximum(), int(c.end.max));
        QCOMPARE(form_->selectorValue(), c.end.value);
        QCOMPARE(form_->focusCalls, c.notifications);
        if (c.notifications > 0) {
            QCOMPARE(int(form_->editor().currentLevel()), c.end.value - 1);
        }
    }
};

QTEST_MAIN(Form1SelectorTest)
#include "form1_selector_test.moc"
