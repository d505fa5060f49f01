/*
 * Runs one worker thread that carries out the requests post() and postRemove() leave under mutex_,
 * so the disk work of RecoveryCopy happens off the caller's thread. Each post overwrites the
 * pending levels, so only the newest unwritten set is ever written. The worker swaps the pending_
 * and writing_ buffers and then writes without the mutex, while new posts land in the other
 * buffer. flush() waits on done_ until busy_ and both pending flags are clear. Failures gather in
 * outcome_ until takeOutcome() hands them over.
 */
#include "recovery_writer.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <exception>
#include <utility>

namespace qlb {

namespace {

std::int64_t secondsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RecoveryWriter::RecoveryWriter(RecoveryCopy& copy)
    : copy_(copy),
      pending_(std::make_unique<LevelStore>()),
      writing_(std::make_unique<LevelStore>()),
      worker_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The worker checks stopping_ only after carryOut, so a request still pending here is
        // carried out before join returns.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void RecoveryWriter::post(const LevelStore& store, std::int16_t count,
                          const std::optional<FileIdentity>& levelFileIdentity) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        *pending_ = store;
        pendingCount_ = count;
        pendingIdentity_ = levelFileIdentity;
        // removePending_ is left as it is: when a removal is still pending, carryOut does it first
        // and this write in its next round, keeping the order.
        writePending_ = true;
    }
    wake_.notify_one();
}

void RecoveryWriter::postRemove() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        writePending_ = false;  // levels posted before the removal would only be removed again
        removePending_ = true;
    }
    wake_.notify_one();
}

void RecoveryWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // busy_ is needed because the worker clears the pending flags before it goes to the disk;
    // without it, flush could return mid-write.
    done_.wait(lock, [this] { return !busy_ && !writePending_ && !removePending_; });
}

RecoveryWriter::Outcome RecoveryWriter::takeOutcome() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Resets the outcome, so each call reports only what happened since the previous one.
    return std::exchange(outcome_, Outcome{});
}

void RecoveryWriter::run() {
    // A batch thread does not take the processor from the window's thread when a post wakes it,
    // which made posts several times slower (bench/README.md). Where the system refuses, the
    // writer just competes as any thread does, so the result is not needed.
    const sched_param noPriority{};
    ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &noPriority);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || writePending_ || removePending_; });
        carryOut(lock);
        if (stopping_) {
            return;
        }
    }
}

void RecoveryWriter::carryOut(std::unique_lock<std::mutex>& lock) {
    while (writePending_ || removePending_) {
        busy_ = true;
        // With both flags set, the removal goes now and the write stays pending for the next
        // round, e.g. postRemove() then post() removes and then writes a new copy.
        const bool remove = std::exchange(removePending_, false);
        const bool write = !remove && std::exchange(writePending_, false);
        if (write) {
            std::swap(pending_, writing_);
        }
        // Copied under the mutex, as a post may change them once it is released.
        const std::int16_t count = pendingCount_;
        const std::optional<FileIdentity> identity = pendingIdentity_;
        lock.unlock();
        try {
            if (remove) {
                copy_.remove();
            } else {
                copy_.write(*writing_, count, identity, secondsSinceEpoch());
            }
        } catch (const std::exception& failure) {
            lock.lock();
            noteFailure(failure.what());
            // Skips setting lastSucceeded, leaving it false, and goes on to whatever is still
            // pending.
            continue;
        }
        lock.lock();
        outcome_.lastSucceeded = true;
    }
    busy_ = false;
    // notify_all, as more than one caller may be waiting in flush.
    done_.notify_all();
}

void RecoveryWriter::noteFailure(const std::string& message) {
    outcome_.lastSucceeded = false;
    std::optional<std::string>& failures = outcome_.failures;
    if (!failures) {
        failures = message;
    } else if (("\n" + *failures + "\n").find("\n" + message + "\n") == std::string::npos) {
        *failures += "\n" + message;
    }
}

}  // namespace qlb
