/*
 * Keeps the count of levels in use over a LevelStore and moves whole levels between slots by
 * shifting their cells. Insert, remove and move check their indices and throw std::out_of_range
 * before changing anything.
 */
#include "level_set.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qlb {

void LevelSet::setCount(std::int16_t count) {
    if (count > kMaxCount) {
        throw std::out_of_range("a count of " + std::to_string(count) + " levels is more than " +
                                "the store's " + std::to_string(kMaxCount) + " slots");
    }
    // A negative count is clamped, so −3 gives 0.
    count_ = std::max<std::int16_t>(count, 0);
}

Level LevelSet::level(int slot) const {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            level.set(row, column, store_.get(slot, row, column));
        }
    }
    return level;
}

void LevelSet::setLevel(int slot, const Level& level) {
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            store_.set(slot, row, column, level.get(row, column));
        }
    }
}

void LevelSet::checkInUse(int index, const char* what) const {
    if (index < 0 || index >= count_) {
        throw std::out_of_range(std::string(what) + " level " + std::to_string(index) +
                                " is not among the " + std::to_string(count_) + " in use");
    }
}

void LevelSet::insert(int at, const Level& level) {
    if (count_ >= kMaxCount) {
        throw std::out_of_range("no slot is left for another level");
    }
    if (at < 0 || at > count_) {
        throw std::out_of_range("level " + std::to_string(at) + " is no place to insert among " +
                                std::to_string(count_));
    }
    // Copies slots count_ − 1 down to at one place up; with at 2 and count 5, slots 5, 4, 3 take
    // 4, 3, 2, freeing slot 2.
    store_.shiftUp(at, count_);
    setLevel(at, level);
    ++count_;
}

void LevelSet::takeBackInsertion(int at, const Level& beyondBefore) {
    // The shift down leaves a copy of the last level in slot count_, which the saved level then
    // overwrites.
    remove(at);
    setLevel(count_, beyondBefore);
}

Level LevelSet::remove(int at) {
    checkInUse(at, "the removed");
    // Copied before the shift overwrites slot at.
    Level removed = level(at);
    --count_;
    // The count drops first, so the shift ends copying the old last level into the slot below it,
    // and the old last slot keeps its copy.
    store_.shiftDown(at, count_);
    return removed;
}

void LevelSet::move(int from, int to) {
    checkInUse(from, "the moved");
    checkInUse(to, "the target");
    const Level moved = level(from);
    // With from 1 and to 3, slots 2 and 3 move into 1 and 2, then the moved level lands in 3; the
    // other way, shiftUp copies toward from.
    if (from < to) {
        store_.shiftDown(from, to);
    } else {
        store_.shiftUp(to, from);
    }
    setLevel(to, moved);
}

}  // namespace qlb
