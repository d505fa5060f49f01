#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "edit.h"
#include "editor_view.h"
#include "freehand_tool.h"
#include "level_canvas.h"
#include "level_document.h"
#include "level_file.h"
#include "level_store.h"
#include "recovery_keeper.h"
#include "shape_drag.h"
#include "stroke_record.h"
#include "tool.h"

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
    // New adds levels until the count reaches this, then refuses with tooManyLevelsMessage().
    static constexpr std::int16_t kMaxCountByNew = 20;
    static constexpr std::int16_t kPageStep = 5;

    // Works on the level file at levelFile: every read, save and question concerns it.
    explicit LevelEditor(EditorView& view,
                         std::filesystem::path levelFile = std::filesystem::path(kLevelFileName))
        : view_(view), document_(std::move(levelFile)) {}
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // Start-up: reads the level file, drawing level 0 as it is read.
    void Form_Activate();
    // Start-up on a new, empty set of levels at file instead: no level in use, as for a file
    // holding 0, and nothing on disk until the first Save writes it.
    void startNew(std::filesystem::path file);
    // From the next start-up on, keeps unsaved edits in a recovery copy in folder, and offers
    // what an earlier run left there (see RecoveryKeeper).
    void keepRecoveryCopiesIn(std::filesystem::path folder) { recoveryFolder_ = std::move(folder); }
    // Brings the recovery copy up to date with a stroke going on, which between its changes
    // follows them at most every RecoveryKeeper::kStrokeInterval: for a timer of the window's.
    void keepRecoveryUpToDate();
    // Waits until the recovery copy holds every edit so far, or failed to, and tells a failure.
    void waitForRecoveryCopy();
    // Works on another level file from now on, which the next Form_Activate reads.
    void useFile(std::filesystem::path file) { document_.setPath(std::move(file)); }

    void Command1_Click();  // "Solid"
    void Command5_Click();  // "Explosive"
    void Command6_Click();  // "Strong"
    void Command3_Click();  // "Empty"

    // Button and Shift are which mouse buttons and modifier keys; painting ignores them. With
    // Freehand, while the pen is down, a move paints every cell on the straight way from the
    // last position to the new one (see FreehandTool), then the new position's cell; with the
    // other tools, see tool().
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, double X, double Y);
    void Form_MouseUp(std::int16_t Button, std::int16_t Shift, double X, double Y);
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

    // Level operations on the level shown. Those that add a level refuse, as New does, at
    // kMaxCountByNew levels.
    void duplicateLevel();  // a copy right after it, shown
    void insertLevel();     // an empty level right after it, shown; the first when none is in use
    void moveLevelUp();     // one place towards the first; nothing at the first
    void moveLevelDown();   // one place towards the last; nothing at the last
    // Takes level from to place to (both 0-based, in use), where it is shown.
    void moveLevel(int from, int to);
    // The level shown as text (formatLevel) on the clipboard; nothing when no level is in use.
    void copyLevel();
    // Replaces the level shown by the clipboard's level, or with no level in use makes it the
    // first. Text that is no level is told, and changes nothing.
    void pasteLevel();
    // The clipboard's level as a new level right after the one shown.
    void pasteLevelAsNew();

    // The tool a press on the canvas works with; choosing one drops a shape being dragged out.
    void chooseTool(Tool tool);
    Tool tool() const { return tool_; }
    // Mirror painting: while on, every cell a tool paints is painted at its mirror image about
    // the middle column too, in the same edit.
    void toggleMirror();
    bool mirror() const { return mirror_; }
    // Escape: a line or rectangle being dragged out goes, painting nothing; so does the rest of
    // its drag, the release included.
    void cancelShape();
    bool shapeActive() const { return shape_.active() && !shape_.cancelled(); }
    // The keyboard's Space on the cursor's cell with a tool other than Freehand: marks a shape's
    // first cell, paints the shape marked out to here, or fills from here.
    void keyboardToolAt(LevelCanvas::Cell cell);
    // The cursor moved to cell: a shape being marked out from the keyboard follows it.
    void keyboardShapeTo(LevelCanvas::Cell cell);

    // Whole-level transforms of the level shown, each one edit.
    void flipLeftRight();
    void flipTopBottom();
    // What leaves one side comes back on the other.
    void shiftLevel(int rows, int columns);

    // Both lift the pen first: a stroke in progress ends there, and is the first edit undone.
    void undo();
    void redo();
    bool canUndo() const { return document_.history().canUndo() || stroke_.changedAny(); }
    bool canRedo() const { return document_.history().canRedo(); }
    // Whether the levels hold edits not yet saved: the view hears of every change of it.
    bool isModified() const { return !document_.history().isClean() || stroke_.changedAny(); }

    const LevelDocument& document() const { return document_; }
    const LevelStore& store() const { return document_.store(); }
    std::int16_t levelCount() const { return document_.count(); }
    std::int16_t currentLevel() const { return currentLevel_; }
    CellKind brushKind() const { return brushKind_; }
    bool penDown() const { return penDown_; }
    bool keyboardStroke() const { return penDown_ && penByKeyboard_; }
    const EditHistory& history() const { return document_.history(); }

    const std::filesystem::path& filePath() const { return document_.path(); }

    static std::string tooManyLevelsMessage();
    std::string restoreQuestion(const RecoveryOrigin& origin) const;
    std::string changedOnDiskQuestion() const;
    // Names the clipboard in what pasting says about its text.
    static constexpr const char* kClipboardName = "The clipboard's text";

  private:
    // Refuses a handler called while another runs, which would act on half-changed state. Only
    // the selector's notification may run inside the handler that moved the selector, and
    // nothing may run inside it.
    enum class Nesting { Refused, InsideAnother };
    class Running {
      public:
        Running(LevelEditor& editor, const char* handler, Nesting nesting = Nesting::Refused);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { editor_.running_ = outer_; }

      private:
        LevelEditor& editor_;
        const char* outer_;
    };

    void penDownAt(double X, double Y);
    void drawthingy(double X, double Y);
    // Paints the cells a freehand move passed between its ends.
    void paintBetween(const std::vector<LevelCanvas::Cell>& cells);
    // Paints the cell, and its mirror image with mirror painting on.
    void paintCell(LevelCanvas::Cell cell, const std::optional<Colour>& colour);
    void paintOneCell(LevelCanvas::Cell cell, const std::optional<Colour>& colour);
    void chooseBrush(CellKind kind);
    // The selector for a count of levels just read, standing on the first.
    void setUpSelector();
    // The fields as start-up leaves them.
    void finishStartUp();
    // The selector's maximum for the levels in use; never below its minimum 1.
    std::int16_t selectorMaxForCount() const;
    // Whether Save may replace what is at the level file's name now: yes when it is the file
    // read or last saved here, or nothing is there; otherwise, as for another file, a changed
    // one, a link to nothing or a pipe, the user decides.
    bool mayOverwrite();
    void save();
    // Moves the selector to level through the view, redrawing it even if it was shown.
    void show(int level);

    // Tells the view when whether the levels hold unsaved edits changed, and brings the recovery
    // copy up to date; midStroke for a cell a stroke changed.
    void noticeChange(bool midStroke = false);
    // Start-up's last step: keeps recovery copies for the file, restoring one if the user says.
    void startKeeping();
    void offerRecovery();
    void restore(const OfferedCopy& copy);
    void discard(const OfferedCopy& copy);
    // One question for every copy that cannot be read: delete them, or keep them (the default).
    void offerToDeleteUnreadable(const std::vector<UnreadableCopy>& copies);
    // Tells the user when another editor kept a copy's lock: "Recovery copy <path>" consequence.
    void tellIfBusy(TakenCopy taken, const std::filesystem::path& copy,
                    const std::string& consequence);
    // Tells what failed since the last call, and re-arms the message once copies resume.
    void reportRecoveryOutcome();
    // Tells the user why the recovery copy could not be kept, once for each reason in a row until
    // a copy is written again.
    void tellRecoveryFailure(const std::string& reason);
    // Hands the stroke painted so far to the history, which keeps it if it changed a cell.
    void recordStroke();
    // Every level changed, as when levels are read: the first is shown.
    static LevelChange allLevels();
    // Ends the stroke's edit, does edit and shows what it changed.
    void perform(Edit edit);
    // Tells the view what changed, and shows the level it concerns.
    void showChange(const LevelChange& change);
    // Puts level in right after the level shown, or first when none is in use; refused as New
    // is at kMaxCountByNew levels.
    void insertAfterShown(const Level& level);
    // The clipboard's level; none, with the reason told, when it holds none.
    std::optional<Level> clipboardLevel();
    // Where a tool's press or release at the pointer lands: a cell, or none outside the frame.
    static std::optional<LevelCanvas::Cell> cellInside(double X, double Y);
    void pressTool(LevelCanvas::Cell cell);
    // Draws the shape being dragged out as it would be painted, and what it no longer covers
    // as the level holds it: only the cells that changed, or all of the shape's again.
    enum class PreviewDraw { Changed, All };
    void showPreview(PreviewDraw draw);
    void erasePreview();
    // Ends a shape being dragged out or marked out, painting nothing.
    void dropShape();
    // Paints cells (and their mirror images, with mirror painting on) as one edit.
    void paintCells(std::vector<LevelCanvas::Cell> cells);
    void drawStoredCell(int row, int column);
    void replaceShown(const Level& level);
    // At kMaxCountByNew levels: tells the user so, and an adding operation stops.
    bool refusedAtMostLevels();
    // Whether a level operation on the level shown has one to work on.
    bool hasLevel() const { return document_.count() > 0; }

    EditorView& view_;
    LevelDocument document_;
    std::int16_t currentLevel_ = 0;
    CellKind brushKind_ = kEmpty;
    bool penDown_ = false;
    bool penByKeyboard_ = false;
    const char* running_ = nullptr;  // the handler that runs now
    FreehandTool freehand_;
    StrokeRecord stroke_;
    bool shownModified_ = false;  // as the view was last told
    std::optional<std::filesystem::path> recoveryFolder_;
    std::unique_ptr<RecoveryKeeper> keeper_;
    std::string recoveryFailureShown_;  // the last one, not to be told again at every edit
    Tool tool_ = Tool::Freehand;
    bool mirror_ = false;
    ShapeDrag shape_;
    // The cells the shape's preview covers on the canvas now, mirror images included.
    std::vector<LevelCanvas::Cell> preview_;
};

}  // namespace qlb
