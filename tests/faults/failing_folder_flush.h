#pragma once

#include <filesystem>

namespace qlb {

// While it lives, every flush (fsync) of the folder at path fails with EIO; every other flush
// goes through. The program that links it has fsync replaced, so use it in a test program of its
// own.
class FailingFolderFlush {
  public:
    explicit FailingFolderFlush(const std::filesystem::path& folder);
    FailingFolderFlush(const FailingFolderFlush&) = delete;
    FailingFolderFlush& operator=(const FailingFolderFlush&) = delete;
    ~FailingFolderFlush();
};

}  // namespace qlb
