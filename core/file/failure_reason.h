#pragma once

#include <string>

namespace qlb {

// What the failure being handled says to a user, the one rule for loads and saves alike: the
// system's words for a system error, "there is not enough memory" when memory ran out, and the
// failure's own message otherwise. Call it only inside a catch block.
std::string reasonForCurrentFailure();

}  // namespace qlb
