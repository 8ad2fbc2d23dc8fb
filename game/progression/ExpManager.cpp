/*
 * Keeps the player's level and the XP inside it, loaded at the start and written back after each
 * award. A finished level's XP is computed from tiles, enemies and nuggets, then goes through
 * AddXP, the one place where an award raises the level; a later multiplier sends its extra XP the
 * same way. The cached threshold has to match the current level, so the two change together.
 */
#include "game/progression/ExpManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/progression/SaturatingMath.h"
#include "game/progression/SaveManager.h"

namespace game {

void ExpManager::Start() {
    SaveManager* save = _save.Get();
    if (!save) {
        engine::Log::Error("There is no SaveManager; the player level starts at 1 with no XP.");
        return;
    }
    _currentXPAmount = save->GetXPAmount();
    _currentLevel = save->GetXPLevel();
    if (_currentLevel < 1 || _currentLevel > MaxPlayerLevel || _currentXPAmount < 0) {
        // The save manager repairs such values when it wakes; this is for a store changed behind its back.
        engine::Log::Warningf("Saved player level {} with {} XP cannot be played; keeping them in range", _currentLevel,
                              _currentXPAmount);
        _currentLevel = std::clamp(_currentLevel, 1, MaxPlayerLevel);
        _currentXPAmount = std::max(_currentXPAmount, 0);
    }
    // Computed after the clamp, so the threshold belongs to the level actually kept.
    _nextLevelXPAmount = CalculateXPFromLevel(_currentLevel);
}

int ExpManager::CalculateXPFromLevel(int level) {
    // Float throughout, in this order: the table of thresholds (30, 50, 70 ... 8130 at 100) depends on it.
    const float curve = std::pow(static_cast<float>(level + 1), 1.5f) * 4.0f / 5.0f;
    return static_cast<int>(std::ceil(curve)) * 10;
}

int ExpManager::LevelFinishedXP(const ExperienceValues& values, int levelTiles, const std::vector<EnemyType>& eliminatedEnemies,
                                int nuggetsEarned) {
    int xp = SaturatingToInt(values.tileXP * static_cast<float>(levelTiles), "level XP");
    for (const EnemyType type : eliminatedEnemies) {
        switch (type) {
            case EnemyType::CoinBag: xp += values.coinBagXP; break;
            case EnemyType::Soldier: xp += values.soldierXP; break;
            case EnemyType::Royal: xp += values.royalXP; break;
            case EnemyType::Shield: xp += values.shieldXP; break;
            case EnemyType::Brute: xp += values.bruteXP; break;
        }
    }
    // The bonus is a share of tile and enemy XP together, with the fraction dropped: 50 XP, a
    // factor of 0.25 and 3 nuggets add 37, for a total of 87.
    xp += static_cast<int>(values.extraXPFactorPerNugget * static_cast<float>(xp) * static_cast<float>(nuggetsEarned));
    return xp;
}

int ExpManager::AddLevelFinishedXP(int levelTiles, const std::vector<EnemyType>& eliminatedEnemies, int nuggetsEarned) {
    const int xp = LevelFinishedXP(_values, levelTiles, eliminatedEnemies, nuggetsEarned);
    AddXP(xp);
    // Holds the whole award, even when AddXP cut part of it off at the top level; MultiplyLevelXP
    // builds on it.
    _currentLevelXPAmount = xp;
    Save();
    return xp;
}

void ExpManager::AddXP(int xpAmount) {
    // Taken before the amount is checked, so an award of nothing leaves the snapshot equal to the
    // current state.
    _pastLevel = _currentLevel;
    _pastXPAmount = _currentXPAmount;
    if (xpAmount > 0) {
        int remaining = _nextLevelXPAmount - _currentXPAmount;
        // From level 1 with 20 of 30 XP, an award of 65 spends 10 to reach level 2 and 50 to reach
        // level 3, leaving 5 there.
        while (xpAmount >= remaining && _currentLevel < MaxPlayerLevel) {
            _currentXPAmount = 0;
            ++_currentLevel;
            _nextLevelXPAmount = CalculateXPFromLevel(_currentLevel);
            xpAmount -= remaining;
            if (xpAmount == 0) break;
            remaining = _nextLevelXPAmount;
        }
        // At the top level experience fills up to just below the threshold and stops there.
        const int room = _nextLevelXPAmount - 1 - _currentXPAmount;
        if (_currentLevel >= MaxPlayerLevel && xpAmount > room) {
            engine::Log::Warningf("Player level {} is the highest; {} XP beyond it are not counted", MaxPlayerLevel,
                                  xpAmount - room);
            // Room is negative when the loaded XP already lies past the threshold; nothing is
            // added then.
            xpAmount = std::max(room, 0);
        }
        _currentXPAmount += xpAmount;
    }
    Save();
}

int ExpManager::MultiplyLevelXP(float factor) {
    // Only the part beyond the first grant is added: a factor of 3 on 80 XP grants 160 more and
    // returns 240. AddXP takes a new snapshot, so the past values then show the state just before
    // the bonus.
    const int extra = SaturatingToInt((factor - 1.0f) * static_cast<float>(_currentLevelXPAmount), "level XP bonus");
    AddXP(extra);
    _currentLevelXPAmount = SaturatingAdd(_currentLevelXPAmount, extra, "level XP");
    return _currentLevelXPAmount;
}

float ExpManager::GetLevelProgression(int xpAmount, int level) const {
    return static_cast<float>(xpAmount) / static_cast<float>(CalculateXPFromLevel(level));
}

float ExpManager::GetLevelProgression() const {
    return static_cast<float>(_currentXPAmount) / static_cast<float>(_nextLevelXPAmount);
}

int ExpManager::GetCorrectedCurrentXPAmount() const { return _currentXPAmount - CalculateXPFromLevel(_currentLevel); }

int ExpManager::GetCorrectedLevelXPAmount(int level) const {
    return CalculateXPFromLevel(level) - CalculateXPFromLevel(level - 1);
}

void ExpManager::Save() const {
    SaveManager* save = _save.Get();
    if (!save) {
        engine::Log::Error("There is no SaveManager; the player's XP is not saved.");
        return;
    }
    save->SaveXPAmount(_currentXPAmount);
    save->SaveXPLevel(_currentLevel);
}

}  // namespace game
