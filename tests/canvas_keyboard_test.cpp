#include "canvas_keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "level_text.h"

using namespace qlb;

namespace {

class KeyboardStrokes : public EditorFixture {
  protected:
    KeyboardStrokes() { start(LevelStore(), 2); }

    // Level 0 holds Solid at exactly these cells.
    void expectSolidAt(const std::vector<Cell>& cells) {
        LevelStore expected;
        for (const Cell& cell : cells) {
            expected.set(0, cell.row, cell.column, kSolid);
        }
        EXPECT_EQ(formatLevels(editor.store(), 2), formatLevels(expected, 2));
    }

    CanvasKeyboard keyboard{editor};
};

TEST_F(KeyboardStrokes, ShiftWithMovesPaintsFromTheCursorUntilShiftIsLetGo) {
    keyboard.press(CanvasKey::Right, true);
    keyboard.press(CanvasKey::Down, true);
    EXPECT_TRUE(editor.keyboardStroke());
    keyboard.release();
    EXPECT_FALSE(editor.penDown());
    keyboard.press(CanvasKey::Right, false);
    expectSolidAt({{0, 0}, {0, 1}, {1, 1}});
    editor.undo();
    expectSolidAt({});
}

// Whatever lifts the pen in the middle of a keyboard stroke ends it, and the next move with Shift
// still held starts a new stroke from the cursor.
TEST_F(KeyboardStrokes, WhateverLiftsThePenEndsTheStrokeAndTheNextShiftMoveStartsAnother) {
    struct Case {
        const char* name;
        std::function<void(LevelEditor&)> liftPen;
        std::vector<Cell> painted;
    };
    const auto mouseClick = [](LevelEditor& editor) {
        editor.Form_MouseDown(1, 0, 100, 100);  // cell (18, 9)
        editor.Form_MouseUp(1, 0, 100, 100);
    };
    const Case cases[] = {
        {"a mouse press and release", mouseClick, {{0, 0}, {0, 1}, {0, 2}, {18, 9}}},
        {"redo with nothing to redo",
         [](LevelEditor& editor) { editor.redo(); },
         {{0, 0}, {0, 1}, {0, 2}}},
        {"undo", [](LevelEditor& editor) { editor.undo(); }, {{0, 1}, {0, 2}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start(LevelStore(), 2);
        CanvasKeyboard fresh(editor);
        fresh.press(CanvasKey::Right, true);
        test.liftPen(editor);
        EXPECT_FALSE(editor.keyboardStroke());
        fresh.press(CanvasKey::Right, true);
        EXPECT_TRUE(editor.keyboardStroke());
        expectSolidAt(test.painted);
        fresh.release();
    }
}

TEST_F(KeyboardStrokes, SpacePaintsTheCursorsCellAloneOrAsPartOfTheStroke) {
    keyboard.press(CanvasKey::Down, false);
    keyboard.press(CanvasKey::Space, false);
    EXPECT_FALSE(editor.penDown());
    keyboard.press(CanvasKey::Right, true);
    keyboard.press(CanvasKey::Space, true);
    EXPECT_TRUE(editor.keyboardStroke());
    keyboard.release();
    expectSolidAt({{1, 0}, {1, 1}});
    editor.undo();  // the stroke, Space within it included
    expectSolidAt({{1, 0}});
}

TEST_F(KeyboardStrokes, SpaceDuringAMouseDragPaintsTheCursorsCellAndEndsTheDrag) {
    editor.Form_MouseDown(1, 0, 100, 100);  // cell (18, 9)
    keyboard.press(CanvasKey::Space, false);
    EXPECT_FALSE(editor.penDown());
    editor.Form_MouseMove(1, 0, 200, 100);  // the rest of the drag paints nothing
    editor.Form_MouseUp(1, 0, 200, 100);
    expectSolidAt({{0, 0}, {18, 9}});
}

TEST_F(KeyboardStrokes, AMousePressTakesTheStrokeFromTheKeyboard) {
    keyboard.press(CanvasKey::Right, true);
    editor.Form_MouseDown(1, 0, 100, 100);
    EXPECT_TRUE(editor.penDown());
    EXPECT_FALSE(editor.keyboardStroke());
    keyboard.release();  // Shift let go: the mouse's stroke goes on
    EXPECT_TRUE(editor.penDown());
}

// A view that calls back into the editor where it must not: from inside a level change.
class IntrusiveView : public RecordingView {
  public:
    std::function<void()> onFocusSolid;
    void focusSolidButton() override {
        RecordingView::focusSolidButton();
        if (onFocusSolid) {
            onFocusSolid();
        }
    }
};

TEST(NestedHandlers, AHandlerCalledWhileAnotherRunsIsRefusedAsAFault) {
    const TemporaryFolder folder;
    IntrusiveView view;
    LevelEditor editor(view);
    view.attach(editor);
    const LevelStore empty;
    saveLevels(empty, 2);
    editor.Form_Activate();
    view.onFocusSolid = [&] { editor.Form_MouseUp(1, 0, 0, 0); };
    try {
        editor.undo();  // nothing to undo: no level change, nothing nested
        editor.Command4_Click();
        FAIL() << "the nested call ran";
    } catch (const std::logic_error& fault) {
        EXPECT_STREQ(fault.what(),
                     "The editor's Form_MouseUp was called while its VScroll1_Change was running");
    }
    view.onFocusSolid = nullptr;
    view.userMovesSelector(1);  // the selector's notification alone is no nesting
    editor.Command4_Click();
    EXPECT_EQ(editor.levelCount(), 4);
}

}  // namespace
