#pragma once

#include <filesystem>
#include <string_view>

namespace qlb {

enum class Durability {
    FlushToDisk,  // the new content is on the disk before the call returns
    // The system writes it back when it likes. For measuring only: it lets a benchmark time the
    // save's own work apart from the disk's wait, about 170 of a flushed save's 640 us
    // (bench/README.md).
    LeaveToSystem
};

// Replaces the content of the file at path with bytes such that, whatever happens, the file
// holds either its old content or the whole new one. The bytes go to "<target>.tmp" beside the
// target, which is then renamed over it. A symbolic link at path is followed, so the file it
// points to is replaced and the link stays; an existing file keeps its permission bits.
// Fails with SaveError, naming displayName and the system's reason, and then leaves the old file
// and no temporary file behind; or, once the new content is in place, if the folder cannot be
// flushed to disk.
void replaceFileContents(const std::filesystem::path& path, std::string_view displayName,
                         std::string_view bytes, Durability durability = Durability::FlushToDisk);

}  // namespace qlb
