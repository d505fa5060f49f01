#include "level_document.h"

#include <algorithm>

#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string LevelDocument::name() const {
    return displayName(path_);
}

void LevelDocument::load(LevelCountHandler onCount, LevelCellHandler onCell) {
    history_.clear();
    identity_ = loadLevels(
        path_, store_,
        [&](std::int16_t count) {
            count_ = std::max<std::int16_t>(count, 0);
            onCount(count);
        },
        onCell);
}

void LevelDocument::startEmpty() {
    history_.clear();
    identity_.reset();
    count_ = 0;
}

void LevelDocument::restore(const LevelStore& store, std::int16_t count) {
    store_ = store;
    count_ = std::max<std::int16_t>(count, 0);
    history_.clear();
    history_.markUnsaved();
}

void LevelDocument::save() {
    try {
        identity_ = saveLevels(path_, store_, count_);
    } catch (const SaveError& failure) {
        if (failure.saved()) {
            identity_ = failure.saved();
            history_.markClean();
        }
        throw;
    }
    history_.markClean();
}

}  // namespace qlb
