/*
 * Binds each selection key to a window-wide shortcut whose activation hands the matching editor
 * handler to dispatch rather than calling it. The shortcuts are children of the window, and only
 * the editor's address is kept, so the editor must outlive them.
 */
#include "selection_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace qlb {

SelectionKeys::SelectionKeys(LevelEditor& editor,
                             std::function<void(std::function<void()>)> dispatch, QWidget* window)
    : QObject(window) {
    const auto bind = [&](const QList<QKeySequence>& keys, void (LevelEditor::*handler)()) {
        auto* const shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        // The editor by its own address: the handler runs later, through the window's queue.
        connect(shortcut, &QShortcut::activated, this,
                [dispatch, editor = &editor, handler] { dispatch([=] { (editor->*handler)(); }); });
    };
    bind({QKeySequence(Qt::CTRL | Qt::Key_A)}, &LevelEditor::selectAll);
    bind({QKeySequence(Qt::CTRL | Qt::Key_X)}, &LevelEditor::cutSelection);
    bind({QKeySequence(Qt::Key_Delete)}, &LevelEditor::clearSelection);
    // Return and the keypad's Enter both place the float.
    bind({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, &LevelEditor::placeFloat);
    bind({QKeySequence(Qt::Key_Escape)}, &LevelEditor::escape);
}

}  // namespace qlb
