#pragma once
// The player level and the experience gathered inside it. A finished level grants XP; XP reaching the
// level's threshold raises the level, the surplus carried over, across several levels if need be. Each
// award first takes a snapshot (PastXPLevel, PastXPAmount) for the XP bar to animate from, and saves
// "XPAmount" and "XPLevel".

#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "game/core/Constants.h"
#include "game/progression/ExperienceValues.h"

namespace game {

class SaveManager;

class ExpManager : public engine::SingleInstance<ExpManager> {
public:
    // Without a save manager (tools, some tests) the level starts at 1 and nothing is saved, logged.
    explicit ExpManager(const ExperienceValues& values, engine::Optional<SaveManager> save = {})
        : _values(values), _save(std::move(save)) {}

    // XP player level `level` needs to reach level + 1: ceil(4 (level + 1)^1.5 / 5) x 10, in float.
    static int CalculateXPFromLevel(int level);
    // The player level experience stops at: far past any real playing, and low enough that the
    // thresholds of the curve stay well inside 32 bits.
    static constexpr int MaxPlayerLevel = 10000;

    // A finished level's XP (tiles, enemies, nugget bonus) with these values, granting nothing.
    static int LevelFinishedXP(const ExperienceValues& values, int levelTiles, const std::vector<EnemyType>& eliminatedEnemies,
                               int nuggetsEarned);
    // Grants a finished level's XP (tiles, enemies, nugget bonus) and returns it.
    int AddLevelFinishedXP(int levelTiles, const std::vector<EnemyType>& eliminatedEnemies, int nuggetsEarned);
    // Adds XP, levelling up as often as it reaches the threshold, and saves.
    void AddXP(int xpAmount);
    // Grants (factor - 1) x the last level's XP again; returns the last level's new total.
    int MultiplyLevelXP(float factor);

    // The XP bar's fill for a state, and now.
    float GetLevelProgression(int xpAmount, int level) const;
    float GetLevelProgression() const;
    int GetCorrectedCurrentXPAmount() const;
    int GetCorrectedLevelXPAmount(int level) const;

    int PastXPLevel() const { return _pastLevel; }
    int CurrentXPLevel() const { return _currentLevel; }
    int PastXPAmount() const { return _pastXPAmount; }
    int CurrentXPAmount() const { return _currentXPAmount; }
    int CurrentLevelXPAmount() const { return _currentLevelXPAmount; }
    int NextLevelXPAmount() const { return _nextLevelXPAmount; }

protected:
    void Start() override;

private:
    void Save() const;

    ExperienceValues _values;
    engine::Optional<SaveManager> _save;
    int _pastLevel = 0;
    int _currentLevel = 1;
    int _pastXPAmount = 0;
    int _currentXPAmount = 0;
    int _nextLevelXPAmount = CalculateXPFromLevel(1);
    int _currentLevelXPAmount = 0;
};

}  // namespace game
