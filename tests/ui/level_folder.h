#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

#include "level_store.h"

namespace qlb {

// A fresh working folder for one test, holding a level file or none; the folder that was the
// working folder before comes back afterwards.
class LevelFolder {
  public:
    LevelFolder();
    explicit LevelFolder(const QByteArray& levelFile);
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;
    ~LevelFolder();

    // The bytes the editor saves for count levels of store.
    static QByteArray levelFileOf(const LevelStore& store, std::int16_t count);

    QString path() const { return folder_.path(); }
    // The level file's bytes now; fails the caller's check if it cannot be read.
    QByteArray levelFile() const;
    void writeLevelFile(const QByteArray& bytes) const;
    // Every name in the folder, sorted.
    QStringList entries() const;

  private:
    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace qlb
