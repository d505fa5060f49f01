#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <iterator>
#include <memory>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"
#include "open_form.h"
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
    std::unique_ptr<OpenForm<CountingForm>> open_;

  private slots:
    void initTestCase() {
        // One level: every position the cases end at is a level slot the editor can draw.
        open_ = std::make_unique<OpenForm<CountingForm>>(LevelFolder::emptyLevelFile(1));
        // Started: the user's moves reach the editor from now on.
        QCOMPARE(open_->form.editor().levelCount(), 1);
    }

    void cleanupTestCase() { open_.reset(); }

    void notifiesTheEditorOncePerChangeAfterTheChange_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSelectorCases)); ++i) {
            QTest::newRow(kSelectorCases[i].name) << i;
        }
    }

    void notifiesTheEditorOncePerChangeAfterTheChange() {
        QFETCH(int, index);
        const SelectorCase& c = kSelectorCases[index];
        auto* const bar = open_->driver.control<QScrollBar>("VScroll1");
        {
            const QSignalBlocker quiet(bar);
            bar->setRange(c.start.min, c.start.max);
            bar->setValue(c.start.value);
        }
        open_->form.focusCalls = 0;
        switch (c.change) {
            case SelectorCase::Change::Min:
                open_->form.setSelectorMin(c.argument);
                break;
            case SelectorCase::Change::Max:
                open_->form.setSelectorMax(c.argument);
                break;
            case SelectorCase::Change::Value:
                open_->form.setSelectorValue(c.argument);
                break;
            case SelectorCase::Change::UserMoves:
                bar->setValue(c.argument);  // as a click or a released thumb reports it
                break;
        }
        QCOMPARE(bar->minimum(), int(c.end.min));
        QCOMPARE(bar->maximum(), int(c.end.max));
        QCOMPARE(open_->form.selectorValue(), c.end.value);
        QCOMPARE(open_->form.focusCalls, c.notifications);
        if (c.notifications > 0) {
            QCOMPARE(int(open_->form.editor().currentLevel()), c.end.value - 1);
        }
    }
};

QTEST_MAIN(Form1SelectorTest)
#include "form1_selector_test.moc"
