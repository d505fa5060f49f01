/*
 * Decides when this editor's recovery copy is written or removed, and hands each request to a
 * RecoveryWriter made on first need. keep() turns an unmodified state into one removal. Inside a
 * stroke it allows at most one write per kStrokeInterval and sets behind_ for a skipped change,
 * which catchUp() writes later; post() records the time and clears behind_.
 */
#include "recovery_keeper.h"

namespace qlb {

// copy_ is built from folder_ and levelFile_, which the member order makes ready before it.
RecoveryKeeper::RecoveryKeeper(std::filesystem::path folder, const std::filesystem::path& levelFile)
    : folder_(std::move(folder)),
      levelFile_(RecoveryFolder::levelFilePath(levelFile)),
      copy_(folder_, levelFile_) {}

RecoveryWriter& RecoveryKeeper::writer() {
    if (!writer_) {
        // If construction throws, writer_ stays empty and the next call tries again.
        writer_ = std::make_unique<RecoveryWriter>(copy_);
    }
    return *writer_;
}

void RecoveryKeeper::keep(const LevelStore& store, std::int16_t count,
                          const std::optional<FileIdentity>& levelFileIdentity, bool modified,
                          bool midStroke) {
    if (!modified) {
        if (kept_) {
            writer().postRemove();
            kept_ = false;
        }
        behind_ = false;
        return;
    }
    // With kept_ false the first change of a stroke is always written; after that, a change 100 ms
    // after the last write is held back, and one at 300 ms is written.
    if (midStroke && kept_ && std::chrono::steady_clock::now() - lastKept_ < kStrokeInterval) {
        behind_ = true;
        return;
    }
    post(store, count, levelFileIdentity);
}

void RecoveryKeeper::catchUp(const LevelStore& store, std::int16_t count,
                             const std::optional<FileIdentity>& levelFileIdentity) {
    if (behind_ && std::chrono::steady_clock::now() - lastKept_ >= kStrokeInterval) {
        post(store, count, levelFileIdentity);
    }
}

void RecoveryKeeper::post(const LevelStore& store, std::int16_t count,
                          const std::optional<FileIdentity>& levelFileIdentity) {
    writer().post(store, count, levelFileIdentity);
    kept_ = true;
    behind_ = false;
    lastKept_ = std::chrono::steady_clock::now();
}

RecoveryWriter::Outcome RecoveryKeeper::takeOutcome() {
    return writer_ ? writer_->takeOutcome() : RecoveryWriter::Outcome{};
}

void RecoveryKeeper::flush() {
    if (writer_) {
        writer_->flush();
    }
}

}  // namespace qlb
