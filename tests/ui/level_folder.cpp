#include "level_folder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "level_text.h"

namespace qlb {

LevelFolder::LevelFolder() : previous_(QDir::currentPath()) {
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) {
        throw std::runtime_error("Could not make a temporary working folder: " +
                                 folder_.errorString().toStdString());
    }
}

LevelFolder::LevelFolder(const QByteArray& levelFile) : LevelFolder() {
    writeLevelFile(levelFile);
}

LevelFolder::~LevelFolder() {
    QDir::setCurrent(previous_);
}

QByteArray LevelFolder::levelFileOf(const LevelStore& store, std::int16_t count) {
    return QByteArray::fromStdString(formatLevels(store, count));
}

QByteArray LevelFolder::levelFile() const {
    QFile file(folder_.filePath(QStringLiteral("levels.qdl")));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Could not read levels.qdl: " + file.errorString().toStdString());
    }
    return file.readAll();
}

void LevelFolder::writeLevelFile(const QByteArray& bytes) const {
    QFile file(folder_.filePath(QStringLiteral("levels.qdl")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("Could not write levels.qdl: " + file.errorString().toStdString());
    }
}

QStringList LevelFolder::entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace qlb
