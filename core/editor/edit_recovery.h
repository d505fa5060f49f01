#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "document_file.h"
#include "editor_view.h"
#include "level_document.h"
#include "recovery_session.h"

namespace qlb {

// This run's recovery copies as the editor keeps them: once levels are read, what earlier runs
// left unsaved is offered through the view, and from then on the copy follows every change of
// the document. What it could not keep waits for tellFailures(), once for each reason in a row
// (see RecoverySession), so that a message never comes between an edit and its drawing.
class EditRecovery {
  public:
    explicit EditRecovery(EditorView& view) : view_(view) {}

    // From the next start on, keeps copies in folder.
    void keepCopiesIn(std::filesystem::path folder) { folder_ = std::move(folder); }
    // No copy is kept until the next start: the levels are being read anew.
    void stop() { session_.reset(); }
    // Starts keeping copies of the document's levels, just read from file, and asks what there
    // is to ask about earlier runs' copies: the levels to restore, when the user says so.
    std::optional<RecoveredLevels> start(const LevelDocument& document, const DocumentFile& file);

    // The copy follows the document's change.
    void follow(const DocumentNotice& notice, const LevelDocument& document,
                const DocumentFile& file);
    // See RecoveryKeeper::catchUp; a stroke goes on, so nothing is told.
    void catchUp(const LevelDocument& document, const DocumentFile& file);
    // Waits until the copy holds every change so far, or failed to, and tells the failures.
    void wait();
    void tellFailures();

  private:
    void offerToDelete(std::span<const UnreadableCopy> copies, const DocumentFile& file);
    std::optional<RecoveredLevels> offer(const OfferedCopy& copy, const DocumentFile& file);
    // What earlier runs left, offered; the levels to restore.
    std::optional<RecoveredLevels> offerFound(const RecoverySession::Found& found,
                                              const DocumentFile& file);

    EditorView& view_;
    std::optional<std::filesystem::path> folder_;
    std::optional<RecoverySession> session_;
};

}  // namespace qlb
