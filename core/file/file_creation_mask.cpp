/*
 * Reads the umask from the process status file, and falls back to setting and restoring it when
 * that line is absent or unreadable.
 */
#include "file_creation_mask.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace qlb {

std::optional<mode_t> maskInStatus(std::string_view status) {
    constexpr std::string_view kKey = "Umask:";
    for (std::size_t at = 0; at < status.size();) {
        const std::size_t end = std::min(status.find('\n', at), status.size());
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(kKey)) {
            continue;
        }
        line.remove_prefix(kKey.size());
        // Skips the blanks after the key; a line of only blanks is left empty, and from_chars then
        // fails.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        unsigned mask = 0;
        // Base 8, as the status file writes the mask; for example, "0022" gives 18.
        const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), mask, 8);
        if (error != std::errc() || stop == line.data() || mask > 0777) {
            return std::nullopt;
        }
        return static_cast<mode_t>(mask);
    }
    return std::nullopt;
}

mode_t fileCreationMask() {
    std::ifstream file("/proc/self/status");
    const std::string status{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
    if (const std::optional<mode_t> mask = maskInStatus(status)) {
        return *mask;
    }
    // umask returns the previous mask, which the second call puts back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace qlb
