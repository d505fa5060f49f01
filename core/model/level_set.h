#pragma once

#include <cstdint>

#include "level.h"
#include "level_store.h"

namespace qlb {

// The levels in use, 0 … count() − 1, in the store's slots, and every rule of what the slots
// beyond the count hold: a slot at or beyond the count keeps whatever it last held, and nothing
// clears a slot when the count shrinks.
class LevelSet {
  public:
    // A level file may fill every slot; the editor's own operations stop at 20.
    static constexpr int kMaxCount = LevelStore::kLevelSlots;

    std::int16_t count() const { return count_; }
    // The count as a level file or a recovery copy gives it; below 0 counts as no level.
    void setCount(std::int16_t count);

    LevelStore& store() { return store_; }
    const LevelStore& store() const { return store_; }

    // Any slot's level, in use or not.
    Level level(int slot) const;
    void setLevel(int slot, const Level& level);

    // Puts level in at place `at` (0 … count()), the levels from there on moving one place up
    // into the slot beyond the last, which loses what it held.
    void insert(int at, const Level& level);
    // What the slot beyond the last level holds, which an insertion overwrites.
    Level beyondLast() const { return level(count_); }
    // Undoes insert(at, …) exactly: takes the level out again and gives the slot beyond the last
    // what it held before, as beyondLast() said then.
    void takeBackInsertion(int at, const Level& beyondBefore);
    // Takes out the level at `at`, the later levels moving one place down: the slot beyond the
    // new last keeps the old last level, as a second copy. Returns the level taken out.
    Level remove(int at);
    // Takes the level at `from` to place `to`, the levels between moving one place towards
    // `from`. Only slots in use change.
    void move(int from, int to);

  private:
    void checkInUse(int index, const char* what) const;

    LevelStore store_;
    std::int16_t count_ = 0;
};

}  // namespace qlb
