#pragma once

#include "command_result.h"
#include "headless_request.h"

namespace qlb {

// --check: each file read as the editor reads it, every problem on standard error in the form
// compilers use, and with --verbose "FILE: N levels" on standard output for each file that
// loads. A failure when any file does not load.
CommandResult runCheck(const CheckRequest& request);

}  // namespace qlb
