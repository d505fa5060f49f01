/*
 * Reports bad cell indices and copies or clears the used area of whole level slots, leaving each
 * slot's spare row and column untouched.
 */
#include "level_store.h"

#include <stdexcept>
#include <string>

namespace qlb {

namespace {

std::out_of_range badIndex(const char* what, int index, int slots) {
    return std::out_of_range(std::string(what) + " index " + std::to_string(index) +
                             " is out of range 0 to " + std::to_string(slots - 1));
}

}  // namespace

// offset() calls this only when some index is out, so once level and row pass, the column must be
// the bad one.
void LevelStore::failIndex(int level, int row, int column) {
    if (level < 0 || level >= kLevelSlots) {
        throw badIndex("level", level, kLevelSlots);
    }
    if (row < 0 || row >= kRowSlots) {
        throw badIndex("row", row, kRowSlots);
    }
    throw badIndex("column", column, kColumnSlots);
}

void LevelStore::clearLevel(int level) {
    // Only the used area is cleared: kRows × kColumns, not the slot sizes.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            set(level, row, column, kEmpty);
        }
    }
}

void LevelStore::shiftDown(int from, int count) {
    // Reads level + 1, so count must be at most kLevelSlots − 1, or get throws.
    for (int level = from; level < count; ++level) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                set(level, row, column, get(level + 1, row, column));
            }
        }
    }
}

void LevelStore::shiftUp(int from, int count) {
    // Goes downward from count so that each source is read before it is overwritten; going upward
    // would copy level from into every later slot.
    for (int level = count; level > from; --level) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                set(level, row, column, get(level - 1, row, column));
            }
        }
    }
}

std::string kindName(CellKind kind) {
    switch (kind) {
        case kEmpty:
            return "Empty";
        case kSolid:
            return "Solid";
        case kExplosive:
            return "Explosive";
        case kStrong:
            return "Strong";
        default:
            // Values outside the four kinds give their number, so 7 gives "value 7".
            return "value " + std::to_string(kind);
    }
}

}  // namespace qlb
