#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "folder_handle.h"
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

// What became of an offered copy that an editor went to take (delete or take over).
enum class TakenCopy {
    Taken,  // deleted or taken over
    Gone,   // another editor took it first, and has it
    Busy    // another editor kept its lock the whole while: the copy is still there
};

// The folder that holds every editor's recovery copies, each named
// "<level file's name>-<hash of its absolute path>-<editor's own>.qdl" with a lock file of the
// same name ending in ".lock", which its editor holds for as long as it runs (see CopyLock).
// Nothing here deletes a copy that cannot be read unless asked to, nor touches a copy whose
// editor is running.
//
// The folder must be a folder of its own, never a symbolic link, and each piece of work opens it
// once and names the files in it relative to it (see FolderHandle), so that nothing put at the
// folder's path or at a copy's name in the meantime redirects what is read or written.
class RecoveryFolder {
  public:
    // How long taking a copy waits for another editor that holds its lock for a moment, as one
    // starting on the same file does while it looks at the copy.
    static constexpr std::chrono::milliseconds kBusyWait{1000};

    explicit RecoveryFolder(std::filesystem::path folder) : path_(std::move(folder)) {}

    const std::filesystem::path& path() const { return path_; }

    // Makes the folder, with any missing parent, mode 0700, and tightens an existing one to 0700
    // as the copies in it hold the user's levels, and opens it. Refuses one that is a symbolic
    // link, not a folder, or another user's. Fails with SaveError.
    FolderHandle prepare() const;

    // The level file's path as copies name it: absolute against the working folder, and
    // without "." or ".." parts or doubled separators, so that one file has one name.
    static std::filesystem::path levelFilePath(const std::filesystem::path& levelFile);
    // The name of the copy of levelFile for the editor whose own part is unique.
    static std::string copyNameFor(const std::filesystem::path& levelFile, std::string_view unique);
    static std::string lockNameOf(const std::string& copyName);
    static std::filesystem::path lockPathOf(const std::filesystem::path& copy);

    // The copies that say they are of levelFile and whose editor is no longer running, and those
    // named for levelFile that cannot be read, both untouched. Fails with LoadError when the
    // folder cannot be listed; a folder that does not exist holds none.
    FoundCopies find(const std::filesystem::path& levelFile) const;

    // Deletes an offered copy and its lock file. Fails with SaveError.
    TakenCopy discard(const std::filesystem::path& copy) const;
    // Deletes a copy that find() could not read, and its lock file, or whatever is at the lock
    // file's name that is no lock file. Fails with SaveError.
    TakenCopy discardUnreadable(const std::filesystem::path& copy) const;

    // Under the lock of the offered copy called copyName, renames it to `to`, or deletes it
    // without `to`, then removes its lock file; waits up to kBusyWait for the lock. Fails with
    // SaveError, starting with `failing` and naming the copy.
    static TakenCopy takeOffered(const FolderHandle& folder, const std::string& copyName,
                                 const std::optional<std::string>& to, std::string_view failing);

  private:
    // The folder as it is now, not made; none when there is none.
    std::optional<FolderHandle> openExisting() const;

    std::filesystem::path path_;
};

}  // namespace qlb
