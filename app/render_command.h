#pragma once

#include "command_result.h"
#include "headless_request.h"

namespace qlb {

// --render: the file's levels drawn into a PNG picture, written whole by the level file's own
// all-or-nothing writer or not at all; a level number beyond the file's levels is a usage
// mistake.
CommandResult runRender(const RenderRequest& request);

}  // namespace qlb
