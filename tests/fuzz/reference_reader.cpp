/*
 * Splits level text into lines once, as views into the caller's text, which must therefore outlive
 * the reader. For any line it says whether that line holds a signed 16-bit number, checking the
 * characters strictly before parsing.
 */
#include "reference_reader.h"

#include <charconv>

namespace qlb {

namespace {

std::string_view trimmed(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

}  // namespace

ReferenceReader::ReferenceReader(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines_.push_back(text.substr(0, end));
        // A final newline adds no empty line: "5\n" gives one line, "5\n\n" gives two.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

std::optional<int> ReferenceReader::number(int line) const {
    const std::string_view text = trimmed(lines_.at(static_cast<std::size_t>(line - 1)));
    // Only one leading minus followed by digits passes, so "+5", "-" and "1 2" give nothing.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace qlb
