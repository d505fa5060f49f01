#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file_identity.h"
#include "folder_handle.h"

namespace qlb {

enum class Durability {
    FlushToDisk,  // the new content is on the disk before the call returns
    // The system writes it back when it likes. For measuring only: it lets a benchmark time the
    // save's own work apart from the disk's wait (bench/README.md).
    LeaveToSystem
};

// Replaces the content of the file at path with bytes such that, whatever happens, the file
// holds either its old content or the whole new one, and returns the file now there.
//
// The bytes go to a temporary file of this save's own beside the target, named
// "<target>.XXXXXX.tmp" and created exclusively, which is then renamed over the target; a save
// touches no other file, so saves running at once never spoil each other, and a save killed
// midway leaves at most its own temporary file. A symbolic link at path is followed, so the
// file it points to is replaced and the link stays, except a link that another user owns in a
// folder that is sticky and writable by others, which is refused as the system refuses to
// follow it. An existing file keeps its permission bits, owner and group, or at least its group
// where the system refuses the owner. A new file gets newFileMode when given, and otherwise the
// mode the user's file-creation mask leaves of 0666.
//
// Fails with SaveError, whatever went wrong (the system, a refusal, the random source, memory),
// naming displayName and the reason, leaving the old file and no temporary file behind; or, with
// SaveError::saved() set, once the new content is in place, if the folder cannot be flushed to disk
// or neither owner nor group could be kept.
//
// seed: where the temporary file's random name starts from, the system's random source unless a
// test makes it fail.
using SeedSource = unsigned (*)();
unsigned systemSeed();

FileIdentity replaceFileContents(const std::filesystem::path& path, std::string_view displayName,
                                 std::string_view bytes,
                                 Durability durability = Durability::FlushToDisk,
                                 std::optional<mode_t> newFileMode = std::nullopt,
                                 SeedSource seed = systemSeed);

// The same for the file called name in a folder opened once, never following a link at name: a
// link there is replaced by the new file, never written through.
FileIdentity replaceFileContentsIn(const FolderHandle& folder, const std::string& name,
                                   std::string_view displayName, std::string_view bytes,
                                   Durability durability = Durability::FlushToDisk,
                                   std::optional<mode_t> newFileMode = std::nullopt,
                                   SeedSource seed = systemSeed);

}  // namespace qlb
