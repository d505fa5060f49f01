#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "file_identity.h"
#include "level_store.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "recovery_writer.h"

namespace qlb {

// Keeps the unsaved edits of one level file in this editor's recovery copy, written on a thread
// of its own, and finds the copies that earlier runs left for the file.
class RecoveryKeeper {
  public:
    // During a stroke the copy follows at most this often; at the end of every edit at once.
    static constexpr std::chrono::milliseconds kStrokeInterval{250};

    RecoveryKeeper(std::filesystem::path folder, const std::filesystem::path& levelFile);

    // The copies earlier runs left for the level file (see RecoveryFolder::find).
    FoundCopies find() const { return folder_.find(levelFile_); }
    // Makes an offered copy this editor's own (see RecoveryCopy::adopt); only before keep().
    TakenCopy adopt(const std::filesystem::path& copy) { return copy_.adopt(copy); }
    // Deletes an offered copy (see RecoveryFolder::discard).
    TakenCopy discard(const std::filesystem::path& copy) const { return folder_.discard(copy); }
    // Deletes a copy that cannot be read (see RecoveryFolder::discardUnreadable).
    TakenCopy discardUnreadable(const std::filesystem::path& copy) const {
        return folder_.discardUnreadable(copy);
    }

    // The copy is to hold count levels of store while modified, and to go once not; midStroke
    // for a change inside a stroke, which the copy follows at most every kStrokeInterval.
    void keep(const LevelStore& store, std::int16_t count,
              const std::optional<FileIdentity>& levelFileIdentity, bool modified, bool midStroke);
    // Writes the changes a stroke made since the copy last followed it, once kStrokeInterval has
    // passed; for a timer while a stroke goes on, as a stroke held still makes no more changes.
    void catchUp(const LevelStore& store, std::int16_t count,
                 const std::optional<FileIdentity>& levelFileIdentity);
    // What became of the copy since the last call (see RecoveryWriter::Outcome).
    RecoveryWriter::Outcome takeOutcome();
    // Waits until the copy holds everything kept so far, or failed to.
    void flush();

  private:
    RecoveryWriter& writer();
    void post(const LevelStore& store, std::int16_t count,
              const std::optional<FileIdentity>& levelFileIdentity);

    RecoveryFolder folder_;
    std::filesystem::path levelFile_;
    RecoveryCopy copy_;
    // From the first keep(); made again at the next one if it could not be made. Declared after
    // the copy, which its thread writes, so that it goes first.
    std::unique_ptr<RecoveryWriter> writer_;
    bool kept_ = false;    // a copy was asked for and not removed since
    bool behind_ = false;  // a change in a stroke came too soon after the last write to follow
    std::chrono::steady_clock::time_point lastKept_{};
};

}  // namespace qlb
