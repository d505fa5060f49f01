#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file_identity.h"
#include "level_store.h"

namespace qlb {

// The text of a recovery copy: the levels exactly as formatLevels writes them, so that the level
// reader reads a copy as a level file, then four lines after the last level, which the level
// reader never reaches, each ending in CR LF:
//
//   qlb-recovery 1                                  the marker and the version of this format
//   file /home/ann/levels.qdl                       the level file's absolute path, percent-encoded
//   made 1712345678                                 seconds since the epoch, UTC
//   identity 2049 1234567 78125 1712345000 123456   device, inode, size, modification time (s ns)
//
// "identity none" stands for a level file that was not on disk when the edits began.

inline constexpr std::string_view kRecoveryMarker = "qlb-recovery";
inline constexpr int kRecoveryVersion = 1;

// What a copy says about the level file its levels belong to.
struct RecoveryOrigin {
    std::filesystem::path levelFile;  // absolute
    std::int64_t madeAt = 0;          // seconds since the epoch, UTC
    // The level file as it was read or last saved, to tell whether it has changed on disk since.
    std::optional<FileIdentity> levelFileIdentity;
};

struct RecoveredLevels {
    LevelStore store;
    std::int16_t count = 0;
    RecoveryOrigin origin;
};

std::string formatRecoveryCopy(const LevelStore& store, std::int16_t count,
                               const RecoveryOrigin& origin);

// Reads text, the content of the copy at copyPath. Anything wrong with the levels or the lines
// after them fails with a LoadError naming copyPath, the line and what is wrong.
RecoveredLevels parseRecoveryCopy(std::string_view text, const std::filesystem::path& copyPath);

// Whether two sets of levels hold the same cells: the same count, a count below 0 standing for
// none, and the same used area of every level; unused slots do not count.
bool sameLevels(const LevelStore& a, std::int16_t countA, const LevelStore& b, std::int16_t countB);

}  // namespace qlb
