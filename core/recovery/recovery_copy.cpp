#include "recovery_copy.h"

#include <unistd.h>

#include <random>
#include <string>
#include <system_error>

#include "failure_reason.h"
#include "hex_digits.h"
#include "recovery_text.h"
#include "safe_file_writer.h"
#include "save_error.h"

namespace qlb {

namespace fs = std::filesystem;

namespace {

// Unique to this editor among the running ones by the process id, and among those that ran
// before under the same id by the random part.
std::string editorsOwnPart() {
    std::random_device random;
    return std::to_string(::getpid()) + "-" + hexText(random(), 8);
}

}  // namespace

RecoveryCopy::RecoveryCopy(RecoveryFolder folder, const fs::path& levelFile)
    : folder_(std::move(folder)),
      levelFile_(RecoveryFolder::levelFilePath(levelFile)),
      name_(RecoveryFolder::copyNameFor(levelFile_, editorsOwnPart())),
      path_(folder_.path() / name_) {}

RecoveryCopy::~RecoveryCopy() {
    if (!lock_) {
        return;
    }
    // A lock file without a copy is never looked at, so one that cannot go does no harm.
    try {
        if (!opened_->statusOf(name_)) {
            lock_->removeFile();
        }
    } catch (const std::system_error&) {
        return;
    }
}

void RecoveryCopy::claim() {
    if (lock_) {
        return;
    }
    if (!opened_) {
        opened_ = folder_.prepare();
    }
    try {
        lock_ = CopyLock::tryTake(*opened_, RecoveryFolder::lockNameOf(name_));
    } catch (...) {
        throw SaveError("Could not lock recovery copy " + path_.string() + ": " +
                        reasonForCurrentFailure());
    }
    if (!lock_) {
        throw SaveError("Could not lock recovery copy " + path_.string() +
                        ": another editor holds its lock");
    }
}

void RecoveryCopy::write(const LevelStore& store, std::int16_t count,
                         const std::optional<FileIdentity>& levelFileIdentity,
                         std::int64_t madeAt) {
    claim();
    const RecoveryOrigin origin{levelFile_, madeAt, levelFileIdentity};
    replaceFileContentsIn(*opened_, name_, "recovery copy " + path_.string(),
                          formatRecoveryCopy(store, count, origin), Durability::FlushToDisk, 0600);
}

void RecoveryCopy::remove() {
    if (!opened_) {
        return;  // nothing was ever written
    }
    try {
        opened_->remove(name_);
    } catch (const std::system_error& failure) {
        throw SaveError("Could not delete recovery copy " + path_.string() + ": " +
                        failure.code().message());
    }
}

TakenCopy RecoveryCopy::adopt(const fs::path& offered) {
    claim();
    return RecoveryFolder::takeOffered(*opened_, offered.filename(), name_,
                                       "Could not take over recovery copy ");
}

}  // namespace qlb
