/*
 * Turns window events into edits on a LevelDocument, and draws only through the EditorView. Each
 * public handler first builds a Running guard, which refuses a handler nested inside another
 * unless it allows nesting, as the selector's change does. Freehand painting writes cells straight
 * into the store and gathers them in a StrokeRecord, which recordStroke hands to the history as
 * one edit. Shapes, fills, transforms and level operations go through document_.perform and are
 * drawn by showChange or paintCells; before each one the shape is dropped and the stroke recorded,
 * so the edits keep their order. After every change, noticeChange updates the modified mark and
 * the recovery keeper.
 */
#include "level_editor.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>
#include <string>

#include "failure_reason.h"
#include "fill_region.h"
#include "freehand_tool.h"
#include "level_canvas.h"
#include "level_file.h"
#include "level_text.h"
#include "level_transforms.h"
#include "load_error.h"
#include "mirror_cells.h"
#include "recovery_text.h"
#include "save_error.h"

namespace qlb {

// Built from kMaxCountByNew, so with it at 20 the text reads "Can't have more than 20 levels!".
std::string LevelEditor::tooManyLevelsMessage() {
    return "Can't have more than " + std::to_string(kMaxCountByNew) + " levels!";
}

// Asked by mayOverwrite only when something other than the file read or last saved here is at the
// document's path.
std::string LevelEditor::changedOnDiskQuestion() const {
    return document_.name() +
           " was changed or replaced on disk since it was read or saved here. Save over it?";
}

// outer_ keeps the handler already running, and the destructor puts it back, so guards nest like a
// stack.
LevelEditor::Running::Running(LevelEditor& editor, const char* handler, Nesting nesting)
    : editor_(editor), outer_(editor.running_) {
    // Throws before running_ is changed; since the constructor did not finish, no destructor runs,
    // and the outer handler stays recorded as running.
    if (outer_ != nullptr && nesting == Nesting::Refused) {
        throw std::logic_error(std::string("The editor's ") + handler + " was called while its " +
                               editor.running_ + " was running");
    }
    editor.running_ = handler;
}

// A change over every possible level index, from 0 to LevelSet::kMaxCount - 1, that shows level 0.
// It serves after reading, after starting empty and after a restore.
LevelChange LevelEditor::allLevels() {
    return LevelChange::ofLevels(0, LevelSet::kMaxCount - 1, 0);
}

// With 0 levels this gives 1, so the selector stands at 1 of 1; with 7 levels it gives 7.
std::int16_t LevelEditor::selectorMaxForCount() const {
    return std::max<std::int16_t>(document_.count(), 1);
}

namespace {

// "2026-12-13 07:20" in the user's time zone.
std::string localTime(std::int64_t secondsSinceEpoch) {
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    // strftime returns the number of characters written, without the terminating NUL, and the
    // string takes exactly that many; a 16-character result fits the 32-byte buffer.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local));
}

}  // namespace

void LevelEditor::Form_Activate() {
    const Running running(*this, "Form_Activate");
    // Called once the count is known, before the cells arrive, so the selector is ready while
    // level 0 is drawn.
    auto onCount = [this](std::int16_t) {
        setUpSelector();
        view_.setStatus("Loading...");
    };
    // Only level 0 is drawn as it is read, because it is the level the selector stands on.
    auto onCell = [this](int level, int row, int column) {
        if (level == 0) {
            LevelCanvas::drawCell(view_, document_.store(), level, row, column);
        }
    };
    // The stroke starts on level 0, which is the level finishStartUp makes current.
    stroke_.restart(0);
    document_.load(onCount, onCell);
    finishStartUp();
    // Comes last, after the levels read are in the store and shown, because offerRecovery compares
    // each copy with the store and may restore one over it.
    startKeeping();
}

void LevelEditor::startNew(std::filesystem::path file) {
    const Running running(*this, "startNew");
    // Same order as Form_Activate, but startEmpty leaves no level, so the selector comes out at 1
    // of 1 and nothing is drawn cell by cell.
    stroke_.restart(0);
    document_.setPath(std::move(file));
    document_.startEmpty();
    setUpSelector();
    finishStartUp();
    startKeeping();
}

void LevelEditor::setUpSelector() {
    view_.setSelectorMin(1);
    view_.setSelectorMax(selectorMaxForCount());
    view_.setSelectorLargeChange(kPageStep);
    view_.setSelectorSmallChange(1);
    // The selector counts from 1: the value 1 stands for level 0, which VScroll1_Change gets by
    // subtracting 1.
    view_.setSelectorValue(1);
}

void LevelEditor::finishStartUp() {
    view_.levelsChanged(allLevels());
    // Tells the view the modified state of what was just read, and gives any keeper its first
    // look.
    noticeChange();
    view_.setStatus("");
    currentLevel_ = 0;
    penDown_ = false;
    // Starts on kSolid, not on the field's default kEmpty.
    brushKind_ = kSolid;
}

void LevelEditor::chooseBrush(CellKind kind) {
    const Running running(*this, "brush button");
    brushKind_ = kind;
    view_.setBrushCaption(kindName(kind));
    view_.setBrushColour(*LevelCanvas::kindColour(view_, kind));
    // Uses All rather than Changed: every cell the preview shows takes the new colour, and Changed
    // would skip the cells already shown.
    if (shapeActive()) {
        showPreview(PreviewDraw::All);  // in the new brush's colour
    }
}

void LevelEditor::Command1_Click() {
    chooseBrush(kSolid);
}
void LevelEditor::Command5_Click() {
    chooseBrush(kExplosive);
}
void LevelEditor::Command6_Click() {
    chooseBrush(kStrong);
}
void LevelEditor::Command3_Click() {
    chooseBrush(kEmpty);
}

void LevelEditor::Form_MouseDown(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseDown");
    // A mouse press takes the pen over from the keyboard, so chooseTool and cancelShape treat the
    // drag as the mouse's.
    penByKeyboard_ = false;
    if (tool_ == Tool::Freehand) {
        penDownAt(X, Y);
        return;
    }
    // Outside Freehand the press still ends any stroke edit, and clears a shape that was being
    // marked out from the keyboard.
    recordStroke();
    dropShape();  // a shape marked out from the keyboard gives way
    penDown_ = true;
    // A press outside the frame leaves the pen down with no shape, so the moves and the release
    // that follow paint nothing.
    if (const std::optional<LevelCanvas::Cell> cell = cellInside(X, Y)) {
        pressTool(*cell);
    }
}

std::optional<LevelCanvas::Cell> LevelEditor::cellInside(double X, double Y) {
    // Points on the bounds themselves count as outside, so they give no cell.
    if (!LevelCanvas::kPaintingBounds.containsStrictly(X, Y)) {
        return std::nullopt;
    }
    return LevelCanvas::pointerCell(X, Y);
}

void LevelEditor::pressTool(LevelCanvas::Cell cell) {
    if (!hasLevel()) {
        return;
    }
    // A fill paints at once, as one edit, on the current level; a line or rectangle only starts a
    // shape, whose first preview is drawn here.
    if (tool_ == Tool::Fill) {
        paintCells(fillRegion(document_.levels().level(currentLevel_), cell));
        return;
    }
    shape_.start(tool_, cell);
    showPreview(PreviewDraw::Changed);
}

void LevelEditor::keyboardPenDown(double X, double Y) {
    const Running running(*this, "keyboardPenDown");
    penByKeyboard_ = true;
    penDownAt(X, Y);
}

void LevelEditor::keyboardPenUp() {
    const Running running(*this, "keyboardPenUp");
    // Only a stroke the keyboard began ends here; a mouse stroke that is going on is left alone.
    if (keyboardStroke()) {
        penDown_ = false;
        recordStroke();
        noticeChange();
    }
}

void LevelEditor::penDownAt(double X, double Y) {
    // The stroke before it becomes its own edit first. pressAt sets the starting point from which
    // the next moveTo reports the cells passed, and drawthingy paints the pressed cell.
    recordStroke();
    penDown_ = true;
    freehand_.pressAt(X, Y);
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseMove(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseMove");
    if (tool_ != Tool::Freehand) {
        // Outside the frame the shape keeps the last cell inside.
        const std::optional<LevelCanvas::Cell> cell = cellInside(X, Y);
        // The shape follows only while the pen is down and the shape is neither missing nor
        // cancelled.
        if (penDown_ && shapeActive() && cell) {
            shape_.moveTo(*cell);
            showPreview(PreviewDraw::Changed);
        }
        return;
    }
    if (penDown_) {
        // The cells passed between the last position and this one are painted first; drawthingy
        // then paints this position's cell, checking for itself that the pen is down.
        paintBetween(freehand_.moveTo(X, Y));
    }
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseUp(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseUp");
    const bool wasDown = penDown_;
    // The pen is lifted and the stroke recorded before the shape is finished, so a freehand stroke
    // becomes one edit that ends at this release.
    penDown_ = false;
    recordStroke();
    // shape_.active() rather than shapeActive(): a cancelled shape also has to be finished here so
    // that its drag ends.
    if (wasDown && shape_.active()) {
        const std::optional<LevelCanvas::Cell> cell = cellInside(X, Y);
        if (cell && shapeActive()) {
            shape_.moveTo(*cell);
        }
        // finish gives nothing for a cancelled shape; painting also needs the release to land
        // inside the frame.
        std::optional<std::vector<LevelCanvas::Cell>> cells = shape_.finish();
        if (cells && cell) {
            paintCells(std::move(*cells));
        } else {
            erasePreview();  // released outside the frame, or cancelled: nothing is painted
        }
    }
    noticeChange();
}

void LevelEditor::chooseTool(Tool tool) {
    const Running running(*this, "chooseTool");
    dropShape();
    // A press belongs to the tool it was made with: the rest of its drag paints nothing.
    if (penDown_ && !penByKeyboard_) {
        penDown_ = false;
        recordStroke();
        noticeChange();
    }
    tool_ = tool;
}

void LevelEditor::toggleMirror() {
    const Running running(*this, "toggleMirror");
    mirror_ = !mirror_;
    // Changed redraws only the cells gained or lost when mirror images appear or disappear.
    if (shapeActive()) {
        showPreview(PreviewDraw::Changed);
    }
}

void LevelEditor::cancelShape() {
    const Running running(*this, "cancelShape");
    if (!shape_.active()) {
        return;
    }
    erasePreview();
    // A mouse drag leaves the shape active but cancelled, so Form_MouseUp later ends it and paints
    // nothing; otherwise finish ends it now and its cells are thrown away.
    if (penDown_ && !penByKeyboard_) {
        shape_.cancel();  // the mouse's drag goes on, painting nothing, until released
    } else {
        shape_.finish();
    }
}

void LevelEditor::keyboardToolAt(LevelCanvas::Cell cell) {
    const Running running(*this, "keyboardToolAt");
    // Ends any stroke edit first. While the pen is down nothing else happens apart from
    // noticeChange.
    recordStroke();
    // With a shape marked out, this second Space moves it to cell and paints it; with no shape,
    // pressTool marks the first cell or fills.
    if (shapeActive() && !penDown_) {
        shape_.moveTo(cell);
        if (std::optional<std::vector<LevelCanvas::Cell>> cells = shape_.finish()) {
            paintCells(std::move(*cells));
        }
    } else if (!penDown_) {
        pressTool(cell);
    }
    noticeChange();
}

void LevelEditor::keyboardShapeTo(LevelCanvas::Cell cell) {
    const Running running(*this, "keyboardShapeTo");
    // Only a keyboard shape follows the cursor; while the pen is down the mouse's drag owns the
    // shape.
    if (shapeActive() && !penDown_) {
        shape_.moveTo(cell);
        showPreview(PreviewDraw::Changed);
    }
}

void LevelEditor::drawStoredCell(int row, int column) {
    // A value with no colour is never drawn; a preview over it goes back to the background.
    const auto colour =
        LevelCanvas::kindColour(view_, document_.store().get(currentLevel_, row, column));
    const LevelCanvas::BarStart bar = LevelCanvas::cellBar(row, column);
    LevelCanvas::drawCellBar(view_, bar.x0, bar.y, colour ? *colour : view_.backgroundColour());
}

// Puts each previewed cell back as the store holds it, then forgets the preview.
void LevelEditor::erasePreview() {
    for (const LevelCanvas::Cell cell : preview_) {
        drawStoredCell(cell.row, cell.column);
    }
    preview_.clear();
}

namespace {

// A cell's place in a table of the used area's cells.
std::size_t cellIndex(LevelCanvas::Cell cell) {
    // Row-major order: row 2, column 3 maps to 2 * kColumns + 3. Rows and columns must be within
    // the used area.
    return static_cast<std::size_t>(cell.row * LevelStore::kColumns + cell.column);
}

}  // namespace

void LevelEditor::showPreview(PreviewDraw draw) {
    // Mirror images are added before the comparison, so they join the preview and are erased with
    // it.
    std::vector<LevelCanvas::Cell> cells = shape_.cells();
    if (mirror_) {
        cells = withMirrorImages(cells);
    }
    // Marks, not searches: a filled rectangle across the canvas covers every cell.
    std::array<bool, LevelStore::kRows * LevelStore::kColumns> covered{};
    std::array<bool, LevelStore::kRows * LevelStore::kColumns> shown{};
    for (const LevelCanvas::Cell cell : cells) {
        covered[cellIndex(cell)] = true;
    }
    for (const LevelCanvas::Cell cell : preview_) {
        // With All, shown stays false throughout, so every cell of the new shape is drawn again.
        shown[cellIndex(cell)] = draw == PreviewDraw::Changed;
        // Old preview cells that the new shape no longer covers go back to their stored look.
        if (!covered[cellIndex(cell)]) {
            drawStoredCell(cell.row, cell.column);
        }
    }
    const std::optional<Colour> colour = LevelCanvas::kindColour(view_, brushKind_);
    for (const LevelCanvas::Cell cell : cells) {
        // With Changed, a line growing from cells A, B to A, B, C draws only C.
        if (!shown[cellIndex(cell)]) {
            const LevelCanvas::BarStart bar = LevelCanvas::cellBar(cell.row, cell.column);
            LevelCanvas::drawCellBar(view_, bar.x0, bar.y, *colour);
        }
    }
    preview_ = std::move(cells);
}

void LevelEditor::dropShape() {
    erasePreview();
    shape_.finish();
}

void LevelEditor::paintCells(std::vector<LevelCanvas::Cell> cells) {
    if (!hasLevel()) {
        // No level means nothing can be painted, so only the preview is wiped.
        erasePreview();  // the level went while the shape was marked out
        return;
    }
    if (mirror_) {
        // Mirror images are added here, so a fill's or shape's images belong to the same single
        // edit.
        cells = withMirrorImages(cells);
    }
    const LevelChange change = document_.perform(
        CellsEdit::painting(document_.levels(), currentLevel_, cells, brushKind_));
    // The preview shows the brush's colour, which the painted cells now hold: the rest of it,
    // and painted cells it did not show, as a fill's, are drawn as the level holds them.
    std::array<bool, LevelStore::kRows * LevelStore::kColumns> painted{};
    std::array<bool, LevelStore::kRows * LevelStore::kColumns> previewed{};
    for (const LevelCanvas::Cell cell : cells) {
        painted[cellIndex(cell)] = true;
    }
    for (const LevelCanvas::Cell cell : preview_) {
        previewed[cellIndex(cell)] = true;
        // Previewed cells that were not painted return to their stored look; painted cells that
        // were not previewed, such as every cell of a fill, are drawn from the store; cells in
        // both already show the brush's colour.
        if (!painted[cellIndex(cell)]) {
            drawStoredCell(cell.row, cell.column);
        }
    }
    for (const LevelCanvas::Cell cell : cells) {
        if (!previewed[cellIndex(cell)]) {
            drawStoredCell(cell.row, cell.column);
        }
    }
    preview_.clear();
    view_.levelsChanged(change);
    noticeChange();
}

void LevelEditor::replaceShown(const Level& level) {
    // The shape is dropped and the stroke recorded first, so the stroke stays its own edit that
    // comes before the transform.
    dropShape();
    recordStroke();
    const LevelChange change =
        document_.perform(CellsEdit::replacing(document_.levels(), currentLevel_, level));
    // Only the cells the change lists are redrawn, not the whole level.
    for (const CellChange& cell : change.cells) {
        drawStoredCell(cell.row, cell.column);
    }
    view_.levelsChanged(change);
    noticeChange();
}

void LevelEditor::flipLeftRight() {
    const Running running(*this, "flipLeftRight");
    if (hasLevel()) {
        replaceShown(flippedLeftRight(document_.levels().level(currentLevel_)));
    }
}

void LevelEditor::flipTopBottom() {
    const Running running(*this, "flipTopBottom");
    if (hasLevel()) {
        replaceShown(flippedTopBottom(document_.levels().level(currentLevel_)));
    }
}

void LevelEditor::shiftLevel(int rows, int columns) {
    const Running running(*this, "shiftLevel");
    if (hasLevel()) {
        replaceShown(shifted(document_.levels().level(currentLevel_), rows, columns));
    }
}

void LevelEditor::drawthingy(double X, double Y) {
    // Paints only with the pen down, at least one level present, and the point strictly inside the
    // frame.
    if (!(penDown_ && document_.count() > 0 &&
          LevelCanvas::kPaintingBounds.containsStrictly(X, Y))) {
        return;
    }
    paintCell(LevelCanvas::pointerCell(X, Y), LevelCanvas::kindColour(view_, brushKind_));
}

void LevelEditor::paintBetween(const std::vector<LevelCanvas::Cell>& cells) {
    if (document_.count() <= 0 || cells.empty()) {
        return;
    }
    // The colour is looked up once for every cell passed.
    const auto colour = LevelCanvas::kindColour(view_, brushKind_);
    for (const LevelCanvas::Cell cell : cells) {
        paintCell(cell, colour);
    }
}

void LevelEditor::paintCell(LevelCanvas::Cell cell, const std::optional<Colour>& colour) {
    paintOneCell(cell, colour);
    // The middle column is its own image, so it is painted once.
    const int image = mirroredColumn(cell.column);
    if (mirror_ && image != cell.column) {
        paintOneCell({cell.row, image}, colour);
    }
}

void LevelEditor::paintOneCell(LevelCanvas::Cell cell, const std::optional<Colour>& colour) {
    // A kind with no colour is still stored, but nothing is drawn for it.
    if (colour) {
        const LevelCanvas::BarStart bar = LevelCanvas::cellBar(cell.row, cell.column);
        LevelCanvas::drawCellBar(view_, bar.x0, bar.y, *colour);
    }
    // When the stroke belongs to another level, the part painted so far is recorded and the stroke
    // restarts on the current level, so a stroke that crosses a level change becomes one edit on
    // each level.
    if (stroke_.level() != currentLevel_) {
        recordStroke();
    }
    LevelStore& store = document_.store();
    const CellKind before = store.get(currentLevel_, cell.row, cell.column);
    // The stroke records the cell even when it is unchanged; only a real change tells the view and
    // calls noticeChange(true), which lets the keeper follow mid-stroke.
    stroke_.paint(cell.row, cell.column, before, brushKind_);
    store.set(currentLevel_, cell.row, cell.column, brushKind_);
    if (before != brushKind_) {
        const CellChange changed{static_cast<std::uint8_t>(cell.row),
                                 static_cast<std::uint8_t>(cell.column), before, brushKind_};
        view_.levelsChanged(LevelChange::ofCells(currentLevel_, {&changed, 1}));
        noticeChange(true);
    }
}

void LevelEditor::noticeChange(bool midStroke) {
    const bool modified = isModified();
    // The view hears only when the modified state flips, not at every edit.
    if (modified != shownModified_) {
        shownModified_ = modified;
        view_.setModified(modified);
    }
    if (keeper_) {
        try {
            keeper_->keep(document_.store(), document_.count(), document_.identity(), modified,
                          midStroke);
        } catch (...) {
            // The copy is a safety net: its failure is told, and the editing goes on.
            tellRecoveryFailure(reasonForCurrentFailure());
        }
        // Failures the keeper holds are reported only outside a stroke, not at every painted cell.
        if (!midStroke) {
            reportRecoveryFailure();
        }
    }
}

// Meant for a window timer: lets the keeper catch up on a stroke that noticeChange followed only
// now and then.
void LevelEditor::keepRecoveryUpToDate() {
    const Running running(*this, "keepRecoveryUpToDate");
    if (!keeper_) {
        return;
    }
    try {
        keeper_->catchUp(document_.store(), document_.count(), document_.identity());
    } catch (...) {
        tellRecoveryFailure(reasonForCurrentFailure());
    }
}

void LevelEditor::tellRecoveryFailure(const std::string& reason) {
    // The same reason several times in a row is told once; recoveryFailureShown_ holds the last
    // reason told.
    if (reason != recoveryFailureShown_) {
        recoveryFailureShown_ = reason;
        view_.showMessage("Could not keep a recovery copy of the unsaved edits: " + reason);
    }
}

void LevelEditor::reportRecoveryFailure() {
    // Needs keeper_ to exist; noticeChange, its only caller here, checks that first.
    if (const std::optional<std::string> failure = keeper_->takeFailure()) {
        tellRecoveryFailure(*failure);
    }
}

void LevelEditor::startKeeping() {
    // Any earlier keeper goes first. With no folder set, no copies are kept.
    keeper_.reset();
    if (!recoveryFolder_) {
        return;
    }
    try {
        keeper_ = std::make_unique<RecoveryKeeper>(*recoveryFolder_, document_.path());
        offerRecovery();
    } catch (...) {
        // A failure while making the keeper, or an unexpected one while offering copies, leaves no
        // keeper, so nothing is kept for this run.
        keeper_.reset();
        tellRecoveryFailure(reasonForCurrentFailure());
    }
}

void LevelEditor::offerRecovery() {
    FoundCopies found;
    try {
        found = keeper_->find();
    } catch (const LoadError& failure) {
        view_.showMessage(failure.what());
        return;
    }
    for (const UnreadableCopy& copy : found.unreadable) {
        view_.showMessage(copy.reason + "\n\nThe copy is kept as it is, and " + document_.name() +
                          " opens as it is.");
    }
    for (const OfferedCopy& copy : found.offered) {
        // A copy of exactly what the file holds keeps nothing the file lacks.
        if (sameLevels(copy.levels.store, copy.levels.count, document_.store(),
                       document_.count())) {
            discard(copy);
            continue;
        }
        // Restore, Discard and Later all end the loop after the first copy that differs; Later
        // leaves that copy where it is.
        switch (view_.askToRestore(restoreQuestion(copy.levels.origin))) {
            case RestoreAnswer::Restore:
                restore(copy);
                break;
            case RestoreAnswer::Discard:
                discard(copy);
                break;
            case RestoreAnswer::Later:
                break;
        }
        return;  // one question a start; older copies wait for the next
    }
}

void LevelEditor::discard(const OfferedCopy& copy) {
    try {
        keeper_->discard(copy.path);  // false: another editor took it first, and has it
    } catch (const SaveError& failure) {
        tellRecoveryFailure(failure.what());
    }
}

void LevelEditor::restore(const OfferedCopy& copy) {
    // Taken over before the levels change, so the copy never lies where another editor offers
    // it. If that fails, the levels read from it are restored all the same, and the next write
    // keeps them in this editor's own copy.
    try {
        keeper_->adopt(copy.path);
    } catch (const SaveError& failure) {
        tellRecoveryFailure(failure.what());
    }
    // allLevels shows level 0, and noticeChange then writes the restored levels to this editor's
    // own copy.
    document_.restore(copy.levels.store, copy.levels.count);
    showChange(allLevels());
    noticeChange();
}

std::string LevelEditor::restoreQuestion(const RecoveryOrigin& origin) const {
    const std::string name = document_.name();
    // What is expected at the path is the known file when the copy recorded the file's identity,
    // and nothing when it did not. So a copy of a never-saved file, with a file now at its path,
    // counts as changed.
    const bool changed = whatIsAt(document_.path(), origin.levelFileIdentity) !=
                         (origin.levelFileIdentity ? AtName::KnownFile : AtName::Nothing);
    return "Unsaved edits to " + name + " from " + localTime(origin.madeAt) +
           " were kept when the editor last ended without saving them. " + name +
           (changed ? " itself has changed on disk since then."
                    : " itself has not changed since.") +
           "\n\nRestore them, or discard them for good?";
}

void LevelEditor::recordStroke() {
    // The stroke restarts on the current level, so the next stroke belongs to the level shown.
    document_.history().record(CellsEdit(stroke_.level(), stroke_.cells()));
    stroke_.restart(currentLevel_);
}

void LevelEditor::VScroll1_Change() {
    // Allowed inside another handler, because show and setUpSelector move the selector from within
    // their own handlers.
    const Running running(*this, "VScroll1_Change", Nesting::InsideAnother);
    // A shape marked out belongs to the level it was drawn on; the redraw below wipes its preview.
    shape_.finish();
    preview_.clear();
    // The selector counts from 1: a value of 3 shows level 2.
    currentLevel_ = static_cast<std::int16_t>(view_.selectorValue() - 1);
    view_.setStatus("Loading...");
    if (document_.count() > 0) {
        LevelCanvas::drawLevel(view_, document_.store(), currentLevel_);
    } else {
        LevelCanvas::drawNoLevel(view_);
    }
    view_.setStatus("");
    view_.focusSolidButton();
}

void LevelEditor::show(int level) {
    // The selector position is level + 1.
    const auto position = static_cast<std::int16_t>(level + 1);
    const std::int16_t before = view_.selectorValue();
    // Lowering the maximum below the position moves it, which redraws.
    view_.setSelectorMax(selectorMaxForCount());
    const std::int16_t now = view_.selectorValue();
    // If the value differs, setting it redraws through the selector. If it was already right and
    // unmoved, no notification comes, so the redraw is called directly. If lowering the maximum
    // moved it onto the position, it has redrawn already. Example: with 5 levels at position 5,
    // deleting the last one leaves 4; the maximum 4 moves the value to 4, which redraws, and the
    // code calls nothing more.
    if (now != position) {
        view_.setSelectorValue(position);
    } else if (now == before) {
        VScroll1_Change();
    }
}

bool LevelEditor::refusedAtMostLevels() {
    // Also refuses when the count is already above the limit, as after reading a file holding
    // more.
    if (document_.count() < kMaxCountByNew) {
        return false;
    }
    view_.showMessage(tooManyLevelsMessage());
    return true;
}

void LevelEditor::Command4_Click() {
    const Running running(*this, "Command4_Click");
    if (refusedAtMostLevels()) {
        return;
    }
    // A new level goes at the end, whichever level is current.
    perform(LevelInsertion(document_.levels(), document_.count(), Level()));
}

void LevelEditor::Command7_Click() {
    const Running running(*this, "Command7_Click");
    if (hasLevel()) {
        perform(LevelRemoval(document_.levels(), currentLevel_));
    }
}

void LevelEditor::perform(Edit edit) {
    dropShape();
    recordStroke();
    showChange(document_.perform(std::move(edit)));
    noticeChange();
}

void LevelEditor::showChange(const LevelChange& change) {
    view_.levelsChanged(change);
    // Cells of the level shown: only they are drawn again, and the level stays as it is.
    if (change.extent == LevelChange::Extent::Cells && change.first == currentLevel_ &&
        hasLevel()) {
        for (const CellChange& cell : change.cells) {
            drawStoredCell(cell.row, cell.column);
        }
        return;
    }
    show(change.shown);
}

void LevelEditor::insertAfterShown(const Level& level) {
    if (refusedAtMostLevels()) {
        return;
    }
    const int at = hasLevel() ? currentLevel_ + 1 : 0;
    perform(LevelInsertion(document_.levels(), at, level));
}

void LevelEditor::duplicateLevel() {
    const Running running(*this, "duplicateLevel");
    if (hasLevel()) {
        insertAfterShown(document_.levels().level(currentLevel_));
    }
}

void LevelEditor::insertLevel() {
    const Running running(*this, "insertLevel");
    insertAfterShown(Level());
}

void LevelEditor::moveLevelUp() {
    const Running running(*this, "moveLevelUp");
    if (hasLevel() && currentLevel_ > 0) {
        perform(LevelMove(currentLevel_, currentLevel_ - 1));
    }
}

void LevelEditor::moveLevelDown() {
    const Running running(*this, "moveLevelDown");
    if (hasLevel() && currentLevel_ < document_.count() - 1) {
        perform(LevelMove(currentLevel_, currentLevel_ + 1));
    }
}

void LevelEditor::moveLevel(int from, int to) {
    const Running running(*this, "moveLevel");
    const int count = document_.count();
    // Indexes out of range and moves to the same place are ignored silently.
    if (from >= 0 && from < count && to >= 0 && to < count && from != to) {
        perform(LevelMove(from, to));
    }
}

void LevelEditor::copyLevel() {
    const Running running(*this, "copyLevel");
    if (hasLevel()) {
        view_.setClipboardText(formatLevel(document_.levels().level(currentLevel_)));
    }
}

namespace {

// Why a paste refuses a clipboard holding more than ClipboardText::kMaxBytes of text.
std::string clipboardTooLargeMessage() {
    // Whole MiB, by integer division of kMaxBytes by kMiB.
    return "Could not paste a level: the clipboard's text is larger than " +
           std::to_string(ClipboardText::kMaxBytes / ClipboardText::kMiB) +
           " MiB, far longer than a level's, and was left unread.";
}

}  // namespace

std::optional<Level> LevelEditor::clipboardLevel() {
    const ClipboardText clipboard = view_.clipboardText();
    // Checked in order: too much text, then no text, then text that does not parse. Each failure
    // is told and gives no level.
    if (clipboard.holds == ClipboardText::Holds::TooMuchText) {
        view_.showMessage(clipboardTooLargeMessage());
        return std::nullopt;
    }
    if (clipboard.text.empty()) {
        view_.showMessage("Could not paste a level: the clipboard holds no text.");
        return std::nullopt;
    }
    try {
        // kClipboardName names the source in the parser's failure messages.
        return parseLevel(clipboard.text, kClipboardName);
    } catch (const LoadError& failure) {
        view_.showMessage(std::string("Could not paste a level. ") + failure.what());
        return std::nullopt;
    }
}

void LevelEditor::pasteLevel() {
    const Running running(*this, "pasteLevel");
    const std::optional<Level> level = clipboardLevel();
    if (!level) {
        return;
    }
    // With no level, the pasted level is inserted as the first; otherwise it replaces the current
    // level's cells as one edit.
    if (!hasLevel()) {
        perform(LevelInsertion(document_.levels(), 0, *level));
        return;
    }
    perform(CellsEdit::replacing(document_.levels(), currentLevel_, *level));
}

void LevelEditor::pasteLevelAsNew() {
    const Running running(*this, "pasteLevelAsNew");
    // Checked before the clipboard is read, so a full set shows no clipboard message;
    // insertAfterShown checks once more.
    if (refusedAtMostLevels()) {
        return;
    }
    if (const std::optional<Level> level = clipboardLevel()) {
        insertAfterShown(*level);
    }
}

bool LevelEditor::mayOverwrite() {
    switch (document_.whatIsAtPath()) {
        case AtName::Nothing:
        case AtName::KnownFile:
            return true;
        case AtName::Folder:
            return true;  // the save fails and says why; there is nothing to keep
        case AtName::Other:
            break;
    }
    // Only AtName::Other reaches the question; a "no" makes save return without touching anything.
    return view_.confirmOverwrite(changedOnDiskQuestion());
}

void LevelEditor::Command2_Click() {
    const Running running(*this, "Command2_Click");
    try {
        save();
    } catch (const SaveError&) {
        // noticeChange runs because save may already have recorded the stroke, changing what
        // isModified reports.
        view_.setStatus("");
        noticeChange();
        throw;
    } catch (...) {
        // Whatever stopped it, the save failed and every edit is still here.
        SaveError failure = SaveError::couldNotSave(document_.name());
        view_.setStatus("");
        throw failure;
    }
}

void LevelEditor::save() {
    // A refusal returns before the stroke is recorded, so a stroke going on carries on.
    if (!mayOverwrite()) {
        return;
    }
    view_.setStatus("Saving...");
    // What a stroke going on has painted so far is saved, so it is an edit before the save.
    recordStroke();
    document_.save();
    view_.setStatus("");
    // Tells the view and the keeper the state the save leaves.
    noticeChange();
}

void LevelEditor::undo() {
    const Running running(*this, "undo");
    // Lifting the pen means the rest of a mouse drag paints nothing; recording the stroke lets
    // undo take it back first.
    penDown_ = false;
    dropShape();
    recordStroke();
    // Gives nothing when there is nothing to undo; noticeChange still runs for the stroke recorded
    // just before.
    if (const std::optional<LevelChange> change = document_.undo()) {
        showChange(*change);
    }
    noticeChange();
}

void LevelEditor::redo() {
    const Running running(*this, "redo");
    // Same steps as undo, so a stroke going on becomes an edit before the redo.
    penDown_ = false;
    dropShape();
    recordStroke();
    if (const std::optional<LevelChange> change = document_.redo()) {
        showChange(*change);
    }
    noticeChange();
}

}  // namespace qlb
