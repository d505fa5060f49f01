/*
 * Builds the texts the editor shows the user, each function composing one new string from its
 * arguments. Bounds named in them come from LevelDocument and ClipboardText constants, so that the
 * wording follows the limits the code actually keeps. Times are shown in the user's time zone
 * through localtime_r and strftime. Counts and positions are written counted from 1, and questions
 * that cover one or several copies change their wording to match.
 */
#include "editor_messages.h"

#include <ctime>

#include "clipboard_text.h"
#include "level_document.h"

namespace qlb::EditorMessages {

namespace {

// "2026-12-13 07:20" in the user's time zone, or "an unknown time" where the system cannot tell.
std::string localTime(std::int64_t secondsSinceEpoch) {
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    char text[32];
    // strftime returns 0 when the text does not fit in the buffer, and a failed conversion also
    // gives 0, so both fall back to the phrase below.
    const std::size_t length = ::localtime_r(&seconds, &local) != nullptr
                                   ? std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local)
                                   : 0;
    return length > 0 ? std::string(text, length) : "an unknown time";
}

}  // namespace

std::string tooManyLevels() {
    return "Can't have more than " + std::to_string(LevelDocument::kMaxCountByNew) + " levels!";
}

std::string changedOnDisk(const std::string& levelFile) {
    return levelFile +
           " was changed or replaced on disk since it was read or saved here. Save over it?";
}

std::string clipboardHoldsNoText() {
    return "Could not paste: the clipboard holds no text.";
}

std::string clipboardTooLarge() {
    // The static_assert in ClipboardText keeps kMaxBytes a whole number of MiB, so this division
    // loses nothing: it gives 1 here.
    return "Could not paste: the clipboard's text is larger than " +
           std::to_string(ClipboardText::kMaxBytes / ClipboardText::kMiB) +
           " MiB, far longer than a level's, and was left unread.";
}

std::string cannotPasteLevel(const std::string& failure) {
    return "Could not paste a level. " + failure;
}

std::string cannotPasteBlock(const std::string& failure) {
    return "Could not paste a block of cells. " + failure;
}

std::string noLevelForBlock() {
    return "Could not paste a block of cells: there is no level to put it on. New makes one.";
}

std::string selectionDescription(CellRect cells, bool floating) {
    // "rows 3–5" or "row 3", counted from 1.
    const auto span = [](const char* name, int first, int count) {
        // With first 2: a count of 3 gives "rows 3–5" (an en dash), and a count of 1 gives "row
        // 3".
        return std::string(name) + (count > 1 ? "s " : " ") + std::to_string(first + 1) +
               (count > 1 ? "\u2013" + std::to_string(first + count) : "");
    };
    // top 2, rows 3, left 9, columns 5 gives "rows 3–5, columns 10–14".
    const std::string where =
        span("row", cells.top, cells.rows) + ", " + span("column", cells.left, cells.columns);
    return floating ? "a block floating at " + where + "; Enter places it, Escape drops it"
                    : where + " selected";
}

std::string restoreQuestion(const std::string& levelFile, std::int64_t madeAt, bool fileChanged) {
    return "Unsaved edits to " + levelFile + " from " + localTime(madeAt) +
           " were kept when the editor last ended without saving them. " + levelFile +
           (fileChanged ? " itself has changed on disk since then."
                        : " itself has not changed since.") +
           "\n\nRestore them, or discard them for good?";
}

std::string deleteUnreadableQuestion(std::span<const UnreadableCopy> copies,
                                     const std::string& levelFile) {
    // One copy and several copies each get their own wording, here and in the closing question.
    const bool one = copies.size() == 1;
    std::string question =
        one ? "A recovery copy of unsaved edits cannot be read:"
            : std::to_string(copies.size()) + " recovery copies of unsaved edits cannot be read:";
    for (const UnreadableCopy& copy : copies) {
        // Each copy's reason stands in a paragraph of its own.
        question += "\n\n" + copy.reason;
    }
    return question + "\n\n" + levelFile + " opens as it is. Delete " +
           (one ? "the copy for good, or keep it as it is?"
                : "these copies for good, or keep them as they are?");
}

std::string recoveryFailure(const std::string& reason) {
    return "Could not keep a recovery copy of the unsaved edits: " + reason;
}

std::string copyInUse(const std::filesystem::path& copy, Kept kept) {
    const std::string start = "Recovery copy " + copy.string();
    // Deleted leaves the switch and takes the shared message below; EditRecovery uses it when the
    // user asked to delete unreadable copies.
    switch (kept) {
        case Kept::Discarded:
            return start +
                   " could not be deleted: another editor is using it. It is kept, and offered "
                   "again at the next start.";
        case Kept::TakenOver:
            return start +
                   " could not be taken over: another editor is using it. Its edits are restored "
                   "all the same, and it may be offered again at the next start.";
        case Kept::Deleted:
            break;
    }
    return start + " could not be deleted: another editor is using it. It is kept.";
}

}  // namespace qlb::EditorMessages
