#include "level_editor.h"

#include <algorithm>
#include <string>

#include "level_canvas.h"
#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string LevelEditor::tooManyLevelsMessage() {
    return "Can't have more than " + std::to_string(kMaxCountByNew) + " levels!";
}

std::string LevelEditor::changedOnDiskQuestion() {
    return std::string(kLevelFileName) +
           " was changed or replaced on disk since it was read or saved here. Save over it?";
}

std::int16_t LevelEditor::selectorMaxForCount() const {
    return std::max<std::int16_t>(levelCount_, 1);
}

void LevelEditor::Form_Activate() {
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
    levelFile_ = loadLevels(store_, onCount, onCell);
    view_.setStatus("");
    currentLevel_ = 0;
    penDown_ = false;
    brushKind_ = kSolid;
}

void LevelEditor::chooseBrush(CellKind kind, const char* caption) {
    brushKind_ = kind;
    view_.setBrushCaption(caption);
    view_.setBrushColour(*LevelCanvas::kindColour(view_, kind));
}

void LevelEditor::Command1_Click() {
    chooseBrush(kSolid, "Solid");
}
void LevelEditor::Command5_Click() {
    chooseBrush(kExplosive, "Explosive");
}
void LevelEditor::Command6_Click() {
    chooseBrush(kStrong, "Strong");
}
void LevelEditor::Command3_Click() {
    chooseBrush(kEmpty, "Empty");
}

void LevelEditor::Form_MouseDown(std::int16_t, std::int16_t, double X, double Y) {
    penDown_ = true;
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseMove(std::int16_t, std::int16_t, double X, double Y) {
    drawthingy(X, Y);
}

void LevelEditor::Form_MouseUp(std::int16_t, std::int16_t, double, double) {
    penDown_ = false;
}

void LevelEditor::drawthingy(double X, double Y) {
    if (!(penDown_ && levelCount_ > 0 && LevelCanvas::kPaintingBounds.containsStrictly(X, Y))) {
        return;
    }
    if (const auto colour = LevelCanvas::kindColour(view_, brushKind_)) {
        const LevelCanvas::BarStart bar = LevelCanvas::pointerBar(X, Y);
        LevelCanvas::drawCellBar(view_, bar.x0, bar.y, *colour);
    }
    const LevelCanvas::Cell cell = LevelCanvas::pointerCell(X, Y);
    store_.set(currentLevel_, cell.row, cell.column, brushKind_);
}

void LevelEditor::VScroll1_Change() {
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

void LevelEditor::Command4_Click() {
    if (levelCount_ >= kMaxCountByNew) {
        view_.showMessage(tooManyLevelsMessage());
        return;
    }
    // A new level goes at the end, whichever level is current.
    const std::int16_t newLevel = levelCount_;
    levelCount_ += 1;
    store_.clearLevel(newLevel);
    view_.setSelectorMax(selectorMaxForCount());
    if (view_.selectorValue() == newLevel + 1) {
        VScroll1_Change();  // the first level after none: the position stays at 1
    } else {
        view_.setSelectorValue(static_cast<std::int16_t>(newLevel + 1));
    }
}

void LevelEditor::Command7_Click() {
    if (levelCount_ <= 0) {
        return;
    }
    const std::int16_t deleted = currentLevel_;
    levelCount_ -= 1;
    store_.shiftDown(deleted, levelCount_);
    // Lowering the maximum below the position of a deleted last level moves it down a step.
    view_.setSelectorMax(selectorMaxForCount());
    if (deleted == 0) {
        VScroll1_Change();  // the position stays at 1, now showing the old second level
    } else {
        view_.setSelectorValue(deleted);
    }
}

bool LevelEditor::mayOverwrite() {
    const std::optional<FileIdentity> now = FileIdentity::of(kLevelFileName);
    return !now || now == levelFile_ || view_.confirmOverwrite(changedOnDiskQuestion());
}

void LevelEditor::Command2_Click() {
    if (!mayOverwrite()) {
        return;
    }
    view_.setStatus("Saving...");
    try {
        levelFile_ = saveLevels(store_, levelCount_);
    } catch (const SaveError& failure) {
        if (failure.saved()) {
            levelFile_ = failure.saved();
        }
        view_.setStatus("");
        throw;
    } catch (...) {
        view_.setStatus("");
        throw;
    }
    view_.setStatus("");
}

}  // namespace qlb
