#pragma once

namespace qlb {

// The window's title and every message box's.
inline constexpr const char* kProgramName = "Quandrel Level Builder";

}  // namespace qlb
