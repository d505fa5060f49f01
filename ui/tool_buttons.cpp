/*
 * Builds a grid of buttons, each with its own window-wide shortcut, and routes both the click and
 * the key through dispatch to a function of the editor. The six tools sit in an exclusive button
 * group whose ids are the Tool values, so follow() can find the button for the editor's tool.
 * Mirror is checkable on its own. Once a handler has run, follow() sets the checked states again
 * from the editor.
 */
#include "tool_buttons.h"

#include <QGridLayout>
#include <QShortcut>
#include <QToolButton>

#include "key_tooltip.h"
#include "selection_keys.h"

namespace qlb {

ToolButtons::ToolButtons(LevelEditor& editor, std::function<void(std::function<void()>)> dispatch,
                         QWidget* parent)
    : QWidget(parent), editor_(editor), dispatch_(std::move(dispatch)) {
    setObjectName(QStringLiteral("ToolButtons"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(2);
    // Checking one tool unchecks the others, so at most one shows checked.
    tools_.setExclusive(true);
    // The tools take rows 0 to 5 across both columns, the transforms rows 6 to 8, and the shift
    // arrows rows 9 and 10. Row 11 takes the spare height.
    addTool("FreehandTool", tr("Freehand"), tr("Paint cell by cell as you drag"),
            QKeySequence(Qt::Key_B), Tool::Freehand, 0);
    addTool("LineTool", tr("Line"), tr("Paint a line from the press to the release"),
            QKeySequence(Qt::Key_L), Tool::Line, 1);
    addTool("RectangleTool", tr("Rectangle"), tr("Paint the outline of a rectangle"),
            QKeySequence(Qt::Key_R), Tool::Rectangle, 2);
    addTool("FilledRectangleTool", tr("Filled rectangle"), tr("Paint every cell of a rectangle"),
            QKeySequence(Qt::SHIFT | Qt::Key_R), Tool::FilledRectangle, 3);
    addTool("FillTool", tr("Fill"), tr("Paint the region of cells like the clicked one"),
            QKeySequence(Qt::Key_F), Tool::Fill, 4);
    addTool("SelectTool", tr("Select"), tr("Select cells to copy, cut, clear, flip or move"),
            QKeySequence(Qt::Key_S), Tool::Select, 5);
    mirror_ =
        addButton({"MirrorPainting", tr("Mirror"), tr("Paint every cell at its mirror image too"),
                   QKeySequence(Qt::Key_M), [](LevelEditor& e) { e.toggleMirror(); }},
                  6, 0);
    // Mirror is checkable alone, outside the group, because it is on or off beside any tool.
    mirror_->setCheckable(true);
    addButton({"FlipLeftRight", tr("Flip left–right"),
               tr("Flip the selection, or the level shown, left to right"), QKeySequence(Qt::Key_X),
               [](LevelEditor& e) { e.flipLeftRight(); }},
              7, 0);
    addButton({"FlipTopBottom", tr("Flip top–bottom"),
               tr("Flip the selection, or the level shown, top to bottom"), QKeySequence(Qt::Key_Y),
               [](LevelEditor& e) { e.flipTopBottom(); }},
              8, 0);
    addShifts(9);
    grid_->setRowStretch(11, 1);
    // Parented to this widget, it lives as long as the buttons do.
    new SelectionKeys(editor_, dispatch_, this);
}

void ToolButtons::addShifts(int row) {
    // There are two arrows a row, one column each: left and right above, up and down below.
    addButton({"ShiftLeft", QStringLiteral("\u2190"),
               tr("Shift the level shown one cell left, or move the selection"),
               QKeySequence(Qt::ALT | Qt::Key_Left), [](LevelEditor& e) { e.shiftLevel(0, -1); }},
              row, 0, 1);
    addButton({"ShiftRight", QStringLiteral("\u2192"),
               tr("Shift the level shown one cell right, or move the selection"),
               QKeySequence(Qt::ALT | Qt::Key_Right), [](LevelEditor& e) { e.shiftLevel(0, 1); }},
              row, 1, 1);
    addButton({"ShiftUp", QStringLiteral("\u2191"),
               tr("Shift the level shown one cell up, or move the selection"),
               QKeySequence(Qt::ALT | Qt::Key_Up), [](LevelEditor& e) { e.shiftLevel(-1, 0); }},
              row + 1, 0, 1);
    addButton({"ShiftDown", QStringLiteral("\u2193"),
               tr("Shift the level shown one cell down, or move the selection"),
               QKeySequence(Qt::ALT | Qt::Key_Down), [](LevelEditor& e) { e.shiftLevel(1, 0); }},
              row + 1, 1, 1);
}

QToolButton* ToolButtons::addButton(const Command& command, int row, int column, int columnSpan) {
    auto* const button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(command.name));
    button->setText(command.text);
    button->setToolTip(keyTooltip(command.doing, command.key));
    // The arrows say nothing to a listener: the name says what the button does.
    button->setAccessibleName(columnSpan == 1 ? command.doing : command.text);
    button->setAccessibleDescription(command.doing);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Click and key share run, which hands the command to dispatch with the editor's address, so
    // both run the way the window runs every handler.
    const auto run = [this, action = command.run] {
        dispatch_([editor = &editor_, action] { action(*editor); });
    };
    connect(button, &QToolButton::clicked, this, run);
    // Parented to this widget with a window context, the key works wherever the focus is in the
    // window.
    auto* const shortcut = new QShortcut(command.key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, run);
    grid_->addWidget(button, row, column, 1, columnSpan);
    buttons_.append(button);
    return button;
}

void ToolButtons::addTool(const char* name, const QString& text, const QString& doing,
                          QKeySequence key, Tool tool, int row) {
    QToolButton* const button =
        addButton({name, text, doing, key, [tool](LevelEditor& e) { e.chooseTool(tool); }}, row, 0);
    button->setCheckable(true);
    // The button's id is the tool's value, the key follow() looks it up by.
    tools_.addButton(button, static_cast<int>(tool));
}

void ToolButtons::follow(const LevelEditor& editor) {
    // button() gives null for a tool with no button, and the check marks are then left as they
    // are.
    if (QAbstractButton* const inUse = tools_.button(static_cast<int>(editor.tool()))) {
        inUse->setChecked(true);
    }
    mirror_->setChecked(editor.mirror());
}

}  // namespace qlb
