/*
 * Reads and writes whole files in binary mode, so no newline is translated either way.
 */
#include "file_bytes.h"

#include <fstream>
#include <iterator>

namespace qlb {

std::string readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace qlb
