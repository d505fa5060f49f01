#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "level_change.h"
#include "level_editor.h"

class QAction;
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

  private:
    // Clear of the window's edges, and level with the top of the level selector.
    static constexpr int kMargin = 8;

    struct Operation;
    void addOperation(const Operation& operation);

    LevelEditor& editor_;
    Hooks hooks_;
    LevelStrip* strip_ = nullptr;
    ToolButtons* tools_ = nullptr;
    QVBoxLayout* buttonColumn_ = nullptr;
    QList<QWidget*> buttons_;
};

}  // namespace qlb
