/*
 * Keeps every level's cells in one flat array, cells_, laid out level by level, then row by row,
 * then column by column, using the slot counts. offset checks each index against its slot count
 * and throws std::out_of_range naming the index and its range. get and set go through offset, and
 * so do clearLevel and shiftDown.
 */
#include "level_store.h"

#include <stdexcept>
#include <string>

namespace {

void checkIndex(const char* what, int index, int slots) {
    if (index < 0 || index >= slots) {
        // For index 5 with 5 slots the message reads "level index 5 is out of range 0 to 4".
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) +
                                " is out of range 0 to " + std::to_string(slots - 1));
    }
}

}  // namespace

std::size_t LevelStore::offset(int level, int row, int column) {
    checkIndex("level", level, kLevelSlots);
    checkIndex("row", row, kRowSlots);
    checkIndex("column", column, kColumnSlots);
    // Level 1, row 2, column 3 is at (1·kRowSlots + 2)·kColumnSlots + 3.
    return (static_cast<std::size_t>(level) * kRowSlots + static_cast<std::size_t>(row)) *
               kColumnSlots +
           static_cast<std::size_t>(column);
}

CellKind LevelStore::get(int level, int row, int column) const {
    return cells_[offset(level, row, column)];
}

void LevelStore::set(int level, int row, int column, CellKind value) {
    cells_[offset(level, row, column)] = value;
}

void LevelStore::clearLevel(int level) {
    // Only the kRows by kColumns cells are cleared, not every slot.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            set(level, row, column, kEmpty);
        }
    }
}

void LevelStore::shiftDown(int from, int count) {
    // Copies level + 1 onto each level from from up to count − 1, moving later levels one place
    // down. It runs upward, so each source is read before it is overwritten. It reads level count,
    // so count must pass the level index check.
    for (int level = from; level < count; ++level) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                set(level, row, column, get(level + 1, row, column));
            }
        }
    }
}
