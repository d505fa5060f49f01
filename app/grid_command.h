#pragma once

#include "command_result.h"
#include "headless_request.h"

namespace qlb {

// --grid: every level in use of the file as text on standard output (see gridText), or why the
// editor would refuse the file on standard error.
CommandResult runGrid(const GridRequest& request);

}  // namespace qlb
