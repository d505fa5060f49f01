/*
 * Keeps a recovery copy of the level in step with its edits. keep() is called with the current
 * state: an unmodified level removes a copy already kept, and an edit made during a stroke within
 * kStrokeInterval of the last post is only marked as behind. catchUp() posts that skipped state
 * once the interval has passed. Every post goes through one RecoveryWriter, which is made on first
 * need from the RecoveryCopy, so adopt() has an effect only before that.
 */
#include "recovery_keeper.h"

namespace qlb {

RecoveryKeeper::RecoveryKeeper(std::filesystem::path folder, const std::filesystem::path& levelFile)
    : folder_(std::move(folder)),
      levelFile_(RecoveryFolder::levelFilePath(levelFile)),
      copy_(std::make_unique<RecoveryCopy>(folder_, levelFile_)) {}

bool RecoveryKeeper::adopt(const std::filesystem::path& copy) {
    return copy_ != nullptr && copy_->adopt(copy);
}

RecoveryWriter& RecoveryKeeper::writer() {
    if (!writer_) {
        // Takes over copy_ and leaves it null, so adopt() returns false from here on.
        writer_ = std::make_unique<RecoveryWriter>(std::move(copy_));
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

std::optional<std::string> RecoveryKeeper::takeFailure() {
    return writer_ ? writer_->takeFailure() : std::nullopt;
}

}  // namespace qlb
