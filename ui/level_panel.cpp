/*
 * Builds the panel beside the canvas. A scroll area holds the level strip, and a box holds a
 * column of operation buttons, any controls the window adds, and the tool buttons; the box runs
 * left to right or top to bottom. Each operation is a QAction with a window-wide key, an entry in
 * the strip's context menu and a button. Triggering it hands a call of a LevelEditor member to
 * hooks_.dispatch. narrowestWidth and arrange size the panel for a height.
 */
#include "level_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "colour_conversion.h"
#include "key_tooltip.h"
#include "level_strip.h"
#include "level_thumbnail.h"
#include "tool_buttons.h"
#include "window_colours.h"

namespace qlb {

// One row of the operations table; run is the LevelEditor member, taking no arguments, that the
// action calls.
struct LevelPanel::Operation {
    const char* name;  // the button's object name
    const char* text;
    QString doing;  // what it does, for the tooltip
    QKeySequence key;
    void (LevelEditor::*run)();
};

LevelPanel::LevelPanel(LevelEditor& editor, Hooks hooks, QWidget* parent)
    : QWidget(parent), editor_(editor), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("LevelPanel"));
    setAccessibleName(QStringLiteral("Level set"));
    strip_ = new LevelStrip(editor.document().levels(), WindowColours::kButtonFace, this);
    // A click in the strip goes to showLevel, not dispatch, so the level is shown through the
    // selector.
    connect(strip_, &LevelStrip::levelChosen, this, [this](int level) { hooks_.showLevel(level); });
    connect(strip_, &LevelStrip::levelDragged, this, [this](int from, int to) {
        // Captures the editor's address and both indices by value, since the queued handler may
        // run after this lambda has returned.
        hooks_.dispatch([editor = &editor_, from, to] { editor->moveLevel(from, to); });
    });
    // The context menu lists the actions that addOperation adds to the strip.
    strip_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // On the canvas's background, as the window's own part beside it is.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(WindowColours::kButtonFace));
    setPalette(colours);
    setAutoFillBackground(true);
    auto* const layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    stripArea_ = new QScrollArea(this);
    stripArea_->setObjectName(QStringLiteral("LevelStripArea"));
    stripArea_->setFrameShape(QFrame::NoFrame);
    stripArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripArea_->setFocusPolicy(Qt::NoFocus);
    stripArea_->setWidget(strip_);
    stripArea_->viewport()->setAutoFillBackground(false);
    layout->addWidget(stripArea_);
    buttonBox_ = new QBoxLayout(QBoxLayout::LeftToRight);
    buttonBox_->setSpacing(kSpacing);
    layout->addLayout(buttonBox_);
    buttonColumn_ = new QVBoxLayout;
    buttonColumn_->setSpacing(2);  // as the tool buttons beside them
    buttonBox_->addLayout(buttonColumn_);
    buttonBox_->setAlignment(buttonColumn_, Qt::AlignTop);
    tools_ = new ToolButtons(editor, hooks_.dispatch, this);
    buttonBox_->addWidget(tools_, 0, Qt::AlignTop);
    buttonBox_->addStretch(1);
    // This order is the order of the buttons down the column and of the entries in the strip's
    // context menu.
    const std::array<Operation, 7> operations{{
        {"DuplicateLevel", "Duplicate", QStringLiteral("Duplicate the level shown"),
         QKeySequence(Qt::CTRL | Qt::Key_D), &LevelEditor::duplicateLevel},
        {"InsertLevel", "Insert", QStringLiteral("Insert an empty level after the level shown"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &LevelEditor::insertLevel},
        {"MoveLevelUp", "Move up", QStringLiteral("Move the level shown one place up"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), &LevelEditor::moveLevelUp},
        {"MoveLevelDown", "Move down", QStringLiteral("Move the level shown one place down"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown), &LevelEditor::moveLevelDown},
        {"CopyLevel", "Copy",
         QStringLiteral("Copy the selection, or the level shown, to the clipboard"),
         QKeySequence(QKeySequence::Copy), &LevelEditor::copyLevel},
        {"PasteLevel", "Paste",
         QStringLiteral("Paste a block of cells to place, or a level over the level shown"),
         QKeySequence(QKeySequence::Paste), &LevelEditor::pasteLevel},
        {"PasteLevelAsNew", "Paste as new",
         QStringLiteral("Paste a level as a new level after the level shown"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &LevelEditor::pasteLevelAsNew},
    }};
    for (const Operation& operation : operations) {
        addOperation(operation);
    }
}

void LevelPanel::addOperation(const Operation& operation) {
    auto* const action = new QAction(QString::fromUtf8(operation.text), this);
    action->setShortcut(operation.key);
    // Anywhere in the window, as the buttons' keys are.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(keyTooltip(operation.doing, operation.key));
    // The editor by its own address: the handler runs later, through the window's queue.
    connect(action, &QAction::triggered, this, [this, editor = &editor_, run = operation.run] {
        // Applies the captured member pointer to the editor; for example,
        // &LevelEditor::duplicateLevel calls editor->duplicateLevel().
        hooks_.dispatch([editor, run] { (editor->*run)(); });
    });
    strip_->addAction(action);

    auto* const button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(operation.name));
    // The button takes its text and tooltip from the action and triggers it when clicked.
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonColumn_->addWidget(button);
    buttons_.append(button);
}

void LevelPanel::levelsChanged(const LevelChange& change) {
    strip_->levelsChanged(change);
}

// Marks the current level in the strip. When a level exists, it also scrolls the strip area to the
// centre of that level's picture, with half the picture's size as margin, so the whole picture
// shows where it fits.
void LevelPanel::follow() {
    strip_->showLevel(editor_.currentLevel());
    if (editor_.levelCount() > 0) {
        const QRect shown = strip_->thumbnail(editor_.currentLevel()).geometry();
        stripArea_->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2,
                                  shown.height() / 2);
    }
    tools_->follow(editor_);
}

QList<QWidget*> LevelPanel::focusOrder() const {
    // Tab visits the operation buttons, then the added controls, then the tools, then the strip.
    return QList<QWidget*>{buttons_} << controls_ << tools_->focusOrder() << strip_;
}

void LevelPanel::addControl(QWidget* control) {
    control->setParent(this);
    buttonColumn_->addWidget(control);
    controls_.append(control);
}

// Stacked means both boxes, plus one kSpacing between them, fit in the height less the top and
// bottom margins; for example, 200 + 6 + 150 = 356 fits a height of 372 or more.
bool LevelPanel::buttonsStackAt(int height) const {
    return buttonColumn_->sizeHint().height() + kSpacing + tools_->sizeHint().height() <=
           height - 2 * kMargin;
}

int LevelPanel::buttonsWidth(bool stacked) const {
    const int operations = buttonColumn_->sizeHint().width();
    const int tools = tools_->sizeHint().width();
    // When stacked, the wider box sets the width; side by side, it is both widths plus kSpacing.
    return stacked ? std::max(operations, tools) : operations + kSpacing + tools;
}

int LevelPanel::visibleRows(int height) const {
    // At least one row even when the room is less than one picture's pitch; for example, room 250
    // with a pitch 60 high gives 4 rows.
    const int room = height - 2 * kMargin - LevelStrip::kGap;
    return std::max(room / strip_->pitch().height(), 1);
}

int LevelPanel::stripAreaWidth(int columns, bool scrolled) const {
    const int scrollBar = scrolled ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return strip_->sizeFor(columns).width() + scrollBar;
}

int LevelPanel::narrowestWidth(int height) const {
    // One column with a scroll bar, plus the buttons at their width for this height and the right
    // margin; the left side has no margin.
    return stripAreaWidth(1, true) + kSpacing + buttonsWidth(buttonsStackAt(height)) + kMargin;
}

int LevelPanel::arrange(int height, int maxWidth) {
    const bool stacked = buttonsStackAt(height);
    buttonBox_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The width the strip area may take: maxWidth less the buttons, the spacing before them and
    // the right margin.
    const int room = maxWidth - kSpacing - buttonsWidth(stacked) - kMargin;
    const int rows = visibleRows(height);
    // Every picture in view where the width allows, otherwise as many columns as fit.
    int columns = (LevelSet::kMaxCount + rows - 1) / rows;
    bool scrolled = false;
    // When that is too wide, a scroll bar is needed, and the count of columns grows from one while
    // the next column still fits beside the scroll bar.
    if (stripAreaWidth(columns, false) > room) {
        scrolled = true;
        columns = 1;
        while (stripAreaWidth(columns + 1, true) <= room) {
            ++columns;
        }
    }
    strip_->setColumns(columns);
    stripArea_->setVerticalScrollBarPolicy(scrolled ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    stripArea_->setFixedWidth(stripAreaWidth(columns, scrolled));
    // The width returned adds the strip area's fixed width, the spacing, the buttons and the right
    // margin.
    const int width = stripArea_->width() + kSpacing + buttonsWidth(stacked) + kMargin;
    resize(width, height);
    return width;
}

}  // namespace qlb
