#include "edit_recovery.h"

#include "editor_messages.h"
#include "failure_reason.h"
#include "load_error.h"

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
    RecoverySession::Found found;
    try {
        session_.emplace(*folder_, file.path());
        found = session_->look(document.store(), document.count());
    } catch (const LoadError& failure) {
        view_.showMessage(failure.what());
        return std::nullopt;
    } catch (...) {
        session_.reset();
        view_.showMessage(EditorMessages::recoveryFailure(reasonForCurrentFailure()));
        return std::nullopt;
    }
    offerToDelete(found.unreadable, file);
    std::optional<RecoveredLevels> restored;
    if (found.offered) {
        restored = offer(*found.offered, file);
    }
    tellFailure();
    return restored;
}

void EditRecovery::offerToDelete(std::span<const UnreadableCopy> copies, const DocumentFile& file) {
    if (copies.empty() ||
        !view_.askToDelete(EditorMessages::deleteUnreadableQuestion(copies, file.name()))) {
        return;
    }
    for (const UnreadableCopy& copy : copies) {
        tellIfInUse(view_, session_->discardUnreadable(copy), copy.path,
                    EditorMessages::Kept::Deleted);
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
    if (!notice.midStroke) {
        tellFailure();
    }
}

void EditRecovery::catchUp(const LevelDocument& document, const DocumentFile& file) {
    if (session_) {
        session_->catchUp(document.store(), document.count(), file.identity());
        tellFailure();
    }
}

void EditRecovery::wait() {
    if (session_) {
        session_->flush();
        tellFailure();
    }
}

void EditRecovery::tellFailure() {
    if (const std::optional<std::string> reason = session_->failureToTell()) {
        view_.showMessage(EditorMessages::recoveryFailure(*reason));
    }
}

}  // namespace qlb
