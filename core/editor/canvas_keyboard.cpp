/*
 * Maps canvas keys to editor calls. A floating block takes the arrows. Other tools than Freehand
 * get Space and cursor moves through the editor's keyboard entry points. Freehand replays the
 * mouse handlers, using the start of the cursor cell's bar as the pointer position.
 */
#include "canvas_keyboard.h"

#include "level_editor.h"
#include "mouse_masks.h"

namespace qlb {

void CanvasKeyboard::press(CanvasKey key, bool shift) {
    // Taken before any move, so a pen put down with Shift starts on the cell the cursor is
    // leaving.
    const LevelCanvas::BarStart at = cursor_.pointer();
    // Home, End and Space have no step, so they go on to the tool handling even while a block
    // floats.
    if (const std::optional<Step> step = arrowStep(key); step && editor_.selection().floating()) {
        editor_.shiftLevel(step->rows, step->columns);  // moves the floating block
        return;
    }
    if (editor_.tool() != Tool::Freehand) {
        // Space marks, paints or fills at the cursor; the arrows take a shape along.
        if (key == CanvasKey::Space) {
            editor_.keyboardToolAt(cursor_.cell());
        } else {
            move(key);
            editor_.keyboardShapeTo(cursor_.cell());
        }
        return;
    }
    if (key == CanvasKey::Space) {
        // The same path as a mouse press and release at the cursor's cell, or a move there
        // within a stroke.
        if (editor_.keyboardStroke()) {
            // Within a keyboard stroke, Space is a move with the button and Shift held, adding to
            // the stroke instead of starting a new one.
            editor_.Form_MouseMove(MouseMasks::kLeftButton, MouseMasks::kShiftKey, at.x0, at.y);
        } else {
            editor_.Form_MouseDown(MouseMasks::kLeftButton, 0, at.x0, at.y);
            editor_.Form_MouseUp(MouseMasks::kLeftButton, 0, at.x0, at.y);
        }
        return;
    }
    // The pen goes down on the old cell, the cursor moves, and the move below carries the stroke
    // to the new cell.
    if (shift && !editor_.keyboardStroke()) {
        editor_.keyboardPenDown(at.x0, at.y);
    }
    move(key);
    if (editor_.keyboardStroke()) {
        const LevelCanvas::BarStart to = cursor_.pointer();
        editor_.Form_MouseMove(MouseMasks::kLeftButton, MouseMasks::kShiftKey, to.x0, to.y);
    }
}

void CanvasKeyboard::release() {
    editor_.keyboardPenUp();
}

// Rows count downward, so Up is one row less.
std::optional<CanvasKeyboard::Step> CanvasKeyboard::arrowStep(CanvasKey key) {
    switch (key) {
        case CanvasKey::Left:
            return Step{0, -1};
        case CanvasKey::Right:
            return Step{0, 1};
        case CanvasKey::Up:
            return Step{-1, 0};
        case CanvasKey::Down:
            return Step{1, 0};
        case CanvasKey::Home:
        case CanvasKey::End:
        case CanvasKey::Space:
            break;
    }
    return std::nullopt;
}

// Space has no effect on the cursor; the cursor clamps at the grid's edges.
void CanvasKeyboard::move(CanvasKey key) {
    if (const std::optional<Step> step = arrowStep(key)) {
        cursor_.move(step->rows, step->columns);
    } else if (key == CanvasKey::Home) {
        cursor_.toRowStart();
    } else if (key == CanvasKey::End) {
        cursor_.toRowEnd();
    }
}

}  // namespace qlb
