#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qlb {

// Passes when load fails with a LoadError whose message is exactly `message`; a load that
// succeeds, or fails in any other way, fails the check and says what happened instead.
testing::AssertionResult failsToLoad(const std::function<void()>& load, const std::string& message);

}  // namespace qlb
