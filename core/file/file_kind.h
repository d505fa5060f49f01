#pragma once

#include <sys/types.h>

#include <string>

namespace qlb {

// What a file of this mode is, for a message that refuses it: "a named pipe (FIFO)", "a
// character device", "a folder", "a symbolic link" and so on; "a regular file" for one.
std::string fileKind(mode_t mode);

// "<what> is <kind>, not a regular file", as the refusal of anything but a regular file says.
std::string notRegularFile(const std::string& what, mode_t mode);

}  // namespace qlb
