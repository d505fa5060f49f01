#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qlb {

// The clipboard's text as the view hands it to the editor: none, the text, or word that it
// holds more than any level's text, left unread so that a huge text costs nothing.
struct ClipboardText {
    static constexpr std::size_t kMiB = std::size_t{1} << 20;
    // A level's text is some 4 to 10 KB.
    static constexpr std::size_t kMaxBytes = kMiB;
    static_assert(kMaxBytes % kMiB == 0, "the bound is told in whole MiB");

    enum class Holds { NoText, Text, TooMuchText };

    Holds holds = Holds::NoText;
    std::string text;  // Text only, UTF-8

    static ClipboardText none() { return {}; }
    // The bytes as text, copied only when there are no more than kMaxBytes of them.
    static ClipboardText of(std::string_view bytes) {
        if (bytes.size() > kMaxBytes) {
            return {Holds::TooMuchText, {}};
        }
        return {Holds::Text, std::string(bytes)};
    }
};

}  // namespace qlb
