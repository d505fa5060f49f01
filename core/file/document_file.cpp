/*
 * Binds a LevelDocument to its file. load and startEmpty replace the document's levels wholesale
 * and clear the doubt flag. save records the written file's identity for later change checks.
 */
#include "document_file.h"

#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string DocumentFile::name() const {
    return displayName(path_);
}

void DocumentFile::load(LevelDocument& document, LevelCountHandler onCount,
                        LevelCellHandler onCell) {
    saveInDoubt_ = false;
    document.replaceAll([&](LevelSet& levels) {
        // identity_ is assigned only when loadLevels returns, so a load that throws leaves it as
        // it was.
        identity_ = loadLevels(
            path_, levels.store(),
            [&](std::int16_t count) {
                levels.setCount(count);
                onCount(count);
            },
            onCell);
    });
}

void DocumentFile::startEmpty(LevelDocument& document) {
    saveInDoubt_ = false;
    identity_.reset();
    document.replaceAll([](LevelSet& levels) { levels.setCount(0); });
}

void DocumentFile::save(LevelDocument& document) {
    document.endStroke();
    try {
        identity_ = saveLevels(path_, document.store(), document.count());
    } catch (const SaveError& failure) {
        // A save whose content reached the file still updates the identity and marks the levels
        // saved, then rethrows so the caller reports the failure.
        if (failure.saved()) {
            identity_ = failure.saved();
            saveInDoubt_ = true;
            document.markSaved();
        }
        throw;
    }
    saveInDoubt_ = false;
    document.markSaved();
}

}  // namespace qlb
