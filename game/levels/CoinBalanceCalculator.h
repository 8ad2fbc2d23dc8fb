#pragma once
// The designer's coin balance report: for every level file, the coins and experience a player earns by
// clearing it with every enemy flattened and three stars, averaged over many draws of the enemies'
// kinds, with running totals, written to "Assets/Resources/BalanceTest.txt" under the working folder.
// The draws and the award are the game's own: EnemyManager's pools and ExpManager's formula. Nothing
// is granted or saved but the report file.

#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "game/levels/Level.h"
#include "game/progression/ExperienceValues.h"

namespace game {

class EnemyManager;
class LevelLoader;

// One row of the report.
struct CoinBalanceRow {
    int level = 0;
    int coins = 0, accumulatedCoins = 0;
    int xp = 0, accumulatedXP = 0;
};

class CoinBalanceCalculator : public engine::Component {
public:
    static constexpr const char* OutputPath = "Assets/Resources/BalanceTest.txt";
    static constexpr int Repetitions = 50;
    static constexpr int LastLevel = 467;  // the report covers level files 1 to this one
    static constexpr int Stars = 3;

    // `experience` is the award formula's configuration, the values the game scene gives ExpManager.
    // Without a loader or a roster no table is made (logged).
    CoinBalanceCalculator(const ExperienceValues& experience, engine::Optional<LevelLoader> loader,
                          engine::Optional<const EnemyManager> roster)
        : _experience(experience), _loader(std::move(loader)), _roster(std::move(roster)) {}

    // The report of CalculateCoinYields(50), written to the file; logs "Wrote to file ..." once written.
    void CalculateCoinBalance();
    // Appends the header and one row per existing level file to the text, from the scene's LevelLoader
    // and EnemyManager; a second call repeats the header and rows after the first ones.
    void CalculateCoinYields(int repetitions);
    // Replaces OutputPath with the text and one line break, making its folder; false (logged) on failure.
    bool WriteToFile() const;

    // Cells in state EmptyEnemy.
    static int EnemiesInLevel(const Level& level);
    // Cells that are not walls.
    static int CrossableTilesInLevel(const Level& level);

    const std::string& Output() const { return _output; }
    // The rows of the last CalculateCoinYields.
    const std::vector<CoinBalanceRow>& Rows() const { return _rows; }

private:
    ExperienceValues _experience;
    engine::Optional<LevelLoader> _loader;
    engine::Optional<const EnemyManager> _roster;
    std::string _output;
    std::vector<CoinBalanceRow> _rows;
};

}  // namespace game
