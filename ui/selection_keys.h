#pragma once

#include <QObject>
#include <functional>

#include "level_editor.h"

class QWidget;

namespace qlb {

// The selection's keys that no button carries, each working anywhere in the window: Ctrl+A
// selects the level shown, Ctrl+X cuts the selection, Delete empties it, Enter places a floating
// block, and Escape drops what is dragged, a floating block or the selection (see
// LevelEditor::escape).
class SelectionKeys : public QObject {
    Q_OBJECT

  public:
    // dispatch runs a handler of the editor as the window runs every handler.
    SelectionKeys(LevelEditor& editor, std::function<void(std::function<void()>)> dispatch,
                  QWidget* window);
};

}  // namespace qlb
