#include "canvas_keyboard.h"

#include "level_editor.h"

namespace qlb {

void CanvasKeyboard::press(CanvasKey key, bool shift) {
    const LevelCanvas::BarStart at = cursor_.pointer();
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
            editor_.Form_MouseMove(kLeftButton, kShiftKey, at.x0, at.y);
        } else {
            editor_.Form_MouseDown(kLeftButton, 0, at.x0, at.y);
            editor_.Form_MouseUp(kLeftButton, 0, at.x0, at.y);
        }
        return;
    }
    if (shift && !editor_.keyboardStroke()) {
        editor_.keyboardPenDown(at.x0, at.y);
    }
    move(key);
    if (editor_.keyboardStroke()) {
        const LevelCanvas::BarStart to = cursor_.pointer();
        editor_.Form_MouseMove(kLeftButton, kShiftKey, to.x0, to.y);
    }
}

void CanvasKeyboard::release() {
    editor_.keyboardPenUp();
}

void CanvasKeyboard::move(CanvasKey key) {
    switch (key) {
        case CanvasKey::Left:
            cursor_.move(0, -1);
            break;
        case CanvasKey::Right:
            cursor_.move(0, 1);
            break;
        case CanvasKey::Up:
            cursor_.move(-1, 0);
            break;
        case CanvasKey::Down:
            cursor_.move(1, 0);
            break;
        case CanvasKey::Home:
            cursor_.toRowStart();
            break;
        case CanvasKey::End:
            cursor_.toRowEnd();
            break;
        case CanvasKey::Space:
            break;
    }
}

}  // namespace qlb
