#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "copy_lock.h"
#include "file_identity.h"
#include "level_store.h"
#include "recovery_folder.h"

namespace qlb {

// One running editor's recovery copy of the unsaved levels of one level file, under a name no
// other editor uses, so that two editors on the same file never touch each other's copy.
//
// Nothing is made on disk until the first write or adopt; from then on the editor holds the
// copy's lock until the object goes, so that no other editor offers or deletes the copy
// meanwhile. When the object goes, or the process ends in any way, the lock is released and the
// copy stays, for the next start to offer.
class RecoveryCopy {
  public:
    // levelFile as RecoveryFolder::levelFilePath makes it.
    RecoveryCopy(RecoveryFolder folder, const std::filesystem::path& levelFile);
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;
    ~RecoveryCopy();

    const std::filesystem::path& path() const { return path_; }

    // Replaces the copy with count levels of store, whole or not at all (replaceFileContents),
    // mode 0600 in a folder of mode 0700 (RecoveryFolder::prepare). levelFileIdentity is the
    // level file as read or last saved, empty when it was not on disk; madeAt is seconds since
    // the epoch. Fails with SaveError.
    void write(const LevelStore& store, std::int16_t count,
               const std::optional<FileIdentity>& levelFileIdentity, std::int64_t madeAt);
    // Deletes this editor's copy, if there is one; the lock stays held. Fails with SaveError.
    void remove();

    // Makes an offered copy (RecoveryFolder::find) this editor's own, in place of any copy it
    // had: under this editor's lock and the offered copy's, the copy is renamed to this editor's
    // name, so the recovered levels are in a file at every moment, and at no moment in one that
    // another editor would offer. Anything but Taken changes nothing: when another editor took
    // the copy first (restored or discarded it), or held its lock throughout, the levels read
    // from it are still the caller's, and the next write keeps them. Fails with SaveError.
    TakenCopy adopt(const std::filesystem::path& offered);

  private:
    // Prepares and opens the folder, and takes this editor's lock, once.
    void claim();

    RecoveryFolder folder_;
    std::filesystem::path levelFile_;
    std::string name_;
    std::filesystem::path path_;
    // The folder as opened once by the first write or adopt: every later one works in it.
    std::optional<FolderHandle> opened_;
    std::optional<CopyLock> lock_;
};

}  // namespace qlb
