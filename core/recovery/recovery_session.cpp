/*
 * Wraps RecoveryKeeper so that failures of the copy become reasons to tell the user rather than
 * exceptions that stop editing. look() deletes found copies that match the levels just read, and
 * offers the newest copy that differs. restore() and discard() run through taking(), which turns a
 * SaveError into Gone. noteFailure() drops a reason equal to the last one noted. failuresToTell()
 * clears that memory once the writer reports a success, so a recurring failure is told again.
 */
#include "recovery_session.h"

#include <utility>

#include "failure_reason.h"
#include "recovery_text.h"
#include "save_error.h"

namespace qlb {

RecoverySession::RecoverySession(std::filesystem::path folder,
                                 const std::filesystem::path& levelFile)
    : keeper_(std::move(folder), levelFile) {}

RecoverySession::Found RecoverySession::look(const LevelStore& store, std::int16_t count) {
    FoundCopies copies = keeper_.find();
    // Copies come newest first, so the first differing copy is the one offered; the break leaves
    // any older copies, matching or not, untouched.
    Found found{std::move(copies.unreadable), std::nullopt, {}};
    for (OfferedCopy& copy : copies.offered) {
        if (sameLevels(copy.levels.store, copy.levels.count, store, count)) {
            // Gone, which taking() also returns after a noted failure, is not listed; only a copy
            // still locked by another editor is.
            if (discard(copy) == TakenCopy::Busy) {
                found.inUse.push_back(copy.path);
            }
        } else {
            found.offered = std::move(copy);
            break;
        }
    }
    return found;
}

template <typename Take>
TakenCopy RecoverySession::taking(Take take) {
    try {
        return take();
    } catch (const SaveError& failure) {
        noteFailure(failure.what());
        return TakenCopy::Gone;
    }
}

TakenCopy RecoverySession::restore(const OfferedCopy& copy) {
    return taking([&] { return keeper_.adopt(copy.path); });
}

TakenCopy RecoverySession::discard(const OfferedCopy& copy) {
    return taking([&] { return keeper_.discard(copy.path); });
}

void RecoverySession::keep(const LevelStore& store, std::int16_t count,
                           const std::optional<FileIdentity>& levelFileIdentity, bool keep,
                           bool midStroke) {
    try {
        keeper_.keep(store, count, levelFileIdentity, keep, midStroke);
    } catch (...) {
        // The copy is a safety net: its failure is told, and the editing goes on.
        noteFailure(reasonForCurrentFailure());
    }
}

void RecoverySession::catchUp(const LevelStore& store, std::int16_t count,
                              const std::optional<FileIdentity>& levelFileIdentity) {
    try {
        keeper_.catchUp(store, count, levelFileIdentity);
    } catch (...) {
        noteFailure(reasonForCurrentFailure());
    }
}

void RecoverySession::noteFailure(const std::string& reason) {
    // Example: reasons A, A, B, A arriving in a row are noted as A, B, A.
    if (reason != lastNoted_) {
        untold_.push_back(reason);
        lastNoted_ = reason;
    }
}

std::vector<std::string> RecoverySession::failuresToTell() {
    const RecoveryWriter::Outcome outcome = keeper_.takeOutcome();
    if (outcome.failures) {
        noteFailure(*outcome.failures);
    }
    if (outcome.lastSucceeded) {
        lastNoted_.clear();  // copies resumed: the next failure is news again
    }
    return std::exchange(untold_, {});
}

}  // namespace qlb
