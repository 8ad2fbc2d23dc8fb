// Level files come from the bundle, but a damaged install or a hand-edited file must never crash the
// game: the parser either returns a whole matrix within the size limits or names a fault. Every matrix
// it returns is then taken through what the game does with a file: turned and mirrored (the variant
// from the input's first byte), given its random enemies, and, when it is small and the verifier calls
// it sound, solved, with the solution replayed through the real slide to paint every floor cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/EnemyQuery.h"
#include "game/core/LevelGrid.h"
#include "game/levels/EnemyPlacement.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelOrientation.h"
#include "game/levels/LevelSolver.h"
#include "game/levels/LevelVerifier.h"

namespace {

constexpr int SmallLevelCells = 64;  // solved in the fuzzer's time; larger ones are parsed and oriented only
constexpr int64_t SolveBudget = 20'000;

uint64_t Fingerprint(std::string_view text) {
    uint64_t h = 1469598103934665603ULL;
    for (const char c : text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    return h;
}

void CheckEnemies(const game::BlockMatrix& before, const game::BlockMatrix& after) {
    if (before.Rows() != after.Rows() || before.Columns() != after.Columns()) std::abort();
    for (int i = 0; i < before.Rows(); ++i) {
        for (int j = 0; j < before.Columns(); ++j) {
            const game::BlockState was = before.State({i, j});
            const game::BlockState is = after.State({i, j});
            // Enemies go on free floor only; walls and fixed cells stay as they were.
            if (was != is && !(was == game::BlockState::Empty && is == game::BlockState::EmptyEnemy)) std::abort();
        }
    }
}

void CheckSolutionPaintsTheLevel(const game::BlockMatrix& level) {
    if (level.Rows() * level.Columns() > SmallLevelCells) return;
    if (!game::LevelVerifier::CheckLayout(level).ok) return;
    game::SolveOptions options;
    options.maxStates = SolveBudget;
    options.greedyFallback = false;
    const game::Solution solution = game::LevelSolver::SolveLevel(level, options);
    if (!solution.solved) return;  // past the budget: nothing proved either way
    game::LevelGrid grid(level);
    grid.PlacePlayer();
    const game::FlattenEveryEnemy rules;
    for (const game::Direction d : solution.moves) (void)grid.MovePlayer(d, rules);
    if (!grid.IsLevelComplete()) std::abort();  // the solver's plan must paint the level through the real slide
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::ParsedLevelFile parsed = game::LevelFileParser::Parse(text);
    if (!parsed.blocks) {
        if (parsed.fault.empty()) std::abort();  // a rejection must say why
        return 0;
    }
    const game::BlockMatrix& blocks = *parsed.blocks;
    if (blocks.Rows() < 1 || blocks.Columns() < 1 || blocks.Rows() > game::LevelFileParser::MaxSide ||
        blocks.Columns() > game::LevelFileParser::MaxSide) {
        std::abort();
    }
    const uint8_t variant = size > 0 ? data[0] : 0;
    const game::LevelOrientation orientation{(variant & 1) != 0, (variant & 2) != 0, (variant & 4) != 0};
    const game::BlockMatrix oriented = game::ApplyOrientation(blocks, orientation);
    if (oriented.Rows() * oriented.Columns() != blocks.Rows() * blocks.Columns()) std::abort();

    game::BlockMatrix withEnemies = oriented;
    engine::Pcg32 random(Fingerprint(text));
    game::AddEnemies(withEnemies, random);
    CheckEnemies(oriented, withEnemies);

    game::LevelGrid grid(withEnemies);
    grid.PlacePlayer();
    (void)grid.IsLevelComplete();
    (void)grid.EmptyOverPaintablePositions();
    CheckSolutionPaintsTheLevel(oriented);
    return 0;
}
