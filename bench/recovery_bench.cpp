#include <benchmark/benchmark.h>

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

// What an edit costs the window's thread for the recovery copy, while the writer's thread
// writes the copies it takes to the disk.
void recoveryPost(benchmark::State& state) {
    TemporaryFolder folder;
    const LevelStore store = fullStore();
    RecoveryWriter writer(
        std::make_unique<RecoveryCopy>(RecoveryFolder(folder.path() / "state"), "levels.qdl"));
    for (auto _ : state) {
        writer.post(store, kFullCount, std::nullopt);
    }
    writer.flush();
    if (const auto failure = writer.takeFailure()) {
        state.SkipWithError(failure->c_str());
    }
}

BENCHMARK(postFloor)->Name("recovery/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(recoveryPost)->Name("recovery/post")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
