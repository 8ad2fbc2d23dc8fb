// One second of a crowded level: 700 enemies (the shipped pools of a late level) wandering on a 50x50
// grid, at the headless 60 frames a second. Each second holds every goblin's idle step, the health
// bars' per-frame check and the scheduler's passes.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/content/EnemyRoster.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/EventManager.h"
#include "game/presentation/EnemyTweenMotion.h"
#include "game/progression/SkinManager.h"
#include "tests/support/FakeEnemyGrid.h"

namespace {

// Builds one populated scene per benchmark and times it two ways: whole simulated seconds and
// single move attempts. CrowdedLevel creates the scene, fills the test grid and lets a second pass
// before timing starts. The roster is built with a pointer to that grid, whose move count gives
// the first benchmark its step rate.
constexpr int kSide = 50;
constexpr int kEnemies = 700;

struct CrowdedLevel {
    CrowdedLevel() {
        engine::Log::SetEchoToStderr(false);
        engine.Scenes().Register("Bench",
                                 [](engine::Scene& s) { s.CreateObject("EventManager")->AddComponent<game::EventManager>(); });
        engine.Scenes().LoadSceneNow("Bench");
        engine::Scene& scene = engine.Scenes().ActiveScene();
        scene.CreateObject("SkinManager")->AddComponent<game::SkinManager>(game::content::SkinCatalogue());
        // A cell's x runs down the world's y axis and its y along the world's x: cell {2, 5} lands
        // at (5, -2, 0).
        auto cellToWorld = [](game::GridPosition p) { return glm::vec3(float(p.y), -float(p.x), 0.0f); };
        auto* motion = scene.CreateObject("Motion")->AddComponent<game::EnemyTweenMotion>(cellToWorld);
        roster = game::content::BuildEnemyRoster(scene, {.grid = &grid, .motion = motion});
        engine::Random::InitState(1234);
        for (int placed = 0; placed < kEnemies;) {
            const game::GridPosition cell{engine::Random::Range(0, kSide), engine::Random::Range(0, kSide)};
            // A taken cell is drawn again without counting, so exactly kEnemies different cells
            // fill up; a kEnemies above the 2500 cells would loop forever.
            if (grid.At(cell) != testsupport::FakeEnemyGrid::Cell::Free) continue;
            roster->SpawnEnemy(40, cellToWorld(cell), cell.x, cell.y);
            grid.At(cell) = testsupport::FakeEnemyGrid::Cell::Enemy;
            ++placed;
        }
        engine.AdvanceSeconds(1.0f);  // every Start and idle routine under way
    }

    // Declared before tweens, which is constructed from it, and so destroyed after it.
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    testsupport::FakeEnemyGrid grid{kSide, kSide};
    game::EnemyManager* roster = nullptr;
};

void BM_OneSecondOfWandering(benchmark::State& state) {
    CrowdedLevel level;
    // Leaves out moves made during set-up. An iteration is one simulated second, so 5000 moves
    // over 10 iterations report 500.
    const long movesBefore = level.grid.moves;
    for (auto _ : state) level.engine.AdvanceSeconds(1.0f);
    state.counters["steps_per_second"] = benchmark::Counter(double(level.grid.moves - movesBefore) / double(state.iterations()));
    state.counters["enemies"] = level.roster->AliveEnemies();
}
BENCHMARK(BM_OneSecondOfWandering)->Unit(benchmark::kMillisecond);

// No frame runs inside the loop, so only the move call is timed, taking the enemies in turn.
void BM_OneWanderStep(benchmark::State& state) {
    CrowdedLevel level;
    const auto alive = level.roster->GetAliveEnemies();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.roster->TryMoveEnemy(alive[i], 0.4f));
        i = (i + 1) % alive.size();
    }
}
BENCHMARK(BM_OneWanderStep);

}  // namespace
