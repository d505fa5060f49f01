#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recovery_text.h"

namespace qlb {

// The folder of recovery copies for a user: "quandrel-level-builder" in $XDG_STATE_HOME, or in
// $HOME/.local/state where that is unset, empty or relative (the window passes getenv's values).
// Empty when neither gives an absolute path.
std::optional<std::filesystem::path> defaultRecoveryFolder(const char* xdgStateHome,
                                                           const char* home);

// A copy no running editor holds, for the level file asked about.
struct OfferedCopy {
    std::filesystem::path path;
    RecoveredLevels levels;
};

// A copy that may be for the level file asked about but cannot be read; reason names it.
struct UnreadableCopy {
    std::filesystem::path path;
    std::string reason;
};

struct FoundCopies {
    std::vector<OfferedCopy> offered;  // newest first
    std::vector<UnreadableCopy> unreadable;
};

// The folder that holds every editor's recovery copies, each named
// "<level file's name>-<hash of its absolute path>-<editor's own>.qdl" with a lock file of the
// same name ending in ".lock", which its editor holds for as long as it runs (see CopyLock).
// Nothing here deletes a copy that cannot be read, nor touches a copy whose editor is running.
class RecoveryFolder {
  public:
    explicit RecoveryFolder(std::filesystem::path folder) : path_(std::move(folder)) {}

    const std::filesystem::path& path() const { return path_; }

    // Makes the folder, with any missing parent, mode 0700, and tightens an existing one to 0700
    // as the copies in it hold the user's levels. Refuses one that is not a folder or that
    // another user owns. Fails with SaveError.
    void prepare() const;

    // The level file's path as copies name it: absolute against the working folder, and
    // without "." or ".." parts or doubled separators, so that one file has one name.
    static std::filesystem::path levelFilePath(const std::filesystem::path& levelFile);
    // Where the copy of levelFile for the editor whose own part is unique goes.
    std::filesystem::path copyPathFor(const std::filesystem::path& levelFile,
                                      std::string_view unique) const;
    static std::filesystem::path lockPathOf(const std::filesystem::path& copy);

    // The copies that say they are of levelFile and whose editor is no longer running, and those
    // named for levelFile that cannot be read, both untouched. Fails with LoadError when the
    // folder cannot be listed; a folder that does not exist holds none.
    FoundCopies find(const std::filesystem::path& levelFile) const;

    // Deletes an offered copy and its lock file. False, deleting nothing, when another editor
    // has taken or is taking the copy. Fails with SaveError.
    bool discard(const std::filesystem::path& copy) const;

    // Under an offered copy's lock, moves the copy to `to`, or deletes it without `to`, then
    // removes its lock file. False when another editor holds the lock, or the copy is gone.
    // Fails with SaveError, starting with `failing` and naming the copy.
    static bool takeOffered(const std::filesystem::path& copy,
                            const std::optional<std::filesystem::path>& to,
                            std::string_view failing);

  private:
    std::filesystem::path path_;
};

}  // namespace qlb
