#pragma once

#include <optional>
#include <string>

#include "clipboard_text.h"

namespace qlb::SystemClipboard {

// The desktop's clipboard as plain text, UTF-8: its bytes as the clipboard holds them, copied
// only when there are no more than ClipboardText::kMaxBytes, never decoded.
ClipboardText text();
void setText(const std::string& text);
// The text with the editor's own note beside it, under a type of the editor's own; the note,
// or none when the clipboard's content came from elsewhere.
void setText(const std::string& text, const std::string& note);
std::optional<std::string> note();

}  // namespace qlb::SystemClipboard
