/*
 * Throws for a cell outside the level, naming its row and column; the level's size in the message
 * is written out as text.
 */
#include "level.h"

#include <stdexcept>
#include <string>

namespace qlb {

void Level::failIndex(int row, int column) {
    throw std::out_of_range("cell (row " + std::to_string(row) + ", column " +
                            std::to_string(column) + ") is outside the level's 40 rows of " +
                            "31 columns");
}

}  // namespace qlb
