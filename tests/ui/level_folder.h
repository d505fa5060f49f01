#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "level_store.h"
#include "temporary_folder.h"

namespace qlb {

// A fresh working folder for one test, holding a level file or none; the folder that was the
// working folder before comes back afterwards.
class LevelFolder {
  public:
    LevelFolder() = default;
    explicit LevelFolder(const QByteArray& levelFile);

    // The bytes the editor saves for count levels of store.
    static QByteArray levelFileOf(const LevelStore& store, std::int16_t count);
    // count levels, each with one Solid cell in row 0 at the column of its own index, so that
    // the level on show can be told from the canvas.
    static LevelStore markedLevels(std::int16_t count);
    static QByteArray markedLevelFile(std::int16_t count);
    static QByteArray emptyLevelFile(std::int16_t count);

    QString path() const;
    // Puts these bytes in the level file, as another program would.
    void writeLevelFile(const QByteArray& levelFile);
    // The level file's bytes now; fails the caller's check if it cannot be read.
    QByteArray levelFile() const;
    // Every name in the folder, sorted.
    QStringList entries() const;

  private:
    TemporaryFolder folder_;
};

}  // namespace qlb
