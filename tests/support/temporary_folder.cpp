/*
 * Creates a uniquely named folder under the system temp directory and makes it the working folder;
 * destruction switches back and deletes it.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace qlb {

TemporaryFolder::TemporaryFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qlb-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern must be passed as writable data.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // The error_code overloads keep the destructor from throwing, and restoring the old folder
    // first means the process does not sit in a removed one.
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(path_, error);
}

}  // namespace qlb
