/*
 * Manages one editor's recovery copy of one level file, at a path drawn once from the level file's
 * name and hash plus a process id and random part. The copy's lock is claimed on the first write
 * or adoption: the folder is prepared, then the lock file taken, and the lock is kept for the
 * object's life. write replaces the copy's contents, flushed to disk with mode 0600; remove
 * unlinks it; adopt moves an offered copy onto this path.
 */
#include "recovery_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "failure_reason.h"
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
    const auto value = static_cast<unsigned>(random());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string part(8, '0');
    for (std::size_t i = 0; i < part.size(); ++i) {
        // Takes eight hex digits, most significant first: value 0x1a2b3c4d gives "1a2b3c4d".
        part[i] = kHex[(value >> (28 - 4 * i)) & 0xf];
    }
    // E.g. "4321-1a2b3c4d" for process id 4321.
    return std::to_string(::getpid()) + "-" + part;
}

}  // namespace

RecoveryCopy::RecoveryCopy(RecoveryFolder folder, const fs::path& levelFile)
    : folder_(std::move(folder)),
      levelFile_(RecoveryFolder::levelFilePath(levelFile)),
      path_(folder_.copyPathFor(levelFile_, editorsOwnPart())) {}

RecoveryCopy::~RecoveryCopy() {
    // An object that never claimed the lock does not own the lock file.
    if (!lock_) {
        return;
    }
    // A lock file without a copy is never looked at, so one that cannot go does no harm.
    std::error_code unused;
    // Error codes are ignored, as a destructor cannot report them; a copy still on disk keeps its
    // lock file beside it.
    if (!fs::exists(fs::symlink_status(path_, unused))) {
        fs::remove(RecoveryFolder::lockPathOf(path_), unused);
    }
}

void RecoveryCopy::claim() {
    if (lock_) {
        return;
    }
    folder_.prepare();
    try {
        lock_ = CopyLock::tryTake(RecoveryFolder::lockPathOf(path_));
    } catch (const std::system_error& failure) {
        throw SaveError("Could not lock recovery copy " + path_.string() + ": " +
                        reasonForCurrentFailure());
    }
    // An empty lock means another editor holds it.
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
    replaceFileContents(path_, "recovery copy " + path_.string(),
                        formatRecoveryCopy(store, count, origin), Durability::FlushToDisk, 0600);
}

void RecoveryCopy::remove() {
    // ENOENT counts as done, so removing a copy that was never written or is already gone does not
    // fail.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        throw SaveError("Could not delete recovery copy " + path_.string() + ": " +
                        std::strerror(errno));
    }
}

bool RecoveryCopy::adopt(const fs::path& offered) {
    // Locking this editor's own path first means the copy, once renamed onto it, is skipped by
    // other editors' find as held.
    claim();
    return RecoveryFolder::takeOffered(offered, path_, "Could not take over recovery copy ");
}

}  // namespace qlb
