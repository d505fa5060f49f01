/*
 * Turns blocks of cell values to and from text. parseBlock cuts the text into lines with
 * linesWithRows, splits each line into words, and checks each word through LineScan. It requires
 * every row to match the first row's length before it fills a CellBlock. The first fault found
 * throws a LoadError naming the source and the 1-based line. isLevelText reuses linesWithRows to
 * tell a level's text from a block's. The origin note is two decimal numbers separated by one
 * space, and it is read back only when it names a cell of the whole level.
 */
#include "block_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "level_text_characters.h"
#include "line_scan.h"
#include "load_error.h"

namespace qlb {

namespace {

// The text's lines, each without its LF and one CR before it, up to the last with more than
// blanks: blank lines a text editor leaves at the end are no rows.
std::vector<std::string_view> linesWithRows(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t kept = 0;
    while (!text.empty()) {
        // find gives npos on a last line without LF; min turns that into the text's end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (!std::all_of(line.begin(), line.end(), LevelTextCharacters::isBlank)) {
            // kept counts the lines up to the last non-blank one, and blank lines between rows
            // stay in so that parseBlock can report them. For example, "1 2\n\n3 4\n \n" keeps
            // three lines.
            kept = lines.size();
        }
        // Counting stops past what any block holds: the rest makes it a level's text anyway.
        if (kept > static_cast<std::size_t>(Level::kRows)) {
            break;
        }
        // end + 1 steps over the LF; min keeps the step within the text when there was none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    lines.resize(kept);
    return lines;
}

// The line's words: what stands between blanks.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = at;
        while (at < line.size() && !LevelTextCharacters::isBlank(line[at])) {
            ++at;
        }
        if (at > start) {
            found.push_back(line.substr(start, at - start));
        }
        // Steps over the blank that ended the word, so runs of blanks give no empty words.
        ++at;
    }
    return found;
}

// The values of one line, each checked as a cell's value.
std::vector<CellKind> rowValues(std::string_view line, std::string_view source, int number) {
    std::vector<CellKind> values;
    for (const std::string_view word : words(line)) {
        // Checked before the next value is added, so the fault names the line at the first word
        // beyond kColumns.
        if (values.size() == static_cast<std::size_t>(Level::kColumns)) {
            throw LoadError::atLine(source, number,
                                    "more than " + std::to_string(Level::kColumns) +
                                        " numbers, but a block has at most " +
                                        std::to_string(Level::kColumns) + " columns");
        }
        LineScan scan;
        for (const char c : word) {
            scan.add(c);
        }
        if (const std::optional<std::string> fault = scan.fault()) {
            throw LoadError::atLine(source, number, *fault);
        }
        values.push_back(scan.value());
    }
    return values;
}

std::string rowFault(std::size_t values, std::size_t first) {
    // An empty row before the last kept line can only be a blank line, since linesWithRows drops
    // blank lines after it.
    if (values == 0) {
        return "a blank line before the last row; a block's rows follow one another";
    }
    return std::to_string(values) + (values == 1 ? " number" : " numbers") + " where line 1 has " +
           std::to_string(first) + "; every row of a block is as long as the first";
}

}  // namespace

std::string formatBlock(const CellBlock& block) {
    std::string text;
    for (int row = 0; row < block.rows(); ++row) {
        for (int column = 0; column < block.columns(); ++column) {
            text += (column > 0 ? " " : "") + std::to_string(block.get(row, column));
        }
        text += "\r\n";
    }
    return text;
}

CellBlock parseBlock(std::string_view text, std::string_view sourceName) {
    const std::vector<std::string_view> lines = linesWithRows(text);
    if (lines.empty()) {
        throw LoadError(std::string(sourceName) + " is blank: a block is 1 to " +
                        std::to_string(Level::kRows) + " rows of 1 to " +
                        std::to_string(Level::kColumns) + " numbers");
    }
    if (lines.size() > static_cast<std::size_t>(Level::kRows)) {
        // Names line kRows + 1, the first line past what a block may hold.
        throw LoadError::atLine(sourceName, Level::kRows + 1,
                                "more than " + std::to_string(Level::kRows) +
                                    " rows, but a block has at most " +
                                    std::to_string(Level::kRows));
    }
    std::vector<std::vector<CellKind>> rows;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int number = static_cast<int>(line) + 1;
        rows.push_back(rowValues(lines[line], sourceName, number));
        // The first row is compared with itself too, so only its emptiness can fail here, as with
        // a blank first line before rows.
        if (rows.back().empty() || rows.back().size() != rows.front().size()) {
            throw LoadError::atLine(sourceName, number,
                                    rowFault(rows.back().size(), rows.front().size()));
        }
    }
    CellBlock block(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int row = 0; row < block.rows(); ++row) {
        for (int column = 0; column < block.columns(); ++column) {
            block.set(row, column,
                      rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        }
    }
    return block;
}

bool isLevelText(std::string_view text) {
    const std::vector<std::string_view> lines = linesWithRows(text);
    // One value a line, as a level's text has: many rows of several are a block too large.
    return lines.size() > static_cast<std::size_t>(Level::kRows) &&
           words(lines.front()).size() == 1;
}

std::string formatBlockOrigin(Cell topLeft) {
    return std::to_string(topLeft.row) + " " + std::to_string(topLeft.column);
}

std::optional<Cell> parseBlockOrigin(std::string_view note) {
    Cell cell{};
    const char* const end = note.data() + note.size();
    // from_chars takes no leading blanks, so the note must be exactly row, one space, column, as
    // in "3 17"; anything after the column is refused.
    const auto [afterRow, rowError] = std::from_chars(note.data(), end, cell.row);
    if (rowError != std::errc() || afterRow == end || *afterRow != ' ') {
        return std::nullopt;
    }
    const auto [afterColumn, columnError] = std::from_chars(afterRow + 1, end, cell.column);
    if (columnError != std::errc() || afterColumn != end ||
        !CellRect::wholeLevel().contains(cell)) {
        return std::nullopt;
    }
    return cell;
}

}  // namespace qlb
