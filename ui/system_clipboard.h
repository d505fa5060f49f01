#pragma once

#include <optional>
#include <string>

namespace qlb::SystemClipboard {

// The desktop's clipboard as plain text, UTF-8; none when it holds no text.
std::optional<std::string> text();
void setText(const std::string& text);
// The text with the editor's own note beside it, under a type of the editor's own; the note,
// or none when the clipboard's content came from elsewhere.
void setText(const std::string& text, const std::string& note);
std::optional<std::string> note();

}  // namespace qlb::SystemClipboard
