#pragma once

#include <string>

#include "clipboard_text.h"

namespace qlb::SystemClipboard {

// The desktop's clipboard as plain text, UTF-8: its bytes as the clipboard holds them, copied
// only when there are no more than ClipboardText::kMaxBytes, never decoded.
ClipboardText text();
void setText(const std::string& text);

}  // namespace qlb::SystemClipboard
