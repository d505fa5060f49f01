#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace qlb {

// The process's file-creation mask, read without changing it: the program has other threads
// (the display connection's reader, the accessibility bus), and a file one of them created while
// the mask was changed would get the wrong mode. Where the system does not report the mask
// (Linux before 4.7), it is set and put back, the only other way.
mode_t fileCreationMask();

// The mask on the "Umask:" line of a /proc/<pid>/status text, if it has one.
std::optional<mode_t> maskInStatus(std::string_view status);

}  // namespace qlb
