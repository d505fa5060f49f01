#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "file_identity.h"
#include "level_store.h"
#include "recovery_copy.h"

namespace qlb {

// Keeps a recovery copy up to date on a thread of its own, so that the window's thread never
// waits for the disk: post() only copies the levels aside under a mutex and wakes the worker,
// which writes the newest levels posted, skipping any that a newer post replaced meanwhile.
//
// Requests are carried out in the order given: a removal posted after levels is never undone by
// them, and levels posted after a removal make a new copy.
//
// A failure on the worker is never thrown across threads and never dropped: its message waits
// for the owner in takeOutcome(). The next post tries again.
class RecoveryWriter {
  public:
    // What the worker carried out since the owner last asked.
    struct Outcome {
        // The failures, one message a line, the same one once; none if none.
        std::optional<std::string> failures;
        // Whether the last thing carried out succeeded: the copy is up to date again after any
        // failure before it. False when nothing was carried out.
        bool lastSucceeded = false;
    };

    // Writes into copy, which must outlive the writer.
    explicit RecoveryWriter(RecoveryCopy& copy);
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;
    // Carries out whatever is still pending, waiting for it, so that a closed window keeps its
    // last edit; a failure then is lost with the writer.
    ~RecoveryWriter();

    // The copy is to hold count levels of store; levelFileIdentity as for RecoveryCopy::write.
    void post(const LevelStore& store, std::int16_t count,
              const std::optional<FileIdentity>& levelFileIdentity);
    // The copy is to go, after anything posted before.
    void postRemove();
    // Waits until everything posted so far is done or has failed.
    void flush();

    Outcome takeOutcome();

  private:
    void run();
    // Carries out what is pending, the mutex held by lock except while at the disk.
    void carryOut(std::unique_lock<std::mutex>& lock);
    void noteFailure(const std::string& message);

    RecoveryCopy& copy_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // The levels posted last; swapped with writing_ when the worker takes them.
    std::unique_ptr<LevelStore> pending_;
    std::unique_ptr<LevelStore> writing_;
    std::int16_t pendingCount_ = 0;
    std::optional<FileIdentity> pendingIdentity_;
    bool writePending_ = false;
    bool removePending_ = false;  // before any pending write
    bool busy_ = false;
    bool stopping_ = false;
    Outcome outcome_;
    std::thread worker_;  // last, so that it starts once everything above is made
};

}  // namespace qlb
