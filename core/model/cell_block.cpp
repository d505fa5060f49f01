/*
 * Checks a block's size against the level's when it is made and fills it with Empty. copiedFrom
 * reads a rectangle of a Level into a block, and each flip builds a new block of the same size
 * from mirrored indices. Bad sizes and cells become exceptions whose text gives the numbers
 * involved.
 */
#include "cell_block.h"

#include <stdexcept>
#include <string>

namespace qlb {

namespace {

std::string sizeText(int rows, int columns) {
    return std::to_string(rows) + " rows of " + std::to_string(columns) + " columns";
}

}  // namespace

CellBlock::CellBlock(int rows, int columns) : rows_(rows), columns_(columns) {
    // Checked before the vector is sized, so rows * columns is at least 1 and at most a whole
    // level's cell count, never negative.
    if (rows < 1 || rows > Level::kRows || columns < 1 || columns > Level::kColumns) {
        throw std::invalid_argument("a block of " + sizeText(rows, columns) +
                                    " does not fit a level of " +
                                    sizeText(Level::kRows, Level::kColumns));
    }
    values_.resize(static_cast<std::size_t>(rows * columns), kEmpty);
}

// A size the constructor refuses throws std::invalid_argument; a rectangle that reaches past the
// level's edge throws std::out_of_range from Level::get.
CellBlock CellBlock::copiedFrom(const Level& level, CellRect cells) {
    CellBlock block(cells.rows, cells.columns);
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            block.set(row, column, level.get(cells.top + row, cells.left + column));
        }
    }
    return block;
}

CellBlock CellBlock::flippedLeftRight() const {
    CellBlock flipped(rows_, columns_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Column c takes column columns_ − 1 − c: in 5 columns, 0 takes 4, 1 takes 3, and the
            // middle column 2 keeps its own value.
            flipped.set(row, column, get(row, columns_ - 1 - column));
        }
    }
    return flipped;
}

CellBlock CellBlock::flippedTopBottom() const {
    CellBlock flipped(rows_, columns_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // The same with rows: in 40 rows, row 0 takes row 39 and row 39 takes row 0.
            flipped.set(row, column, get(rows_ - 1 - row, column));
        }
    }
    return flipped;
}

// Declared [[noreturn]], so index() needs no value after it calls this.
void CellBlock::failIndex(int row, int column) const {
    throw std::out_of_range("cell (row " + std::to_string(row) + ", column " +
                            std::to_string(column) + ") is outside a block of " +
                            sizeText(rows_, columns_));
}

}  // namespace qlb
