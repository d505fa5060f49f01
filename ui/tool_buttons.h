#pragma once

#include <QButtonGroup>
#include <QKeySequence>
#include <QWidget>
#include <functional>

#include "level_editor.h"
#include "tool.h"

class QAbstractButton;
class QGridLayout;
class QToolButton;

namespace qlb {

// The tools, mirror painting and the whole-level transforms: a button for each, the tool in use
// and mirror painting shown checked, and a key for each that works anywhere in the window; and
// the selection's keys (see SelectionKeys).
class ToolButtons : public QWidget {
    Q_OBJECT

  public:
    // dispatch runs a handler of the editor as the window runs every handler.
    ToolButtons(LevelEditor& editor, std::function<void(std::function<void()>)> dispatch,
                QWidget* parent);

    // Once a handler has run: shows the tool in use and whether mirror painting is on.
    void follow(const LevelEditor& editor);
    QList<QWidget*> focusOrder() const { return buttons_; }

  private:
    struct Command {
        const char* name;  // the button's object name
        QString text;
        QString doing;  // what it does, for the tooltip and the accessible description
        QKeySequence key;
        std::function<void(LevelEditor&)> run;
    };

    QToolButton* addButton(const Command& command, int row, int column, int columnSpan = 2);
    void addTool(const char* name, const QString& text, const QString& doing, QKeySequence key,
                 Tool tool, int row);
    // The four arrows that shift the level, from row on.
    void addShifts(int row);

    LevelEditor& editor_;
    std::function<void(std::function<void()>)> dispatch_;
    QGridLayout* grid_ = nullptr;
    QButtonGroup tools_;
    QToolButton* mirror_ = nullptr;
    QList<QWidget*> buttons_;
};

}  // namespace qlb
