#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "unique_fd.h"

namespace qlb {

// A folder opened once, for working on the files in it by name relative to it: whatever is
// renamed or linked in at the folder's own path afterwards, the work stays in the folder that
// was opened. Copies share the one open folder. Every name is a plain name inside the folder, and
// no call follows a symbolic link at it. Failures are std::system_error.
class FolderHandle {
  public:
    enum class LinkAtPath { Follow, Refuse };

    // Opens the folder at path; with Refuse, a symbolic link there fails with ELOOP. Needs no
    // permission to list the folder.
    static FolderHandle open(const std::filesystem::path& path, LinkAtPath link);

    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_->get(); }
    // The folder itself, as opened.
    struct stat status() const;

    // openat(2) of name with flags, never following a link at it; not open on failure, errno
    // then saying why.
    UniqueFd openFile(const std::string& name, int flags, mode_t mode = 0) const;
    // What is at name, without following a link; none when nothing is.
    std::optional<struct stat> statusOf(const std::string& name) const;
    // Deletes name; false when nothing was there.
    bool remove(const std::string& name) const;
    void rename(const std::string& from, const std::string& to) const;
    // The names in the folder, "." and ".." left out.
    std::vector<std::string> names() const;
    // Makes the folder's own changes, as a rename, reach the disk.
    void flush() const;
    void changeMode(mode_t mode) const;

  private:
    FolderHandle(std::filesystem::path path, UniqueFd fd);
    // The folder opened again for reading its entries, flushing or changing its mode.
    UniqueFd openForReading() const;

    std::filesystem::path path_;
    std::shared_ptr<const UniqueFd> fd_;
};

}  // namespace qlb
