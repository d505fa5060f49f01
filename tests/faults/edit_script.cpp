#include "edit_script.h"

#include <algorithm>

#include "level_canvas.h"

namespace qlb {

namespace {

constexpr int kLongestStroke = 6;  // moves after the press
// Of an undo, that it starts a run of undos.
constexpr double kUndoRunChance = 0.05;

// The middle of a cell's area, where a press or move lands in that cell.
double cellX(int column) {
    return LevelCanvas::kCellAreaOrigin + LevelCanvas::kColumnPitch * (column + 0.5);
}
double cellY(int row) {
    return LevelCanvas::kCellAreaOrigin + LevelCanvas::kRowPitch * (row + 0.5);
}

}  // namespace

bool EditScript::chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

int EditScript::upTo(int last) {
    return std::uniform_int_distribution<int>(0, last)(random_);
}

bool EditScript::step() {
    if (editor_.penDown()) {
        if (movesLeft_ > 0) {
            --movesLeft_;
            move();
            return false;
        }
        editor_.Form_MouseUp(1, 0, cellX(column_), cellY(row_));
        return true;
    }
    if (undosLeft_ > 0) {
        --undosLeft_;
        editor_.undo();
        return true;
    }
    if (chance(0.05)) {
        // Not an edit: the next strokes go to another level.
        view_.userMovesSelector(static_cast<std::int16_t>(1 + upTo(view_.selectorMax() - 1)));
        return false;
    }
    if (chance(0.6)) {
        press();
        return false;
    }
    return edit();
}

void EditScript::press() {
    constexpr CellKind kBrushes[] = {kSolid, kExplosive, kStrong, kEmpty};
    switch (kBrushes[upTo(3)]) {
        case kSolid:
            editor_.Command1_Click();
            break;
        case kExplosive:
            editor_.Command5_Click();
            break;
        case kStrong:
            editor_.Command6_Click();
            break;
        default:
            editor_.Command3_Click();
            break;
    }
    row_ = upTo(LevelStore::kRows - 1);
    column_ = upTo(LevelStore::kColumns - 1);
    movesLeft_ = upTo(kLongestStroke);
    editor_.Form_MouseDown(1, 0, cellX(column_), cellY(row_));
}

// To a neighbouring cell, which paints that cell alone: a move never changes more than one.
void EditScript::move() {
    row_ = std::clamp(row_ + upTo(2) - 1, 0, LevelStore::kRows - 1);
    column_ = std::clamp(column_ + upTo(2) - 1, 0, LevelStore::kColumns - 1);
    editor_.Form_MouseMove(1, 0, cellX(column_), cellY(row_));
}

bool EditScript::edit() {
    const int choice = upTo(9);
    if (choice < 2 && editor_.levelCount() < LevelEditor::kMaxCountByNew) {
        editor_.Command4_Click();
    } else if (choice < 4) {
        editor_.Command7_Click();
    } else if (choice < 7) {
        if (chance(kUndoRunChance)) {
            startUndoRun();
        }
        editor_.undo();
    } else {
        editor_.redo();
    }
    return true;
}

// Half of the runs undo everything, back to the levels as read, which removes the copy.
void EditScript::startUndoRun() {
    const int undos = static_cast<int>(editor_.history().undoCount());
    undosLeft_ = std::max((chance(0.5) ? undos : upTo(undos)) - 1, 0);
}

std::uint64_t EditScript::digest(const LevelStore& store, std::int16_t count) {
    // FNV-1a, 64 bits.
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](int value) {
        hash = (hash ^ static_cast<std::uint16_t>(value)) * 1099511628211ull;
    };
    add(count);
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                add(store.get(level, row, column));
            }
        }
    }
    return hash;
}

}  // namespace qlb
