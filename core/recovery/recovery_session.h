#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_identity.h"
#include "level_store.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"

namespace qlb {

// This run's dealings with the recovery copies of one level file: what earlier runs left there,
// restored or discarded as the user answers, and the copy of this run's unsaved edits kept up to
// date. Nothing here asks or tells the user: each failure waits in failureToTell(), once for each
// reason in a row, until a copy is written again.
class RecoverySession {
  public:
    // What earlier runs left for the level file.
    struct Found {
        std::vector<UnreadableCopy> unreadable;
        // The newest copy whose levels differ from the file's; older ones wait for later starts.
        std::optional<OfferedCopy> offered;
        // Copies holding the file's levels that another editor kept from being deleted.
        std::vector<std::filesystem::path> inUse;
    };

    // Fails as RecoveryKeeper's constructor does.
    RecoverySession(std::filesystem::path folder, const std::filesystem::path& levelFile);

    // Looks for copies; those holding exactly the levels read from the file keep nothing the file
    // lacks, and are deleted. Fails with LoadError when the folder cannot be looked at.
    Found look(const LevelStore& store, std::int16_t count);
    // Makes an offered copy this run's own, before its levels are restored from it.
    TakenCopy restore(const OfferedCopy& copy);
    TakenCopy discard(const OfferedCopy& copy);
    // Fails with SaveError, which is the user's to hear at once.
    TakenCopy discardUnreadable(const UnreadableCopy& copy) {
        return keeper_.discardUnreadable(copy.path);
    }

    // Keeps count levels of store while keep, and no copy once not (see RecoveryKeeper::keep).
    void keep(const LevelStore& store, std::int16_t count,
              const std::optional<FileIdentity>& levelFileIdentity, bool keep, bool midStroke);
    // See RecoveryKeeper::catchUp.
    void catchUp(const LevelStore& store, std::int16_t count,
                 const std::optional<FileIdentity>& levelFileIdentity);
    // Waits until the copy holds everything kept so far, or failed to.
    void flush() { keeper_.flush(); }

    // Why the copy could not be kept, each reason the user has not been told since the one
    // before it, or since copies last resumed, in the order they came.
    std::vector<std::string> failuresToTell();

  private:
    void noteFailure(const std::string& reason);
    // Runs take, noting a failure to save as one to tell; Gone for it then.
    template <typename Take>
    TakenCopy taking(Take take);

    RecoveryKeeper keeper_;
    std::vector<std::string> untold_;
    std::string lastNoted_;  // the last reason noted, until copies resume
};

}  // namespace qlb
