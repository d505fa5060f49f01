#pragma once

#include <cstdint>
#include <string>

namespace qlb {

// The hexadecimal digit of value 0 … 15: lower case as in names, upper case as percent-encoding
// writes it.
inline char hexDigit(unsigned value, bool upperCase = false) {
    constexpr char kLower[] = "0123456789abcdef";
    constexpr char kUpper[] = "0123456789ABCDEF";
    return (upperCase ? kUpper : kLower)[value & 0xf];
}

// The value of a hexadecimal digit of either case, or -1 for any other character.
inline int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The last `digits` hexadecimal digits of value, lower case, leading zeros kept.
inline std::string hexText(std::uint64_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = hexDigit(static_cast<unsigned>(value));
    }
    return text;
}

}  // namespace qlb
