#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qlb {

// What a cell holds: 0 Empty, 1 Solid, 2 Explosive, 3 Strong; a level file may bring any other
// value, which is kept and saved back but never drawn.
using CellKind = std::int16_t;

inline constexpr CellKind kEmpty = 0;
inline constexpr CellKind kSolid = 1;
inline constexpr CellKind kExplosive = 2;
inline constexpr CellKind kStrong = 3;

// The name of a kind, as its brush button says it, or "value N" for any other value.
std::string kindName(CellKind kind);

// The cells of every level slot, indexed (level, row, column). The slots are one larger than the
// used area in every direction: row 40 and column 31 exist but are never used.
class LevelStore {
  public:
    static constexpr int kLevelSlots = 21;
    static constexpr int kRowSlots = 41;
    static constexpr int kColumnSlots = 32;
    static constexpr int kRows = 40;     // rows of the used area
    static constexpr int kColumns = 31;  // columns of the used area

    CellKind get(int level, int row, int column) const {
        return cells_[offset(level, row, column)];
    }
    void set(int level, int row, int column, CellKind value) {
        cells_[offset(level, row, column)] = value;
    }

    // Empties the used area of one level.
    void clearLevel(int level);
    // Copies the used area of level L + 1 into level L for L = from … count − 1.
    void shiftDown(int from, int count);
    // Copies the used area of level L − 1 into level L for L = count … from + 1, the other way
    // round from shiftDown(from, count): level `from` keeps its cells, to be overwritten.
    void shiftUp(int from, int count);

  private:
    // Inline because loading and drawing come here once for every cell.
    static std::size_t offset(int level, int row, int column) {
        if (static_cast<unsigned>(level) >= kLevelSlots ||
            static_cast<unsigned>(row) >= kRowSlots ||
            static_cast<unsigned>(column) >= kColumnSlots) {
            failIndex(level, row, column);
        }
        return (static_cast<std::size_t>(level) * kRowSlots + static_cast<std::size_t>(row)) *
                   kColumnSlots +
               static_cast<std::size_t>(column);
    }
    [[noreturn]] static void failIndex(int level, int row, int column);

    std::array<CellKind, kLevelSlots * kRowSlots * kColumnSlots> cells_{};
};

}  // namespace qlb
