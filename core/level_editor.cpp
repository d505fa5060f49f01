#include "level_editor.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cell_path.h"
#include "level_canvas.h"
#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string LevelEditor::tooManyLevelsMessage() {
    return "Can't have more than " + std::to_string(kMaxCountByNew) + " levels!";
}

std::string LevelEditor::changedOnDiskQuestion() const {
    return displayName(filePath_) +
           " was changed or replaced on disk since it was read or saved here. Save over it?";
}

LevelEditor::Running::Running(LevelEditor& editor, const char* handler, Nesting nesting)
    : editor_(editor), outer_(editor.running_) {
    if (outer_ != nullptr && nesting == Nesting::Refused) {
        throw std::logic_error(std::string("The editor's ") + handler + " was called while its " +
                               editor.running_ + " was running");
    }
    editor.running_ = handler;
}

std::int16_t LevelEditor::selectorMaxForCount() const {
    return std::max<std::int16_t>(levelCount_, 1);
}

void LevelEditor::Form_Activate() {
    const Running running(*this, "Form_Activate");
    auto onCount = [this](std::int16_t count) {
        levelCount_ = std::max<std::int16_t>(count, 0);
        view_.setSelectorMin(1);
        view_.setSelectorMax(selectorMaxForCount());
        view_.setSelectorLargeChange(kPageStep);
        view_.setSelectorSmallChange(1);
        view_.setSelectorValue(1);
        view_.setStatus("Loading...");
    };
    auto onCell = [this](int level, int row, int column) {
        if (level == 0) {
            LevelCanvas::drawCell(view_, store_, level, row, column);
        }
    };
    history_.clear();
    stroke_.restart(0);
    levelFile_ = loadLevels(filePath_, store_, onCount, onCell);
    view_.setStatus("");
    currentLevel_ = 0;
    penDown_ = false;
    brushKind_ = kSolid;
}

void LevelEditor::chooseBrush(CellKind kind) {
    const Running running(*this, "brush button");
    brushKind_ = kind;
    view_.setBrushCaption(kindName(kind));
    view_.setBrushColour(*LevelCanvas::kindColour(view_, kind));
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
    penByKeyboard_ = false;
    penDownAt(X, Y);
}

void LevelEditor::keyboardPenDown(double X, double Y) {
    const Running running(*this, "keyboardPenDown");
    penByKeyboard_ = true;
    penDownAt(X, Y);
}

void LevelEditor::keyboardPenUp() {
    const Running running(*this, "keyboardPenUp");
    if (keyboardStroke()) {
        penDown_ = false;
        recordStroke();
    }
}

void LevelEditor::penDownAt(double X, double Y) {
    recordStroke();
    penDown_ = true;
    pointerX_ = X;
    pointerY_ = Y;
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseMove(std::int16_t, std::int16_t, double X, double Y) {
    const Running running(*this, "Form_MouseMove");
    if (penDown_) {
        paintBetween(pointerX_, pointerY_, X, Y);
        pointerX_ = X;
        pointerY_ = Y;
    }
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseUp(std::int16_t, std::int16_t, double, double) {
    const Running running(*this, "Form_MouseUp");
    penDown_ = false;
    recordStroke();
}

void LevelEditor::drawthingy(double X, double Y) {
    if (!(penDown_ && levelCount_ > 0 && LevelCanvas::kPaintingBounds.containsStrictly(X, Y))) {
        return;
    }
    paintCell(LevelCanvas::pointerCell(X, Y), LevelCanvas::kindColour(view_, brushKind_));
}

// Only the cells between the two positions' own cells: the press or move that brought the
// pointer to the start painted its cell, and drawthingy paints the end's. A move that ends in
// the same cell area as it starts or in a neighbouring one, diagonal neighbours included, paints
// nothing between, even where it cuts the corner of a third cell, so that a stroke of small
// moves paints one cell a move as it always has.
void LevelEditor::paintBetween(double fromX, double fromY, double toX, double toY) {
    if (levelCount_ <= 0 || LevelCanvas::withinOneCell(fromX, fromY, toX, toY)) {
        return;
    }
    const CellPath path(fromX, fromY, toX, toY);
    std::span<const LevelCanvas::Cell> cells = path.cells();
    if (!cells.empty() && LevelCanvas::kPaintingBounds.containsStrictly(fromX, fromY)) {
        cells = cells.subspan(1);
    }
    if (!cells.empty() && LevelCanvas::kPaintingBounds.containsStrictly(toX, toY)) {
        cells = cells.first(cells.size() - 1);
    }
    if (cells.empty()) {
        return;
    }
    const auto colour = LevelCanvas::kindColour(view_, brushKind_);
    for (const LevelCanvas::Cell cell : cells) {
        paintCell(cell, colour);
    }
}

void LevelEditor::paintCell(LevelCanvas::Cell cell, const std::optional<Colour>& colour) {
    if (colour) {
        const LevelCanvas::BarStart bar = LevelCanvas::cellBar(cell.row, cell.column);
        LevelCanvas::drawCellBar(view_, bar.x0, bar.y, *colour);
    }
    if (stroke_.level() != currentLevel_) {
        recordStroke();
    }
    stroke_.paint(cell.row, cell.column, store_.get(currentLevel_, cell.row, cell.column),
                  brushKind_);
    store_.set(currentLevel_, cell.row, cell.column, brushKind_);
}

void LevelEditor::recordStroke() {
    history_.record(EditKind::Stroke, stroke_.level(), stroke_.cells());
    stroke_.restart(currentLevel_);
}

void LevelEditor::VScroll1_Change() {
    const Running running(*this, "VScroll1_Change", Nesting::InsideAnother);
    currentLevel_ = static_cast<std::int16_t>(view_.selectorValue() - 1);
    view_.setStatus("Loading...");
    if (levelCount_ > 0) {
        LevelCanvas::drawLevel(view_, store_, currentLevel_);
    } else {
        LevelCanvas::drawNoLevel(view_);
    }
    view_.setStatus("");
    view_.focusSolidButton();
}

void LevelEditor::show(int level) {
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

void LevelEditor::Command4_Click() {
    const Running running(*this, "Command4_Click");
    if (levelCount_ >= kMaxCountByNew) {
        view_.showMessage(tooManyLevelsMessage());
        return;
    }
    recordStroke();
    // A new level goes at the end, whichever level is current.
    recordLevel(EditKind::New, levelCount_);
    addLevel(levelCount_);
}

void LevelEditor::Command7_Click() {
    const Running running(*this, "Command7_Click");
    if (levelCount_ <= 0) {
        return;
    }
    recordStroke();
    recordLevel(EditKind::Delete, currentLevel_);
    removeLevel(currentLevel_);
}

// New keeps what the slot held from before, which only an earlier Delete can have left there, so
// that undoing every edit gives back the store exactly as it was.
void LevelEditor::recordLevel(EditKind kind, int level) {
    std::vector<CellChange> cells;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const CellKind value = store_.get(level, row, column);
            if (value != kEmpty) {
                cells.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column),
                                 value, kEmpty});
            }
        }
    }
    history_.record(kind, level, cells);
}

void LevelEditor::addLevel(int level) {
    store_.clearLevel(level);
    levelCount_ += 1;
    show(level);
}

// Shows the level before the removed one, or the new first level when the first goes.
void LevelEditor::removeLevel(int level) {
    levelCount_ -= 1;
    store_.shiftDown(level, levelCount_);
    show(std::max(level - 1, 0));
}

bool LevelEditor::mayOverwrite() {
    switch (whatIsAt(filePath_, levelFile_)) {
        case AtName::Nothing:
        case AtName::KnownFile:
            return true;
        case AtName::Folder:
            return true;  // the save fails and says why; there is nothing to keep
        case AtName::Other:
            break;
    }
    return view_.confirmOverwrite(changedOnDiskQuestion());
}

void LevelEditor::Command2_Click() {
    const Running running(*this, "Command2_Click");
    try {
        save();
    } catch (const SaveError& failure) {
        if (failure.saved()) {
            levelFile_ = failure.saved();
        }
        view_.setStatus("");
        throw;
    } catch (...) {
        // Whatever stopped it, the save failed and every edit is still here.
        SaveError failure = SaveError::couldNotSave(displayName(filePath_));
        view_.setStatus("");
        throw failure;
    }
}

void LevelEditor::save() {
    if (!mayOverwrite()) {
        return;
    }
    view_.setStatus("Saving...");
    levelFile_ = saveLevels(filePath_, store_, levelCount_);
    view_.setStatus("");
}

void LevelEditor::undo() {
    const Running running(*this, "undo");
    penDown_ = false;
    recordStroke();
    if (const auto step = history_.undo()) {
        revert(*step);
    }
}

void LevelEditor::redo() {
    const Running running(*this, "redo");
    penDown_ = false;
    recordStroke();
    if (const auto step = history_.redo()) {
        reapply(*step);
    }
}

void LevelEditor::putCells(const EditStep& step, CellKind CellChange::*value) {
    for (const CellChange& cell : step.cells) {
        store_.set(step.level, cell.row, cell.column, cell.*value);
    }
}

void LevelEditor::revert(const EditStep& step) {
    switch (step.kind) {
        case EditKind::Stroke:
            putCells(step, &CellChange::before);
            show(step.level);
            break;
        case EditKind::New:
            levelCount_ -= 1;
            store_.clearLevel(step.level);
            putCells(step, &CellChange::before);
            show(std::max(step.level - 1, 0));
            break;
        case EditKind::Delete:
            store_.shiftUp(step.level, levelCount_);
            store_.clearLevel(step.level);
            putCells(step, &CellChange::before);
            levelCount_ += 1;
            show(step.level);
            break;
    }
}

void LevelEditor::reapply(const EditStep& step) {
    switch (step.kind) {
        case EditKind::Stroke:
            putCells(step, &CellChange::after);
            show(step.level);
            break;
        case EditKind::New:
            addLevel(step.level);
            break;
        case EditKind::Delete:
            removeLevel(step.level);
            break;
    }
}

}  // namespace qlb
