#pragma once

#include <filesystem>
#include <string>

namespace qlb {

// The whole content of a file, byte for byte; empty for a file that cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace qlb
