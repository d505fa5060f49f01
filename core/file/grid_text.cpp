/*
 * Renders levels as plain text grids, one character per cell, by walking each level row by row and
 * mapping every stored value through a four-entry table.
 */
#include "grid_text.h"

#include "kind_colours.h"

namespace qlb {

namespace {

char cellCharacter(CellKind kind) {
    static constexpr char kKinds[] = {'.', '#', '*', '+'};  // Empty, Solid, Explosive, Strong
    // Only a value that KindColours::has accepts indexes the table; any other value prints '?'.
    return KindColours::has(kind) ? kKinds[kind] : '?';
}

}  // namespace

std::string gridText(const LevelStore& store, std::int16_t count) {
    std::string text;
    for (int level = 0; level < count; ++level) {
        text += "Level " + std::to_string(level + 1) + "\n";
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                text += cellCharacter(store.get(level, row, column));
            }
            text += '\n';
        }
    }
    return text;
}

}  // namespace qlb
