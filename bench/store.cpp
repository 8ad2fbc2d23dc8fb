// What saving costs the main thread, on a real store file: one committed value, one read, and a whole
// level won (the level reached, the results list, coins and experience in one transaction), with and
// without the last good copy written after it. Median and 99th percentile come from timing every
// single operation.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/LevelStatus.h"

namespace {

namespace fs = std::filesystem;

class ScratchStore {
public:
    explicit ScratchStore(const char* name)
        : folder_(fs::temp_directory_path() / fmt::format("bench-store-{}-{}", name, getpid())) {
        fs::remove_all(folder_);
    }
    ~ScratchStore() { fs::remove_all(folder_); }
    fs::path Path() const { return folder_ / "store.sqlite3"; }

private:
    fs::path folder_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double fraction) {
        return seconds[std::min(seconds.size() - 1, static_cast<size_t>(fraction * static_cast<double>(seconds.size())))];
    };
    state.counters["median_us"] = at(0.5) * 1e6;
    state.counters["p99_us"] = at(0.99) * 1e6;
    // WAL checkpoints (about every thousand commits) are where the disk sync happens.
    state.counters["max_us"] = seconds.back() * 1e6;
}

template <class Operation>
void TimeEach(benchmark::State& state, Operation operation) {
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation(i++);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        seconds.push_back(elapsed.count());
    }
    ReportPercentiles(state, seconds);
}

void StoreCommittedIntWrite(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    ScratchStore scratch("write");
    engine::KeyValueStore store = engine::KeyValueStore::Open(scratch.Path());
    TimeEach(state, [&](int i) { benchmark::DoNotOptimize(store.SetInt("Coin", i)); });
}
BENCHMARK(StoreCommittedIntWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

void StoreIntRead(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    ScratchStore scratch("read");
    engine::KeyValueStore store = engine::KeyValueStore::Open(scratch.Path());
    for (int key = 0; key < 15; ++key) store.SetInt(fmt::format("Key{}", key), key);
    TimeEach(state, [&](int) { benchmark::DoNotOptimize(store.GetInt("Key7", 0)); });
}
BENCHMARK(StoreIntRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A player `range(0)` levels in, with the keys a real store holds; each iteration saves a level won the
// way the game does: the results list read, changed and written back whole. The last good copy is
// written on a worker thread: InBackground is what the main thread pays, WaitedFor the win and its
// copy together.
enum class Copy { None, InBackground, WaitedFor };

void StoreLevelWin(benchmark::State& state, Copy copy) {
    engine::Log::SetEchoToStderr(false);
    ScratchStore scratch("win");
    engine::KeyValueStore store = engine::KeyValueStore::Open(scratch.Path());
    std::vector<game::LevelStatus> results;
    for (int level = 1; level <= state.range(0); ++level) results.push_back({level, 3, 12, 4, 3, 140});
    store.SetString("LevelStatus", game::LevelStatusListToJson(results));
    for (const char* key : {"TutorialStatus", "VibrationStatus", "CurrentSkin", "Seed", "Level"}) store.SetInt(key, 1);
    store.SetString("BoughtSkinStatus", "[true,false,false,true,false,false,false,false,false]");
    store.SetString("SkinUpgrades", "[1,0,0,0,0,0,0,0,0]");
    int coins = 0;
    TimeEach(state, [&](int i) {
        {
            engine::KeyValueStore::Transaction win(store, copy != Copy::None);
            const int level = static_cast<int>(state.range(0)) + i + 1;
            store.SetInt("MaxLevel", level);
            std::string error;
            std::vector<game::LevelStatus> list = game::LevelStatusListFromJson(store.GetString("LevelStatus"), error).value();
            // The list stays `range(0)` long, so every iteration costs what the win of level range(0) does.
            list.back() = {level, 3, 12, 4, 3, 140 + i % 7};
            store.SetString("LevelStatus", game::LevelStatusListToJson(list));
            coins += 140;
            store.SetInt("Coin", coins);
            store.SetInt("XPAmount", i % 500);
            store.SetInt("XPLevel", 10 + i / 500);
        }
        if (copy == Copy::WaitedFor) store.FlushLastGoodCopy();
    });
    store.FlushLastGoodCopy();
}
BENCHMARK_CAPTURE(StoreLevelWin, NoCopy, Copy::None)
    ->Arg(20)
    ->Arg(500)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreLevelWin, CopyInBackground, Copy::InBackground)
    ->Arg(20)
    ->Arg(500)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreLevelWin, CopyWaitedFor, Copy::WaitedFor)
    ->Arg(20)
    ->Arg(500)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
