#pragma once

namespace qlb {

// Throws std::system_error for the failure errno holds now.
[[noreturn]] void throwErrno();

}  // namespace qlb
