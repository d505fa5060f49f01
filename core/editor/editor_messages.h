#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "cell_rect.h"
#include "recovery_folder.h"

namespace qlb::EditorMessages {

// Every text the editor shows the user that is its own: refusals, questions and failures.

// Names the clipboard in what pasting says about its text.
inline constexpr const char* kClipboardName = "The clipboard's text";

// New or an operation that adds a level, at the most levels the editor makes.
std::string tooManyLevels();
// Save, when the level file at the name is no longer the one read or last saved here.
std::string changedOnDisk(const std::string& levelFile);

std::string clipboardHoldsNoText();
// The clipboard holds more text than ClipboardText::kMaxBytes, left unread.
std::string clipboardTooLarge();
// The clipboard's text is no level: failure says where and why.
std::string cannotPasteLevel(const std::string& failure);
// The clipboard's text is no block of cells: failure says where and why.
std::string cannotPasteBlock(const std::string& failure);
// A block of cells pasted with no level in use.
std::string noLevelForBlock();

// What a listener hears of the selected cells, "rows 3–5, columns 10–14 selected", counted from
// 1, or of a floating block there.
std::string selectionDescription(CellRect cells, bool floating);

// Whether to restore unsaved edits of levelFile kept at madeAt (seconds since the epoch), and
// whether the file itself changed on disk since.
std::string restoreQuestion(const std::string& levelFile, std::int64_t madeAt, bool fileChanged);
// Whether to delete copies that cannot be read, levelFile opening as it is.
std::string deleteUnreadableQuestion(std::span<const UnreadableCopy> copies,
                                     const std::string& levelFile);
std::string recoveryFailure(const std::string& reason);

// What another editor's hold on a copy kept from happening.
enum class Kept { Discarded, TakenOver, Deleted };
std::string copyInUse(const std::filesystem::path& copy, Kept kept);

}  // namespace qlb::EditorMessages
