#pragma once

#include "editor_view.h"
#include "level_document.h"

namespace qlb {

// The operations on the level shown (0-based), each one edit of the document, refused as the
// document refuses, or nothing where there is nothing to work on. The clipboard carries one
// level as the level file's own lines (see formatLevel).
class LevelOperations {
  public:
    LevelOperations(EditorView& view, LevelDocument& document) : view_(view), document_(document) {}

    OperationOutcome addLast();  // an empty level after the last, whichever is shown
    OperationOutcome remove(int shown);
    OperationOutcome duplicate(int shown);
    OperationOutcome insertEmpty(int shown);  // after it; the first when none is in use
    OperationOutcome move(int from, int to);
    void copy(int shown);
    // The clipboard's level over the level shown, or with no level in use as the first; text
    // that is no level is told, and changes nothing.
    OperationOutcome paste(int shown);
    // The clipboard's level right after the level shown.
    OperationOutcome pasteAsNew(int shown);
    OperationOutcome flipLeftRight(int shown);
    OperationOutcome flipTopBottom(int shown);
    // What leaves one side comes back on the other.
    OperationOutcome shift(int shown, int rows, int columns);

  private:
    bool hasLevel() const { return document_.count() > 0; }
    OperationOutcome insertAfter(int shown, const Level& level);
    // The clipboard's level; none, with the reason told, when its text is no level.
    std::optional<Level> pasted();

    EditorView& view_;
    LevelDocument& document_;
};

}  // namespace qlb
