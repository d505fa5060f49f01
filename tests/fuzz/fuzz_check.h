#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run as a crash, which makes libFuzzer keep the input that broke the rule.
inline void require(bool holds, const std::string& rule) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", rule.c_str());
        std::abort();
    }
}
