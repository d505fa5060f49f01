#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "level_text.h"
#include "load_error.h"
#include "reference_reader.h"

using namespace qlb;

namespace {

constexpr int kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;

// The line a load failure names, or 0 if it names none.
int namedLine(const std::string& message, bool& atEnd) {
    for (const std::string_view prefix : {"levels.qdl, line ", "levels.qdl ends before line "}) {
        if (message.starts_with(prefix)) {
            atEnd = prefix.find("ends") != std::string_view::npos;
            const char* const start = message.data() + prefix.size();
            int line = 0;
            std::from_chars(start, message.data() + message.size(), line);
            return line;
        }
    }
    return 0;
}

// A failure must name the first line that is not a number in range, the line after the last
// one, or line 1 with a count above 21.
void checkFailure(const std::string& message, const ReferenceReader& reference) {
    bool atEnd = false;
    const int line = namedLine(message, atEnd);
    require(line >= 1, "a load failure names the line: " + message);
    for (int before = 1; before < line; ++before) {
        require(reference.number(before).has_value(), "the failure names the first bad line");
    }
    if (atEnd) {
        require(reference.lineCount() == line - 1, "a file that ends early fails at its end");
    } else {
        const auto number = reference.number(line);
        require(!number || (line == 1 && *number > LevelStore::kLevelSlots),
                "the line a failure names is bad: " + message);
    }
}

// What loaded must be what the lines say.
void checkLoaded(const LevelStore& store, std::int16_t count, const ReferenceReader& reference) {
    require(reference.number(1) == count, "the count is line 1");
    int line = 2;
    for (int level = 0; level < count; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                require(reference.number(line++) == store.get(level, row, column),
                        "each cell holds the number on its line");
            }
        }
    }
}

struct Loaded {
    LevelStore store;
    std::int16_t count = 0;
    int cells = 0;
};

// Parses text, checking that the cells arrive one by one in file order.
void parse(std::string_view text, Loaded& loaded) {
    parseLevels(
        text, "levels.qdl", loaded.store, [&](std::int16_t count) { loaded.count = count; },
        [&](int level, int row, int column) {
            const int index = (level * LevelStore::kRows + row) * LevelStore::kColumns + column;
            require(
                column < LevelStore::kColumns && row < LevelStore::kRows && index == loaded.cells,
                "cells arrive in file order");
            ++loaded.cells;
        });
}

// The outcome of reading text: the cells and count, or the failure's message.
struct Outcome {
    std::string failure;
    std::string levels;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Reads text through a source that hands it out in pieces of the given sizes in turn, as a file
// is read, and the whole text at once; both must agree.
void checkPiecesAgree(std::string_view text) {
    static constexpr std::size_t kPieceSizes[] = {1, 2, 3, 7, 64, 4093};
    const auto outcome = [&](auto read) {
        LevelStore store;
        std::int16_t count = 0;
        try {
            read(store, count);
        } catch (const LoadError& error) {
            return Outcome{error.what(), {}};
        }
        return Outcome{{}, formatLevels(store, LevelStore::kLevelSlots) + std::to_string(count)};
    };
    const Outcome whole = outcome([&](LevelStore& store, std::int16_t& count) {
        parseLevels(
            text, "levels.qdl", store, [&](std::int16_t n) { count = n; }, [](int, int, int) {});
    });
    for (const std::size_t first : {0, 3}) {
        std::size_t given = 0;
        std::size_t turn = first;
        auto source = [&](char* into, std::size_t room) {
            const std::size_t size =
                std::min({kPieceSizes[turn++ % std::size(kPieceSizes)], room, text.size() - given});
            text.copy(into, size, given);
            given += size;
            return size;
        };
        const Outcome pieces = outcome([&](LevelStore& store, std::int16_t& count) {
            parseLevels(
                LevelTextSource(source), "levels.qdl", store, [&](std::int16_t n) { count = n; },
                [](int, int, int) {});
        });
        require(pieces == whole, "reading in pieces gives what reading the whole text gives");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReferenceReader reference(text);
    checkPiecesAgree(text);
    Loaded first;
    try {
        parse(text, first);
    } catch (const LoadError& error) {
        checkFailure(error.what(), reference);
        return 0;
    }
    require(first.count <= LevelStore::kLevelSlots, "at most 21 levels load");
    require(first.cells == (first.count > 0 ? first.count * kCellsPerLevel : 0),
            "every cell of every level is read");
    checkLoaded(first.store, first.count, reference);

    const std::string saved = formatLevels(first.store, first.count);
    Loaded second;
    parse(saved, second);
    require(second.count == first.count, "the saved file loads to the same count");
    require(formatLevels(second.store, second.count) == saved,
            "the saved file loads to the same cells");
    return 0;
}
