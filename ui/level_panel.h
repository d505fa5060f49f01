#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "level_change.h"
#include "level_editor.h"

class QAction;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace qlb {

class LevelStrip;
class ToolButtons;

// The part of the window beside the level canvas: the strip of every level, the level
// operations, each a button, a key that works anywhere in the window and an entry in the strip's
// context menu, and the tools.
class LevelPanel : public QWidget {
    Q_OBJECT

  public:
    // How the panel reaches the editor: dispatch runs a handler of it as the window runs every
    // handler, and showLevel shows a level through the level selector.
    struct Hooks {
        std::function<void(std::function<void()>)> dispatch;
        std::function<void(int level)> showLevel;
    };

    LevelPanel(LevelEditor& editor, Hooks hooks, QWidget* parent);

    void levelsChanged(const LevelChange& change);
    // Once a handler has run: marks the level shown.
    void follow();
    // The panel's controls in the order the Tab key visits them.
    QList<QWidget*> focusOrder() const;
    // Puts a control of the window's below the level operations, after them in the Tab order.
    void addControl(QWidget* control);

    // The narrowest the panel can be at this height, every control reachable: one column of
    // pictures with a scroll bar beside it.
    int narrowestWidth(int height) const;
    // Lays the panel out for this height, no wider than maxWidth and no narrower than
    // narrowestWidth(height): the buttons in one column where the height lets them, the
    // pictures in as many columns as the height asks for and the width allows. Gives the width
    // it takes.
    int arrange(int height, int maxWidth);

  private:
    // Clear of the window's edges, and level with the top of the level selector.
    static constexpr int kMargin = 8;
    // Between the pictures, the operations and the tools.
    static constexpr int kSpacing = 6;

    // Whether the operations and the tools fit one above the other at this height.
    bool buttonsStackAt(int height) const;
    int buttonsWidth(bool stacked) const;
    // The pictures' rows that the strip's area shows at once at this height.
    int visibleRows(int height) const;
    int stripAreaWidth(int columns, bool scrolled) const;

    struct Operation;
    void addOperation(const Operation& operation);

    LevelEditor& editor_;
    Hooks hooks_;
    LevelStrip* strip_ = nullptr;
    QScrollArea* stripArea_ = nullptr;
    ToolButtons* tools_ = nullptr;
    // The operations and the tools, side by side or one above the other.
    QBoxLayout* buttonBox_ = nullptr;
    QVBoxLayout* buttonColumn_ = nullptr;
    QList<QWidget*> buttons_;
    QList<QWidget*> controls_;
};

}  // namespace qlb
