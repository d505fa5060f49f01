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
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (midStroke && kept_ && now - lastKept_ < kStrokeInterval) {
        return;
    }
    writer().post(store, count, levelFileIdentity);
    kept_ = true;
    lastKept_ = now;
}

std::optional<std::string> RecoveryKeeper::takeFailure() {
    return writer_ ? writer_->takeFailure() : std::nullopt;
}

}  // namespace qlb
