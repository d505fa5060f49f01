#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace qlb {

// Which file a name led to, and how it stood: the same device and inode with the same size and
// modification time means nobody has replaced or written it since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};

    // The file open at fd.
    static std::optional<FileIdentity> ofOpen(int fd);

    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

// What a name leads to now, next to the file read or written there before.
enum class AtName {
    Nothing,    // no file and no link: the name is free
    Folder,     // a folder, over which no file can go
    KnownFile,  // the very file known, unchanged
    Other       // another file, the known one changed, a link to nothing, a pipe, a device...
};
AtName whatIsAt(const std::filesystem::path& path, const std::optional<FileIdentity>& known);

}  // namespace qlb
