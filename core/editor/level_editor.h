#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "canvas_tools.h"
#include "document_file.h"
#include "edit_recovery.h"
#include "editor_view.h"
#include "handler_guard.h"
#include "level_canvas.h"
#include "level_document.h"
#include "level_file.h"
#include "level_operations.h"

namespace qlb {

// The whole behaviour of the editor, one handler per window event, acting on the window only
// through its EditorView. While no level is in use (levelCount() == 0) the selector stands at
// 1 of 1, painting and Delete do nothing, and New makes the first level.
//
// Every stroke (press to release), line, rectangle, fill, flip, shift, New, Delete and level
// operation is an edit that undo() takes back and redo() does again, showing the level it
// changes. A stroke that goes on after the level shown changed counts as one edit on each level.
class LevelEditor {
  public:
    static constexpr std::int16_t kMaxCountByNew = LevelDocument::kMaxCountByNew;
    static constexpr std::int16_t kPageStep = 5;

    // Works on the level file at levelFile: every read, save and question concerns it.
    explicit LevelEditor(EditorView& view,
                         std::filesystem::path levelFile = std::filesystem::path(kLevelFileName));
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // Start-up: reads the level file, drawing level 0 as it is read.
    void Form_Activate();
    // Start-up on a new, empty set of levels at file instead: no level in use, as for a file
    // holding 0, and nothing on disk until the first Save writes it.
    void startNew(std::filesystem::path file);
    // From the next start-up on, keeps unsaved edits in a recovery copy in folder, and offers
    // what an earlier run left there (see RecoverySession).
    void keepRecoveryCopiesIn(std::filesystem::path folder) {
        recovery_.keepCopiesIn(std::move(folder));
    }
    // Brings the recovery copy up to date with a stroke going on, which between its changes
    // follows them at most every RecoveryKeeper::kStrokeInterval: for a timer of the window's.
    void keepRecoveryUpToDate();
    // Waits until the recovery copy holds every edit so far, or failed to, and tells a failure.
    void waitForRecoveryCopy();
    // Works on another level file from now on, which the next Form_Activate reads.
    void useFile(std::filesystem::path file) { file_.setPath(std::move(file)); }

    void Command1_Click() { chooseBrush(kSolid); }      // "Solid"
    void Command5_Click() { chooseBrush(kExplosive); }  // "Explosive"
    void Command6_Click() { chooseBrush(kStrong); }     // "Strong"
    void Command3_Click() { chooseBrush(kEmpty); }      // "Empty"

    // Button and Shift are which mouse buttons and modifier keys; painting ignores them, and
    // the Select tool copies cells it moves while a press holds Ctrl. Each step goes to the
    // tool in use (see ActiveTool), in the cell under the pointer; with Freehand, a move also
    // paints every cell on the straight way from the last position to the new one (see
    // PointerPath).
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, double X, double Y);
    // The pointer left the canvas's surface: a block pasted now floats at the level's top-left.
    void pointerLeft() { tools_.pointerOver(std::nullopt); }
    // A press that the keyboard makes: the pen goes down as for a mouse press, and the stroke
    // counts as the keyboard's until the pen is lifted.
    void keyboardPenDown(double X, double Y);
    // Shift was let go or the canvas lost the keyboard: a keyboard stroke ends there, and a
    // stroke of the mouse goes on.
    void keyboardPenUp();

    // The selector's position changed: the one place where a whole level is redrawn.
    void VScroll1_Change();

    void Command4_Click();  // "New"
    void Command7_Click();  // "Delete"
    void Command2_Click();  // "Save"

    // Level operations on the level shown (see LevelOperations), each shown once done; those
    // that add a level are refused as New is.
    void duplicateLevel() { operate("duplicateLevel", &LevelOperations::duplicate); }
    void insertLevel() { operate("insertLevel", &LevelOperations::insertEmpty); }
    void moveLevelUp() { moveLevel(currentLevel_, currentLevel_ - 1, "moveLevelUp"); }
    void moveLevelDown() { moveLevel(currentLevel_, currentLevel_ + 1, "moveLevelDown"); }
    // Takes level from to place to (both 0-based, in use), where it is shown.
    void moveLevel(int from, int to, const char* handler = "moveLevel");
    // Copy, Paste and the transforms act on the selected cells or the floating block when
    // there is one (see LevelOperations), and Paste floats a block's text.
    void copyLevel();
    void pasteLevel() { operate("pasteLevel", &LevelOperations::paste); }
    void pasteLevelAsNew() { operate("pasteLevelAsNew", &LevelOperations::pasteAsNew); }

    // The tool a press on the canvas works with; choosing one drops a shape being dragged out,
    // and a press of the mouse held now paints nothing more.
    void chooseTool(Tool tool);
    Tool tool() const { return tools_.kind(); }
    // Mirror painting: while on, every cell a tool paints is painted at its mirror image about
    // the middle column too, in the same edit.
    void toggleMirror();
    bool mirror() const { return tools_.mirror(); }
    // A line or rectangle being dragged out goes, painting nothing; so does the rest of its
    // drag, the release included.
    void cancelShape();
    // Escape: cancels what is being dragged or marked out as cancelShape does; with nothing such,
    // drops a floating block, or else the selection (see CanvasTools::escape).
    void escape();
    bool shapeActive() const { return tools_.dragging(); }
    // The keyboard's Space on the cursor's cell: paints it, marks a shape's first cell, paints
    // the shape marked out to here, or fills from here.
    void keyboardToolAt(Cell cell);
    // The cursor moved to cell: a shape being marked out from the keyboard follows it.
    void keyboardShapeTo(Cell cell);

    // The selection (see CellSelection): all of the level shown; the selected cells copied and
    // emptied, or emptied; the floating block placed as one edit.
    void selectAll() { operate("selectAll", &LevelOperations::selectAll); }
    void cutSelection() { operate("cutSelection", &LevelOperations::cut); }
    void clearSelection() { operate("clearSelection", &LevelOperations::clear); }
    void placeFloat() { operate("placeFloat", &LevelOperations::place); }
    const CellSelection& selection() const { return tools_.selection(); }

    // Whole-level transforms of the level shown, each one edit.
    void flipLeftRight() { operate("flipLeftRight", &LevelOperations::flipLeftRight); }
    void flipTopBottom() { operate("flipTopBottom", &LevelOperations::flipTopBottom); }
    void shiftLevel(int rows, int columns);

    // Both lift the pen first: a stroke in progress ends there, and is the first edit undone.
    void undo();
    void redo();
    bool canUndo() const { return document_.canUndo(); }
    bool canRedo() const { return document_.canRedo(); }
    // Whether the levels hold edits not yet saved: the view hears of every change of it.
    bool isModified() const { return document_.isModified(); }

    const LevelDocument& document() const { return document_; }
    const DocumentFile& file() const { return file_; }
    const LevelStore& store() const { return document_.store(); }
    std::int16_t levelCount() const { return document_.count(); }
    std::int16_t currentLevel() const { return currentLevel_; }
    CellKind brushKind() const { return brushKind_; }
    bool penDown() const { return penDown_; }
    bool keyboardStroke() const { return penDown_ && penByKeyboard_; }
    const EditHistory& history() const { return document_.history(); }
    const std::filesystem::path& filePath() const { return file_.path(); }

  private:
    // A handler's guard against another running (see HandlerGuard).
    struct Running : HandlerGuard {
        Running(LevelEditor& editor, const char* handler, Nesting nesting = Nesting::Refused)
            : HandlerGuard(editor.running_, handler, nesting) {}
    };

    enum class ToolStep { Press, Move };
    void penDownAt(double X, double Y, bool byKeyboard, bool ctrl = false);
    // The tool's step at the pointer while the pen is down, in the cell under it when that is a
    // cell of a level.
    void drawthingy(double X, double Y, ToolStep step = ToolStep::Move, bool ctrl = false);
    // The cell of a level under the pointer, if it is over one.
    std::optional<Cell> cellAt(double X, double Y) const;
    void chooseBrush(CellKind kind);

    // The selector for a count of levels just read, standing on the first.
    void setUpSelector();
    // The selector's maximum for the levels in use; never below its minimum 1.
    std::int16_t selectorMaxForCount() const;
    // The fields as start-up leaves them, and recovery copies kept from here on.
    void finishStartUp();
    // Moves the selector to level through the view, redrawing it even if it was shown.
    void show(int level);
    // Draws what an edit changed: cells of the level shown alone, or the level it concerns.
    void showChange(const LevelChange& change);
    // Tells an operation's refusal, or shows what it changed.
    void showOutcome(const OperationOutcome& outcome);
    // Runs an operation on the level shown as the handler's.
    void operate(const char* handler, OperationOutcome (LevelOperations::*operation)(int));
    bool hasLevel() const { return document_.count() > 0; }

    // Asks first when Save would replace another file than the one read or last saved here.
    void save();

    // The document's notice: the view, the title's mark and the recovery copy follow it.
    void follow(const DocumentNotice& notice);

    EditorView& view_;
    LevelDocument document_;
    DocumentFile file_;
    std::int16_t currentLevel_ = 0;
    CellKind brushKind_ = kEmpty;
    bool penDown_ = false;
    bool penByKeyboard_ = false;
    bool shownModified_ = false;     // as the view was last told
    const char* running_ = nullptr;  // the handler that runs now
    CanvasTools tools_{view_, document_, currentLevel_, brushKind_,
                       [this] { recovery_.tellFailures(); }};
    LevelOperations operations_{view_, document_, tools_};
    EditRecovery recovery_{view_};
};

}  // namespace qlb
