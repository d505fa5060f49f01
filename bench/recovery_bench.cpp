#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench_levels.h"
#include "recovery_writer.h"
#include "temporary_folder.h"

using namespace qlb;

namespace {

constexpr std::int16_t kFullCount = LevelStore::kLevelSlots;

// The least a copy aside can cost: the levels copied from one store into another.
void postFloor(benchmark::State& state) {
    const LevelStore store = fullStore();
    const auto aside = std::make_unique<LevelStore>();
    for (auto _ : state) {
        *aside = store;
        benchmark::DoNotOptimize(aside.get());
        benchmark::ClobberMemory();
    }
}

void failOnWritersFailure(benchmark::State& state, RecoveryWriter& writer) {
    writer.flush();
    if (const auto failure = writer.takeOutcome().failures) {
        state.SkipWithError(failure->c_str());
    }
}

RecoveryCopy copyIn(const TemporaryFolder& folder) {
    return RecoveryCopy(RecoveryFolder(folder.path() / "state"), "levels.qdl");
}

// What an edit costs the window's thread for the recovery copy, as edits usually come: the
// writer is waiting, so post() also wakes it. Only post() is timed; the copy's write to the disk
// is waited for after it.
void recoveryPostToIdleWriter(benchmark::State& state) {
    TemporaryFolder folder;
    const LevelStore store = fullStore();
    RecoveryCopy copy = copyIn(folder);
    RecoveryWriter writer(copy);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writer.post(store, kFullCount, std::nullopt);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        writer.flush();
    }
    failOnWritersFailure(state, writer);
}

// Edits one after another as fast as they can come, while the writer's thread is at the disk.
void recoveryPostToBusyWriter(benchmark::State& state) {
    TemporaryFolder folder;
    const LevelStore store = fullStore();
    RecoveryCopy copy = copyIn(folder);
    RecoveryWriter writer(copy);
    for (auto _ : state) {
        writer.post(store, kFullCount, std::nullopt);
    }
    failOnWritersFailure(state, writer);
}

BENCHMARK(postFloor)->Name("recovery/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
// A fixed count: each iteration also waits for a flushed write, which is not timed.
BENCHMARK(recoveryPostToIdleWriter)
    ->Name("recovery/post")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK(recoveryPostToBusyWriter)
    ->Name("recovery/post-busy")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
