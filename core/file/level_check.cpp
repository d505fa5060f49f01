/*
 * Loads a file through the editor's own loader, with handlers that record the declared count and,
 * from what follows the last level, the first line holding text; the cells themselves are ignored.
 * A LoadError becomes the only diagnostic and leaves count_ empty. Otherwise warnings follow for a
 * negative count, then one per level for values that are no kind, then for trailing text, so the
 * diagnostics come out in line order. summary dereferences count_, so it may be called only for a
 * file that loaded.
 */
#include "level_check.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kind_colours.h"
#include "level_file.h"
#include "text_after_levels.h"

namespace qlb {

namespace {

constexpr int kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;

// The file's line that holds a cell: the count is line 1, then one cell a line.
int lineOfCell(int level, int row, int column) {
    return 2 + level * kCellsPerLevel + row * LevelStore::kColumns + column;
}

// One warning a level, however many such cells it has: a game's own values may fill whole
// levels, and a line for each would bury every other finding.
std::string noKindMessage(int level, int row, int column, CellKind value, int cells) {
    const std::string levelName = "level " + std::to_string(level + 1);
    return levelName + ", row " + std::to_string(row + 1) + ", column " +
           std::to_string(column + 1) + " holds " + std::to_string(value) +
           ", which is no kind: kept, but drawn as Empty" +
           (cells > 1
                ? " (the first of " + std::to_string(cells) + " such cells in " + levelName + ")"
                : "");
}

std::string levels(int count) {
    return std::to_string(count) + (count == 1 ? " level" : " levels");
}

}  // namespace

LevelCheck::LevelCheck(const std::filesystem::path& file) {
    LevelStore store;
    std::int16_t declared = 0;
    std::optional<int> textAfterLevels;
    try {
        loadLevels(
            file, store, [&](std::int16_t count) { declared = count; }, [](int, int, int) {},
            [&](std::string_view held, LevelTextSource more) {
                // An empty result, as for blank lines alone, leaves no warning about trailing
                // text.
                textAfterLevels = firstLineWithText(held, more);
            });
    } catch (const LoadError& error) {
        diagnostics_.push_back(Diagnostic::of(error));
        // Returning here leaves count_ empty, which count() uses to report a file the editor
        // refuses.
        return;
    }
    count_ = declared;
    warnOfNegativeCount();
    warnOfValuesThatAreNoKind(store);
    if (textAfterLevels) {
        warnOfTextAfterLevels(*textAfterLevels);
    }
}

std::string LevelCheck::summary(const std::filesystem::path& file) const {
    return file.string() + ": " + levels(*count_);
}

void LevelCheck::warnOfNegativeCount() {
    if (*count_ < 0) {
        warn(1, "a count of " + std::to_string(*count_) +
                    " levels is read as none, and the editor saves 0");
    }
}

void LevelCheck::warnOfValuesThatAreNoKind(const LevelStore& store) {
    // A negative count skips this loop, since no levels are read.
    for (int level = 0; level < *count_; ++level) {
        std::optional<std::pair<int, int>> first;  // row and column
        int cells = 0;
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                if (!KindColours::has(store.get(level, row, column))) {
                    // value_or keeps the first cell found, and the scan runs in file order, so the
                    // warning names the earliest line.
                    first = first.value_or(std::pair(row, column));
                    ++cells;
                }
            }
        }
        if (first) {
            const auto [row, column] = *first;
            warn(lineOfCell(level, row, column),
                 noKindMessage(level, row, column, store.get(level, row, column), cells));
        }
    }
}

void LevelCheck::warnOfTextAfterLevels(int linesIntoTheRest) {
    const int levelsRead = std::max<int>(*count_, 0);
    const int lastLineOfLevels = 1 + levelsRead * kCellsPerLevel;
    warn(lastLineOfLevels + linesIntoTheRest,
         "text after the " + levels(levelsRead) +
             " declared on line 1: the editor never reads it, and a save drops it");
}

void LevelCheck::warn(int line, std::string message) {
    diagnostics_.push_back({Diagnostic::Severity::Warning, line, std::move(message)});
}

}  // namespace qlb
