// The level's presentation per frame, headless with the null renderer (the draw list is built and
// counted, no GL):
//   BM_PresentationFrame/W: a 50 x 50 level with 700 enemies wandering, torches burning and the rock
//     rolling, on a portrait screen W pixels wide: one whole frame (input, updates, routines, tweens,
//     physics, draw list), time per frame; drawCallsBusiest is the most calls any frame of the run
//     needed. At 540 the level is small enough on screen for the far floor to stand in for its tiles.
//   BM_DrawCalls: draw calls per frame for levels of 5 x 5, 20 x 20 and 50 x 50 with 10 to 700 enemies.
//   BM_LargeLevelFrame/side: the same frame on levels past the shipped 50 x 50 (their enemies in the same
//     share of the cells), to show how the logic grows with the cells; BM_LargeLevelLogic/side the same
//     frames without the draw list.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/TickCount.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelFileParser.h"
#include "game/scenes/GameSceneBuilder.h"

namespace {

// A square level of open floor with `enemies` enemy cells scattered over it, as level 40 (every
// enemy pool), played: the rock has landed and the camera has framed the level.
class PresentationBench {
public:
    // Without `drawList` no render system runs: the frame is the game's logic alone.
    PresentationBench(int side, int enemies, glm::ivec2 screen = {1080, 1920}, bool drawList = true)
        : platform_(screen), drawList_(drawList) {
        engine::Log::SetEchoToStderr(false);
        engine::KeyValueStore::SetShared(&store_);
        store_.SetInt("MaxLevel", 39);
        game::TickCount::Fix(99u);
        folder_ = std::filesystem::temp_directory_path() /
                  ("bench_presentation_" + std::to_string(side) + "_" + std::to_string(enemies));
        std::filesystem::create_directories(folder_);
        std::vector<std::string> rows(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '1'));
        engine::Random::InitState(5u);
        for (int placed = 0; placed < enemies;) {
            const int r = engine::Random::Range(0, side);
            const int c = engine::Random::Range(1, side);  // column 0 keeps the rock's start free
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '3') continue;
            rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '3';
            ++placed;
        }
        std::ofstream file(folder_ / "40.txt");
        for (const std::string& row : rows) file << row << "\n";
        file.close();

        engine_.AddSystem(physics_);
        if (drawList_) engine_.AddSystem(render_);
        game::GameSceneConfig config;
        // Played as a designer's file: open floor that no roll crosses in the middle would be refused
        // from the levels folder.
        config.levelFile = folder_ / "40.txt";
        config.levelSideLimit = std::max(side, game::LevelFileParser::MaxSide);
        game::GameSceneBuilder::Register(engine_.Scenes(), config);
        engine_.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
        engine_.StepFrames(1);
        game::LevelManager::Instance->PlacePlayer();
        engine_.AdvanceSeconds(2.5f);
    }
    ~PresentationBench() {
        if (drawList_) engine_.RemoveSystem(render_);
        engine_.RemoveSystem(physics_);
        engine::KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Frame() { engine_.Tick(engine_.Config().fixedStep); }
    engine::Engine& Engine() { return engine_; }
    const engine::RenderStats& Stats() { return render_.GetRenderer().Stats(); }

private:
    engine::KeyValueStore store_ = engine::KeyValueStore::InMemory();
    engine::Engine engine_;
    engine::TweenManager tweens_{engine_};
    engine::HeadlessPlatform platform_;
    engine::PhysicsWorld physics_;
    engine::RenderSystem render_{platform_, engine::RenderMode::Null};
    bool drawList_ = true;
    std::filesystem::path folder_;
};

// Frames with a roll every half second, which keeps the trail, the painting and the camera shakes
// going; returns the most draw calls any frame needed.
int PlayFrames(benchmark::State& state, PresentationBench& bench) {
    static constexpr game::Direction kRolls[] = {game::Direction::Up, game::Direction::Right, game::Direction::Down,
                                                 game::Direction::Left};
    int frame = 0;
    int busiest = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) game::LevelManager::Instance->MovePlayer(kRolls[(frame / 30) % 4]);
        bench.Frame();
        busiest = std::max(busiest, bench.Stats().drawCalls);
    }
    return busiest;
}

void BM_PresentationFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    PresentationBench bench(50, 700, {width, width * 16 / 9});
    const int busiest = PlayFrames(state, bench);
    state.counters["drawCalls"] = bench.Stats().drawCalls;
    state.counters["drawCallsBusiest"] = busiest;  // blood, remains, health bars, numbers, coins, sparks
    state.counters["instances"] = bench.Stats().instances;
    state.counters["particles"] = bench.Stats().particles;
    state.counters["triangles"] = static_cast<double>(bench.Stats().triangles);
    state.counters["enemies"] = game::EnemyManager::Instance()->AliveEnemies();
}
BENCHMARK(BM_PresentationFrame)->ArgName("width")->Arg(1080)->Arg(540)->Unit(benchmark::kMicrosecond);

void BM_LargeLevelFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    PresentationBench bench(side, side * side * 700 / 2500, {540, 960});
    PlayFrames(state, bench);
    state.counters["renderers"] = static_cast<double>(engine::MeshRenderer::All().size());
    state.counters["instances"] = bench.Stats().instances;
    state.counters["enemies"] = game::EnemyManager::Instance()->AliveEnemies();
}
BENCHMARK(BM_LargeLevelFrame)->ArgName("side")->Arg(50)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// The same frames without the draw list: what the level's logic costs by itself.
void BM_LargeLevelLogic(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    PresentationBench bench(side, side * side * 700 / 2500, {540, 960}, false);
    PlayFrames(state, bench);
    state.counters["enemies"] = game::EnemyManager::Instance()->AliveEnemies();
}
BENCHMARK(BM_LargeLevelLogic)->ArgName("side")->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_DrawCalls(benchmark::State& state) {
    PresentationBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) bench.Frame();
    state.counters["drawCalls"] = bench.Stats().drawCalls;
    state.counters["instances"] = bench.Stats().instances;
    state.counters["enemies"] = game::EnemyManager::Instance()->AliveEnemies();
}
BENCHMARK(BM_DrawCalls)
    ->Args({5, 10})
    ->Args({20, 10})
    ->Args({20, 100})
    ->Args({50, 10})
    ->Args({50, 100})
    ->Args({50, 700})
    ->ArgNames({"side", "enemies"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
