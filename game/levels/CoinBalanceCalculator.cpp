/*
 * Estimates by repeated random draws how many coins and how much XP each level pays, with running
 * totals over the levels. Each level's enemy cells and crossable tiles are counted once; the
 * roster then draws coins and kinds for that many enemies in each repetition, without spawning
 * any. The averages go into both _rows and the tab-separated text in _output. WriteToFile only
 * saves that text, so the calculation has to run first.
 */
#include "game/levels/CoinBalanceCalculator.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelLoader.h"
#include "game/progression/ExpManager.h"

namespace game {

void CoinBalanceCalculator::CalculateCoinBalance() {
    CalculateCoinYields(Repetitions);
    if (WriteToFile()) engine::Log::Info(std::string("Wrote to file ") + OutputPath);
}

void CoinBalanceCalculator::CalculateCoinYields(int repetitions) {
    LevelLoader* loader = _loader.Get();
    const EnemyManager* enemies = _roster.Get();
    if (!loader || !enemies) {
        engine::Log::Error("The coin balance needs a LevelLoader and an EnemyManager in the scene; no table made.");
        return;
    }
    // The count is the divisor of both averages below, so zero must not get past here.
    if (repetitions < 1) {
        engine::Log::Errorf("The coin balance needs at least one repetition, not {}; no table made.", repetitions);
        return;
    }
    _rows.clear();
    _output += "Level # \tCoins \tAcc \tXP \tAcc \n";
    int accCoins = 0;
    int accXP = 0;
    for (int n = 1; n <= LastLevel; ++n) {
        // A gap in the numbering adds no row, and the running totals carry on across it.
        if (!loader->LevelExists(n)) continue;
        // Two reads, as the count of each does not depend on where the random enemies fall.
        const std::optional<Level> forEnemies = loader->ReadLevel(n, false);
        const std::optional<Level> forTiles = loader->ReadLevel(n, false);
        if (!forEnemies || !forTiles) continue;
        const int enemyCount = EnemiesInLevel(*forEnemies);
        const int tiles = CrossableTilesInLevel(*forTiles);
        long long sumCoins = 0;
        long long sumXP = 0;
        std::vector<EnemyType> kinds;
        for (int r = 0; r < repetitions; ++r) {
            kinds.clear();
            for (int e = 0; e < enemyCount; ++e) {
                // Coins and kind come from separate draws, so within one repetition they may
                // belong to different templates; only the averages are meaningful.
                sumCoins += enemies->GetRandomEnemyCoinAmount(n);
                kinds.push_back(enemies->GetRandomEnemyType(n));
            }
            sumXP += ExpManager::LevelFinishedXP(_experience, tiles, kinds, Stars);
        }
        // Integer division drops the fraction before the running total is added to: 7 coins over 2
        // repetitions count as 3.
        const int avgCoins = static_cast<int>(sumCoins / repetitions);
        const int avgXP = static_cast<int>(sumXP / repetitions);
        accCoins += avgCoins;
        accXP += avgXP;
        _rows.push_back({n, avgCoins, accCoins, avgXP, accXP});
        _output += "Level " + std::to_string(n) + " \t" + std::to_string(avgCoins) + "\t" + std::to_string(accCoins) + "\t" +
                   std::to_string(avgXP) + "\t" + std::to_string(accXP) + "\n";
    }
}

bool CoinBalanceCalculator::WriteToFile() const {
    const std::filesystem::path path(OutputPath);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Removing a file that does not exist sets no error, so a first run passes.
    if (!error) std::filesystem::remove(path, error);
    if (error) {
        engine::Log::Errorf("Cannot write {}: {}", OutputPath, error.message());
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << _output << '\n';
    // Closing flushes the buffer, so a failed late write still shows in the check below.
    out.close();
    if (!out) {
        engine::Log::Errorf("Cannot write {}", OutputPath);
        return false;
    }
    return true;
}

int CoinBalanceCalculator::EnemiesInLevel(const Level& level) {
    int count = 0;
    for (const int32_t cell : level.LevelBlocks().Cells()) count += cell == static_cast<int32_t>(BlockState::EmptyEnemy) ? 1 : 0;
    return count;
}

int CoinBalanceCalculator::CrossableTilesInLevel(const Level& level) {
    int count = 0;
    // Enemy cells count too, as everything but Solid does.
    for (const int32_t cell : level.LevelBlocks().Cells()) count += cell != static_cast<int32_t>(BlockState::Solid) ? 1 : 0;
    return count;
}

}  // namespace game
