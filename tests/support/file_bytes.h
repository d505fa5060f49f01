#pragma once

#include <filesystem>
#include <string>

namespace qlb {

// The whole content of a file, byte for byte; empty for a file that cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
// Replaces the file's content with bytes; fails with std::runtime_error if it cannot.
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace qlb
