#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qlb {

// Stops the run as a crash, which makes libFuzzer keep the input that broke the rule. Takes a
// view, as it runs for every plotted point and must not build a string each time.
inline void require(bool holds, std::string_view rule) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
        std::abort();
    }
}

}  // namespace qlb
