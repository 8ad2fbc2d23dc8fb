// The level rules' costs: one swipe on the largest grid, checking the whole shipped set, and planning
// the largest shipped level.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/core/LevelGrid.h"
#include "game/editor/LevelCreator.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelFileStore.h"
#include "game/levels/LevelSetCheck.h"
#include "game/levels/LevelSolver.h"

namespace {

using namespace game;

// The bundle copy beside the executable, which the build refreshes from assets/levels.
const std::filesystem::path LevelsFolder = LevelFileStore().LevelsFolder();

// A 50 x 50 room whose middle row is one long corridor: the rock rolls 49 cells across it.
void SlideAcrossFiftyCells(benchmark::State& state) {
    BlockMatrix blocks(50, 50, static_cast<int32_t>(BlockState::Solid));
    for (int j = 0; j < 50; ++j) blocks.At(25, j) = static_cast<int32_t>(j % 7 == 3 ? BlockState::EmptyEnemy : BlockState::Empty);
    const LevelGrid start(blocks, {25, 0});
    const FlattenEveryEnemy enemies;
    for (auto _ : state) {
        LevelGrid grid = start;
        const SlideResult slide = grid.MovePlayer(Direction::Right, enemies);
        benchmark::DoNotOptimize(slide.length);
    }
}
BENCHMARK(SlideAcrossFiftyCells);

void TraceSlideAcrossFiftyCells(benchmark::State& state) {
    BlockMatrix blocks(50, 50, static_cast<int32_t>(BlockState::Solid));
    for (int j = 0; j < 50; ++j) blocks.At(25, j) = static_cast<int32_t>(BlockState::Empty);
    const LevelGrid grid(blocks, {25, 0});
    const FlattenEveryEnemy enemies;
    for (auto _ : state) benchmark::DoNotOptimize(grid.TraceSlide(Direction::Right, enemies).length);
}
BENCHMARK(TraceSlideAcrossFiftyCells);

void VerifyShippedSet(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    for (auto _ : state) {
        const LevelSetReport report = CheckLevelFolder(LevelsFolder);
        if (!report.faults.empty()) state.SkipWithError("the shipped set has faults");
        benchmark::DoNotOptimize(report.layoutsChecked);
    }
}
BENCHMARK(VerifyShippedSet)->Unit(benchmark::kMillisecond);

// The shipped level with the most floor cells.
BlockMatrix LargestLevel() {
    BlockMatrix largest;
    int most = -1;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ParsedLevelFile parsed = LevelFileParser::Parse(text.str());
        if (!parsed.blocks) continue;
        const int floor = LevelGrid(*parsed.blocks).CalculateCrossableTiles();
        if (floor > most) {
            most = floor;
            largest = std::move(*parsed.blocks);
        }
    }
    return largest;
}

void SolveLargestShippedLevel(benchmark::State& state) {
    const BlockMatrix level = LargestLevel();
    Solution solution;
    for (auto _ : state) {
        solution = LevelSolver::SolveLevel(level);
        benchmark::DoNotOptimize(solution.moves.data());
    }
    state.counters["floor"] = LevelGrid(level).CalculateCrossableTiles();
    state.counters["swipes"] = static_cast<double>(solution.moves.size());
    state.counters["optimal"] = solution.optimal ? 1 : 0;
    state.counters["states"] = static_cast<double>(solution.statesExplored);
}
BENCHMARK(SolveLargestShippedLevel)->Unit(benchmark::kMillisecond);

// The level editor's check after one tick: verifier and budgeted solver on the largest shipped level,
// and on the largest grid the editor draws, all floor but a ring of walls (no plan paints its middle).
void EditorCheckOfADrawnLevel(benchmark::State& state) {
    BlockMatrix level = LargestLevel();
    if (state.range(0) == 1) {
        level = BlockMatrix(LevelCreator::MaxSide, LevelCreator::MaxSide);
        for (int i = 0; i < LevelCreator::MaxSide; ++i) {
            for (int j = 0; j < LevelCreator::MaxSide; ++j) {
                const bool edge = i == 0 || j == 0 || i == LevelCreator::MaxSide - 1 || j == LevelCreator::MaxSide - 1;
                if (edge && !(j == 0 && i > 0 && i < LevelCreator::MaxSide - 1))
                    level.At(i, j) = static_cast<int32_t>(BlockState::Solid);
            }
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(LevelCreator::CheckDrawnLevel(level).fewestSwipes);
    state.SetLabel(state.range(0) == 1 ? "30x30 drawn room" : "largest shipped level");
}
BENCHMARK(EditorCheckOfADrawnLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
