// What one saved value costs the main thread: a committed write (its own WAL transaction) and a read,
// on a real store file. Median and 99th percentile come from timing every single operation.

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

}  // namespace
