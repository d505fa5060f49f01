#include "file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qlb {

std::string readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    // A file a test meant to set up but could not would turn into a misleading failure later.
    if (!out) {
        throw std::runtime_error("Could not write " + path.string());
    }
}

}  // namespace qlb
