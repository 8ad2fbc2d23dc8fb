// The level flow's costs: one 49-cell swipe through LevelManager on a 50 x 50 level, and a whole level
// set-up (read, orient, place enemies, build the scene objects, spawn the roster) of a 50 x 50 level.

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/control/LevelManager.h"
#include "game/core/TickCount.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"

namespace {

// A 50 x 50 level of open floor as level 1 in a throwaway folder, and the game scene over it.
class FlowBench {
public:
    FlowBench() {
        engine::Log::SetEchoToStderr(false);
        engine::KeyValueStore::SetShared(&store_);
        game::TickCount::Fix(1234u);
        folder_ = std::filesystem::temp_directory_path() / "bench_flow_levels";
        std::filesystem::create_directories(folder_);
        std::ofstream file(folder_ / "1.txt");
        for (int r = 0; r < 50; ++r) file << std::string(50, '1') << "\n";
        file.close();
        game::GameSceneConfig config;
        config.levelsFolder = folder_;
        game::GameSceneBuilder::Register(engine_.Scenes(), config);
        engine_.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
        engine_.StepFrames(1);
    }
    ~FlowBench() {
        engine::KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
    }
    engine::Engine& Engine() { return engine_; }

private:
    engine::KeyValueStore store_ = engine::KeyValueStore::InMemory();
    engine::Engine engine_;
    engine::TweenManager tweens_{engine_};
    std::filesystem::path folder_;
};

void BM_MovePlayer50x50Slide49(benchmark::State& state) {
    FlowBench bench;
    game::LevelManager& levels = *game::LevelManager::Instance;
    // Row 49 left clear of enemies so the slide runs its whole 49 cells.
    for (int c = 0; c < 50; ++c) levels.ChangeBlockState({49, c}, game::BlockState::Empty);
    levels.PlacePlayer();
    bench.Engine().AdvanceSeconds(1.5f);
    bool right = true;
    for (auto _ : state) {
        levels.MovePlayer(right ? game::Direction::Right : game::Direction::Left);
        right = !right;
        state.PauseTiming();
        bench.Engine().AdvanceSeconds(0.4f);  // the roll's routines end between swipes
        state.ResumeTiming();
    }
    state.counters["cells"] = 49;
}
BENCHMARK(BM_MovePlayer50x50Slide49)->Unit(benchmark::kMicrosecond);

void BM_LevelSetUp50x50(benchmark::State& state) {
    FlowBench bench;
    game::LevelManager& levels = *game::LevelManager::Instance;
    for (auto _ : state) {
        levels.SetUpLevel(1);
        state.PauseTiming();
        bench.Engine().StepFrames(1);  // destroyed objects are reclaimed at the end of the frame
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(bench.Engine().Scenes().ActiveScene().ObjectCount());
}
BENCHMARK(BM_LevelSetUp50x50)->Unit(benchmark::kMillisecond);

}  // namespace
