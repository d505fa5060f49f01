#pragma once

#include <cstdint>
#include <string>

#include "clipboard_text.h"
#include "colour.h"
#include "level_change.h"

namespace qlb {

// The answers to the question whether to restore unsaved edits kept from an earlier run.
enum class RestoreAnswer {
    Restore,  // open the kept edits as unsaved edits
    Discard,  // delete them and open the file as it is
    Later     // open the file as it is and keep them for the next start
};

// Everything the editor needs from its window. Whenever the selector's position changes, for
// whatever reason, the view calls the editor's VScroll1_Change before the call that moved it
// returns, exactly once per change, and never for a position that did not change; a range that
// leaves the position outside moves it to the nearest end, and that move notifies too.
class EditorView {
  public:
    virtual ~EditorView() = default;

    // Plots a 4-pixel point at (x, y) at once, over whatever was there, laid around it as
    // LevelCanvas::kPenReach says.
    virtual void plotPoint(double x, double y, Colour colour) = 0;
    virtual Colour backgroundColour() const = 0;

    virtual void setStatus(const std::string& text) = 0;
    virtual void setBrushCaption(const std::string& text) = 0;
    virtual void setBrushColour(Colour colour) = 0;

    virtual void setSelectorMin(std::int16_t value) = 0;
    virtual void setSelectorMax(std::int16_t value) = 0;
    virtual void setSelectorLargeChange(std::int16_t step) = 0;
    virtual void setSelectorSmallChange(std::int16_t step) = 0;
    virtual std::int16_t selectorValue() const = 0;
    virtual void setSelectorValue(std::int16_t value) = 0;

    // Shows a modal message with an OK button only and returns once it is dismissed.
    virtual void showMessage(const std::string& text) = 0;
    // Asks whether to save over a level file that changed on disk: Yes or No, where No is the
    // default and the answer of Escape. True for Yes.
    virtual bool confirmOverwrite(const std::string& question) = 0;
    // Asks whether to restore unsaved edits kept from an earlier run: Restore, the default, or
    // Discard; Escape or closing the question answers Later.
    virtual RestoreAnswer askToRestore(const std::string& question) = 0;
    // Asks whether to delete files of no use to the editor any more: Delete, or Keep, which is
    // the default and the answer of Escape. True for Delete.
    virtual bool askToDelete(const std::string& question) = 0;
    // Asked at every change of level; a window may keep the focus where the user's input put it.
    virtual void focusSolidButton() = 0;
    // Whether the levels hold edits not yet saved: told at every change of it.
    virtual void setModified(bool modified) = 0;
    // The levels changed as change says: after every edit, undo and redo, for each cell a
    // stroke changes as it is painted, and for all of them once levels are read or restored.
    virtual void levelsChanged(const LevelChange& change) = 0;

    // The system clipboard's text, read only when it has at most ClipboardText::kMaxBytes.
    virtual ClipboardText clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // The clipboard's text with the editor's own note beside it, which says where the block of
    // cells it holds was copied from; the note, or none when the text came from elsewhere.
    virtual void setClipboardBlock(const std::string& text, const std::string& origin) = 0;
    virtual std::optional<std::string> clipboardBlockOrigin() const = 0;
};

}  // namespace qlb
