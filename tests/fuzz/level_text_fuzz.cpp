#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "level_text.h"

namespace {

constexpr int kCellsPerLevel = LevelStore::kRows * LevelStore::kColumns;

bool namesTheLine(const std::string& message) {
    for (const std::string_view prefix : {"levels.qdl, line ", "levels.qdl ends before line "}) {
        if (message.starts_with(prefix) && message.size() > prefix.size() &&
            message[prefix.size()] >= '1' && message[prefix.size()] <= '9') {
            return true;
        }
    }
    return false;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Loaded first;
    try {
        parse(text, first);
    } catch (const std::runtime_error& error) {
        require(namesTheLine(error.what()),
                "a load failure names the line: " + std::string(error.what()));
        return 0;
    }
    require(first.count <= LevelStore::kLevelSlots, "at most 21 levels load");
    require(first.cells == (first.count > 0 ? first.count * kCellsPerLevel : 0),
            "every cell of every level is read");

    const std::string saved = formatLevels(first.store, first.count);
    Loaded second;
    parse(saved, second);
    require(second.count == first.count, "the saved file loads to the same count");
    require(formatLevels(second.store, second.count) == saved,
            "the saved file loads to the same cells");
    return 0;
}
