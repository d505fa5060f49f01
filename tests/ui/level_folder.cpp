/*
 * Writes level files into the TemporaryFolder that each instance owns, under kLevelFileName, and
 * builds their bytes from a LevelStore with formatLevels, the same text the editor saves.
 */
#include "level_folder.h"

#include <QDir>
#include <filesystem>
#include <stdexcept>

#include "file_bytes.h"
#include "level_file.h"
#include "level_text.h"

namespace qlb {

LevelFolder::LevelFolder(const QByteArray& levelFile) {
    writeLevelFile(levelFile);
}

void LevelFolder::writeLevelFile(const QByteArray& levelFile) {
    writeFileBytes(folder_.path() / kLevelFileName, levelFile.toStdString());
}

// count is written as the file's number of levels, whatever the store holds.
QByteArray LevelFolder::levelFileOf(const LevelStore& store, std::int16_t count) {
    return QByteArray::fromStdString(formatLevels(store, count));
}

// Level i gets Solid at row 0, column i: with 3 levels, that is columns 0, 1 and 2.
LevelStore LevelFolder::markedLevels(std::int16_t count) {
    LevelStore store;
    for (int level = 0; level < count; ++level) {
        store.set(level, 0, level, kSolid);
    }
    return store;
}

QByteArray LevelFolder::markedLevelFile(std::int16_t count) {
    return levelFileOf(markedLevels(count), count);
}

QByteArray LevelFolder::emptyLevelFile(std::int16_t count) {
    return levelFileOf(LevelStore(), count);
}

QString LevelFolder::path() const {
    return QString::fromStdString(folder_.path().string());
}

QByteArray LevelFolder::levelFile() const {
    const std::filesystem::path file = folder_.path() / kLevelFileName;
    // An empty result would hide that the file is gone or is a folder now.
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("levels.qdl is missing or not a file");
    }
    return QByteArray::fromStdString(readFileBytes(file));
}

QStringList LevelFolder::entries() const {
    // Hidden entries are listed as well; . and .. are left out, and the names are sorted.
    return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace qlb
