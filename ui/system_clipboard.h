#pragma once

#include <optional>
#include <string>

namespace qlb::SystemClipboard {

// The desktop's clipboard as plain text, UTF-8; none when it holds no text.
std::optional<std::string> text();
void setText(const std::string& text);

}  // namespace qlb::SystemClipboard
