/*
 * Lists the Empty cells from column 1 on, then draws among them, so the same matrix and generator
 * state mark the same cells.
 */
#include "game/levels/EnemyPlacement.h"

#include <cmath>
#include <vector>

namespace game {

void AddEnemies(BlockMatrix& levelMatrix, engine::Pcg32& random) {
    // Columns outer, rows inner: the candidate order decides which cell each draw picks.
    std::vector<GridPosition> candidates;
    for (int column = 1; column < levelMatrix.Columns(); ++column) {
        for (int row = 0; row < levelMatrix.Rows(); ++row) {
            if (levelMatrix.State({row, column}) == BlockState::Empty) candidates.push_back({row, column});
        }
    }
    const float share = static_cast<float>(candidates.size()) * Constants::EnemyQtyFactor;
    // Rounding down means a share below 1 places no enemy.
    const int count = static_cast<int>(std::floor(share));
    for (int n = 0; n < count; ++n) {
        const int k = random.Range(0, static_cast<int>(candidates.size()));
        levelMatrix.SetState(candidates[static_cast<size_t>(k)], BlockState::EmptyEnemy);
        // Erasing keeps a cell from being drawn twice and preserves the order later draws index
        // into.
        candidates.erase(candidates.begin() + k);
    }
}

}  // namespace game
