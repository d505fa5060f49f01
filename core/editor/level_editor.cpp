/*
 * The editor's window handlers: each public one first takes a Running guard under its own name,
 * then hands the event to CanvasTools for pointer and keyboard strokes, to LevelOperations for
 * level edits, or to DocumentFile for reading and saving. What an edit changed comes back as an
 * OperationOutcome or LevelChange, which showOutcome and showChange draw, either as cells of the
 * level shown or by moving the selector, whose VScroll1_Change is the one place a whole level is
 * redrawn. Form_Activate and startNew both end in finishStartUp, which resets the level shown, pen
 * and brush and starts the recovery copy. Document notices reach follow, which keeps the view's
 * modified mark and the recovery copy in step.
 */
#include "level_editor.h"

#include <string>

#include "editor_messages.h"
#include "mouse_masks.h"
#include "save_error.h"

namespace qlb {

LevelEditor::LevelEditor(EditorView& view, std::filesystem::path levelFile)
    : view_(view), file_(std::move(levelFile)) {
    // Every document notice goes to follow; the header deletes copying, so the captured this stays
    // this editor's own.
    document_.listen([this](const DocumentNotice& notice) { follow(notice); });
}

void LevelEditor::Form_Activate() {
    const Running running(*this, "Form_Activate");
    recovery_.stop();  // until the levels are read, there is nothing to keep
    // The count passed in is ignored: setUpSelector takes the selector's maximum from the
    // document.
    auto onCount = [this](std::int16_t) {
        setUpSelector();
        view_.setStatus("Loading...");
    };
    auto onCell = [this](int level, int row, int column) {
        // Only level 0 is drawn as it is read, because setUpSelector has left the selector on
        // position 1, which is level 0.
        if (level == 0) {
            LevelCanvas::drawCell(view_, document_.store(), level, row, column);
        }
    };
    file_.load(document_, onCount, onCell);
    // Also clears the "Loading..." status that onCount set.
    finishStartUp();
}

void LevelEditor::startNew(std::filesystem::path file) {
    const Running running(*this, "startNew");
    recovery_.stop();
    file_.setPath(std::move(file));
    file_.startEmpty(document_);
    // With no level the selector comes out at 1 of 1, since selectorMaxForCount never goes below
    // 1.
    setUpSelector();
    finishStartUp();
}

std::int16_t LevelEditor::selectorMaxForCount() const {
    // A count of 0 gives 1, so the range 1 … max stays valid; 7 levels give 7.
    return std::max<std::int16_t>(document_.count(), 1);
}

void LevelEditor::setUpSelector() {
    view_.setSelectorMin(1);
    view_.setSelectorMax(selectorMaxForCount());
    view_.setSelectorLargeChange(kPageStep);
    view_.setSelectorSmallChange(1);
    view_.setSelectorValue(1);
}

void LevelEditor::finishStartUp() {
    view_.setStatus("");
    currentLevel_ = 0;
    penDown_ = false;
    brushKind_ = kSolid;
    tools_.levelShown();
    // Only after the levels are in the document: kept levels replace them, and show(0) redraws
    // level 0 even though the selector already stands on it.
    if (const std::optional<RecoveredLevels> kept = recovery_.start(document_, file_)) {
        document_.restore(kept->store, kept->count);
        show(0);
    }
}

void LevelEditor::chooseBrush(CellKind kind) {
    const Running running(*this, "brush button");
    brushKind_ = kind;
    view_.setBrushCaption(kindName(kind));
    // The dereference relies on chooseBrush being called only by the four button handlers, each
    // passing one of the named kinds, for which kindColour has a colour.
    view_.setBrushColour(*LevelCanvas::kindColour(view_, kind));
    tools_.brushChanged();
}

void LevelEditor::Form_MouseDown(std::int16_t, std::int16_t Shift, double X, double Y) {
    const Running running(*this, "Form_MouseDown");
    tools_.cancel(false);  // a shape marked out from the keyboard gives way
    // Ctrl is one bit of Shift; any other modifier bits are ignored.
    penDownAt(X, Y, false, (Shift & MouseMasks::kCtrlKey) != 0);
}

void LevelEditor::penDownAt(double X, double Y, bool byKeyboard, bool ctrl) {
    document_.endStroke();  // a stroke going on ends at a new press
    penByKeyboard_ = byKeyboard;
    penDown_ = true;
    drawthingy(X, Y, ToolStep::Press, ctrl);
}

void LevelEditor::Form_MouseMove(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseMove");
    // Runs with the pen up too, so the tools follow the pointer while nothing is pressed; with no
    // level they hear of no cell.
    tools_.pointerOver(cellAt(X, Y));
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseUp(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseUp");
    // The release goes to the tools only for a press still held: after chooseTool, undo or redo
    // lifted the pen, it reaches no tool.
    const bool wasDown = penDown_;
    penDown_ = false;
    if (wasDown) {
        tools_.release(LevelCanvas::cellInside(X, Y));  // outside, a shape paints nothing
    }
}

void LevelEditor::keyboardPenDown(double X, double Y) {
    const Running running(*this, "keyboardPenDown");
    penDownAt(X, Y, true);
}

void LevelEditor::keyboardPenUp() {
    const Running running(*this, "keyboardPenUp");
    // Only a keyboard stroke ends here; a stroke of the mouse goes on until its release.
    if (keyboardStroke()) {
        penDown_ = false;
        document_.endStroke();
    }
}

std::optional<Cell> LevelEditor::cellAt(double X, double Y) const {
    return hasLevel() ? LevelCanvas::cellInside(X, Y) : std::nullopt;
}

void LevelEditor::drawthingy(double X, double Y, ToolStep step, bool ctrl) {
    // Moves with the pen up reach no tool step here.
    if (!penDown_) {
        return;
    }
    if (step == ToolStep::Press) {
        tools_.pressAt(X, Y, cellAt(X, Y), ctrl);
    } else {
        tools_.moveTo(X, Y, cellAt(X, Y));
    }
}

void LevelEditor::chooseTool(Tool tool) {
    const Running running(*this, "chooseTool");
    // A press belongs to the tool it was made with: the rest of its drag paints nothing.
    if (penDown_ && !penByKeyboard_) {
        penDown_ = false;
        document_.endStroke();
    }
    tools_.choose(tool);
}

void LevelEditor::toggleMirror() {
    const Running running(*this, "toggleMirror");
    tools_.toggleMirror();
}

void LevelEditor::cancelShape() {
    const Running running(*this, "cancelShape");
    // The flag tells the tools whether a mouse press is held, whose rest of drag must paint
    // nothing; a keyboard stroke is not affected.
    tools_.cancel(penDown_ && !penByKeyboard_);
}

void LevelEditor::escape() {
    const Running running(*this, "escape");
    tools_.escape(penDown_ && !penByKeyboard_);
}

void LevelEditor::keyboardToolAt(Cell cell) {
    const Running running(*this, "keyboardToolAt");
    // Space does nothing while a stroke is going on, or with no level to act on.
    if (!penDown_ && hasLevel()) {
        tools_.key(cell, ToolKey::Space);
    }
}

void LevelEditor::keyboardShapeTo(Cell cell) {
    const Running running(*this, "keyboardShapeTo");
    if (!penDown_) {
        tools_.key(cell, ToolKey::Arrow);
    }
}

void LevelEditor::shiftLevel(int rows, int columns) {
    const Running running(*this, "shiftLevel");
    showOutcome(operations_.shift(currentLevel_, rows, columns));
}

void LevelEditor::VScroll1_Change() {
    // InsideAnother lets this run while another handler is running, as when show or a start-up
    // moves the selector.
    const Running running(*this, "VScroll1_Change", HandlerGuard::Nesting::InsideAnother);
    // The selector counts from 1: position 3 shows level 2. With no level, position 1 gives level
    // 0 and the background is drawn instead.
    currentLevel_ = static_cast<std::int16_t>(view_.selectorValue() - 1);
    // A shape marked out belongs to the level it was drawn on; the redraw below wipes it.
    tools_.levelShown();
    view_.setStatus("Loading...");
    if (hasLevel()) {
        LevelCanvas::drawLevel(view_, document_.store(), currentLevel_);
    } else {
        LevelCanvas::drawNoLevel(view_);
    }
    view_.setStatus("");
    view_.focusSolidButton();
}

void LevelEditor::show(int level) {
    // Example: count 5 on position 5, level 4 deleted: the new maximum 4 moves the selector, which
    // redraws, and now equals position. On position 2, show(1) leaves now equal to before, so the
    // handler is called directly.
    const auto position = static_cast<std::int16_t>(level + 1);
    const std::int16_t before = view_.selectorValue();
    // Lowering the maximum below the position moves it, which redraws.
    view_.setSelectorMax(selectorMaxForCount());
    const std::int16_t now = view_.selectorValue();
    if (now != position) {
        view_.setSelectorValue(position);
    } else if (now == before) {
        VScroll1_Change();
    }
}

void LevelEditor::showChange(const LevelChange& change) {
    // Cells of the level shown: only they are drawn again, and the level stays as it is.
    if (change.extent == LevelChange::Extent::Cells && change.first == currentLevel_ &&
        hasLevel()) {
        for (const CellChange& cell : change.cells) {
            LevelCanvas::drawStoredCell(view_, document_.store(), currentLevel_,
                                        {cell.row, cell.column});
        }
    } else {
        show(change.shown);
    }
    recovery_.tellFailures();  // once the change is on the canvas
}

void LevelEditor::showOutcome(const OperationOutcome& outcome) {
    // A refused operation changed nothing, so only the message is shown.
    if (outcome.refused()) {
        view_.showMessage(EditorMessages::tooManyLevels());
    } else if (const LevelChange* const change = outcome.change()) {
        tools_.drop();  // what is marked out or floats belongs to the levels as they were
        showChange(*change);
    }
}

void LevelEditor::operate(const char* handler,
                          OperationOutcome (LevelOperations::*operation)(int)) {
    const Running running(*this, handler);
    showOutcome((operations_.*operation)(currentLevel_));
}

void LevelEditor::Command4_Click() {
    const Running running(*this, "Command4_Click");
    // New appends after the last level, whichever level is shown.
    showOutcome(operations_.addLast());
}

void LevelEditor::Command7_Click() {
    operate("Command7_Click", &LevelOperations::remove);
}

void LevelEditor::moveLevel(int from, int to, const char* handler) {
    const Running running(*this, handler);
    showOutcome(operations_.move(from, to));
}

void LevelEditor::copyLevel() {
    const Running running(*this, "copyLevel");
    // A copy is no edit, so there is nothing to show.
    operations_.copy(currentLevel_);
}

void LevelEditor::Command2_Click() {
    const Running running(*this, "Command2_Click");
    try {
        save();
    } catch (const SaveError&) {
        view_.setStatus("");
        throw;
    } catch (...) {
        // Whatever stopped it, the save failed and every edit is still here.
        SaveError failure = SaveError::couldNotSave(file_.name());
        view_.setStatus("");
        throw failure;
    }
}

void LevelEditor::save() {
    // Declining the question leaves the file and the status as they were.
    if (file_.saveReplacesAnother() &&
        !view_.confirmOverwrite(EditorMessages::changedOnDisk(file_.name()))) {
        return;
    }
    view_.setStatus("Saving...");
    file_.save(document_);
    view_.setStatus("");
}

void LevelEditor::undo() {
    const Running running(*this, "undo");
    // Lifting the pen keeps a drag still held from painting over the level undo shows; drop clears
    // shapes and floats made against the levels as they were.
    penDown_ = false;
    tools_.drop();
    if (const std::optional<LevelChange> change = document_.undo()) {
        showChange(*change);
    }
}

void LevelEditor::redo() {
    const Running running(*this, "redo");
    penDown_ = false;
    tools_.drop();
    if (const std::optional<LevelChange> change = document_.redo()) {
        showChange(*change);
    }
}

void LevelEditor::follow(const DocumentNotice& notice) {
    if (notice.change) {
        view_.levelsChanged(*notice.change);
    }
    // The view hears only when the modified state flips, not on every notice.
    if (notice.modified != shownModified_) {
        shownModified_ = notice.modified;
        view_.setModified(notice.modified);
    }
    recovery_.follow(notice, document_, file_);
    // An edit's drawing comes after its notice: what failed is told once it is drawn.
    if (!notice.midStroke && !notice.change) {
        recovery_.tellFailures();
    }
}

void LevelEditor::waitForRecoveryCopy() {
    const Running running(*this, "waitForRecoveryCopy");
    recovery_.wait();
}

void LevelEditor::keepRecoveryUpToDate() {
    const Running running(*this, "keepRecoveryUpToDate");
    recovery_.catchUp(document_, file_);
}

}  // namespace qlb
