/*
 * Runs each shared SelectorCase against a RecordingView with a LevelEditor attached. The test
 * makes one change to the selector's range or position. It then checks the final range and
 * position, how many times the editor was notified, and that a notified editor reads the new
 * position and not an old one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_editor.h"
#include "recording_view.h"
#include "selector_cases.h"

using namespace qlb;

namespace {

class RecordingViewSelector : public testing::TestWithParam<SelectorCase> {};

// The window runs the same cases in tests/ui/form1_selector_test.cpp.
TEST_P(RecordingViewSelector, NotifiesTheEditorOncePerChangeAfterTheChange) {
    const SelectorCase& c = GetParam();
    RecordingView view(c.start.min, c.start.max, c.start.value);
    // The editor is built on the view and then attached back to it, so that each move of the view
    // calls the editor's VScroll1_Change.
    LevelEditor editor(view);
    view.attach(editor);
    switch (c.change) {
        case SelectorCase::Change::Min:
            view.setSelectorMin(c.argument);
            break;
        case SelectorCase::Change::Max:
            view.setSelectorMax(c.argument);
            break;
        case SelectorCase::Change::Value:
            view.setSelectorValue(c.argument);
            break;
        case SelectorCase::Change::UserMoves:
            view.userMovesSelector(c.argument);
            break;
    }
    EXPECT_EQ(view.selectorMin(), c.end.min);
    EXPECT_EQ(view.selectorMax(), c.end.max);
    EXPECT_EQ(view.selectorValue(), c.end.value);
    // Every VScroll1_Change ends by handing the focus to Solid.
    const std::vector<std::string> calls = view.callNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "focus Solid"), c.notifications);
    if (c.notifications > 0) {
        // Selector positions count from one and levels from zero, so a position of 3 should leave
        // the editor on level 2.
        EXPECT_EQ(editor.currentLevel(), c.end.value - 1) << "the editor read an old position";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingViewSelector, testing::ValuesIn(kSelectorCases),
                         [](const testing::TestParamInfo<SelectorCase>& info) {
                             return info.param.name;
                         });

}  // namespace
