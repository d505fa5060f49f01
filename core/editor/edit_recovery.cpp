#include "edit_recovery.h"

#include "editor_messages.h"
#include "failure_reason.h"
#include "load_error.h"
#include "save_error.h"

namespace qlb {

namespace {

void tellIfInUse(EditorView& view, TakenCopy taken, const std::filesystem::path& copy,
                 EditorMessages::Kept kept) {
    if (taken == TakenCopy::Busy) {
        view.showMessage(EditorMessages::copyInUse(copy, kept));
    }
}

// Whether the level file has changed on disk since the copy's edits began.
bool fileChangedSince(const RecoveryOrigin& origin, const DocumentFile& file) {
    return whatIsAt(file.path(), origin.levelFileIdentity) !=
           (origin.levelFileIdentity ? AtName::KnownFile : AtName::Nothing);
}

}  // namespace

std::optional<RecoveredLevels> EditRecovery::start(const LevelDocument& document,
                                                   const DocumentFile& file) {
    session_.reset();
    if (!folder_) {
        return std::nullopt;
    }
    std::optional<RecoveredLevels> restored;
    try {
        session_.emplace(*folder_, file.path());
        restored = offerFound(session_->look(document.store(), document.count()), file);
    } catch (const LoadError& failure) {
        view_.showMessage(failure.what());  // copies are kept all the same
        return std::nullopt;
    } catch (...) {
        // The copies are a safety net: without them the editing goes on.
        session_.reset();
        view_.showMessage(EditorMessages::recoveryFailure(reasonForCurrentFailure()));
        return std::nullopt;
    }
    tellFailures();
    return restored;
}

std::optional<RecoveredLevels> EditRecovery::offerFound(const RecoverySession::Found& found,
                                                        const DocumentFile& file) {
    for (const std::filesystem::path& copy : found.inUse) {
        view_.showMessage(EditorMessages::copyInUse(copy, EditorMessages::Kept::Discarded));
    }
    offerToDelete(found.unreadable, file);
    return found.offered ? offer(*found.offered, file) : std::nullopt;
}

void EditRecovery::offerToDelete(std::span<const UnreadableCopy> copies, const DocumentFile& file) {
    if (copies.empty() ||
        !view_.askToDelete(EditorMessages::deleteUnreadableQuestion(copies, file.name()))) {
        return;
    }
    for (const UnreadableCopy& copy : copies) {
        try {
            tellIfInUse(view_, session_->discardUnreadable(copy), copy.path,
                        EditorMessages::Kept::Deleted);
        } catch (const SaveError& failure) {
            view_.showMessage(failure.what());
        }
    }
}

std::optional<RecoveredLevels> EditRecovery::offer(const OfferedCopy& copy,
                                                   const DocumentFile& file) {
    const RecoveryOrigin& origin = copy.levels.origin;
    switch (view_.askToRestore(EditorMessages::restoreQuestion(file.name(), origin.madeAt,
                                                               fileChangedSince(origin, file)))) {
        case RestoreAnswer::Restore:
            // Taken over before the levels change, so the copy never lies where another editor
            // offers it; if that fails, the next write keeps the levels in this run's own copy.
            tellIfInUse(view_, session_->restore(copy), copy.path, EditorMessages::Kept::TakenOver);
            return copy.levels;
        case RestoreAnswer::Discard:
            tellIfInUse(view_, session_->discard(copy), copy.path, EditorMessages::Kept::Discarded);
            break;
        case RestoreAnswer::Later:
            break;
    }
    return std::nullopt;
}

void EditRecovery::follow(const DocumentNotice& notice, const LevelDocument& document,
                          const DocumentFile& file) {
    if (!session_) {
        return;
    }
    // A save in doubt may not have reached the disk: the copy stays until one that did.
    session_->keep(document.store(), document.count(), file.identity(),
                   notice.modified || file.saveInDoubt(), notice.midStroke);
}

void EditRecovery::catchUp(const LevelDocument& document, const DocumentFile& file) {
    if (session_) {
        session_->catchUp(document.store(), document.count(), file.identity());
    }
}

void EditRecovery::wait() {
    if (session_) {
        session_->flush();
        tellFailures();
    }
}

void EditRecovery::tellFailures() {
    if (!session_) {
        return;
    }
    for (const std::string& reason : session_->failuresToTell()) {
        view_.showMessage(EditorMessages::recoveryFailure(reason));
    }
}

}  // namespace qlb
