#pragma once
// The game's one gateway to the saved player data in the shared key-value store. It keeps nothing but
// the vibration setting: every read goes to the store, every save is committed at once.
// A saved value that cannot be read (broken JSON, a value of the wrong kind) is moved to a backup key
// "<key>.backup-<n>" with a warning before anything can write over it, and then counts as missing.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/progression/LevelStatus.h"

namespace engine {
class KeyValueStore;
}

namespace game {

class SaveManager : public engine::Component {
public:
    using LevelStatus = game::LevelStatus;

    // The live manager that came first; a later copy stays inert.
    static inline SaveManager* Instance = nullptr;

    // The vibration setting as last loaded or saved; haptics play only while it is true.
    bool _vibrationStatus = false;

    // --- Tutorial and ad consent ---
    bool HasPlayedTutorial();
    void SetPlayedTutorial(bool tutorialPlayedStatus);
    void SetPersonalizedAds(bool personalizedAds);
    // Whether the player has answered the personalised-ads question at all.
    bool ChosePersonalizedAds();
    // The answer; false when there is none.
    bool HasPersonalizedAds();

    // --- Settings ---
    // Master volume 0..1; 1 is saved the first time it is asked for.
    float GetVolume();
    void SaveVolume(float volumeAmount);
    // Loads the vibration setting into _vibrationStatus; saves "on" when there is none yet.
    void LoadVibrationStatus();
    bool GetVibrationStatus() const { return _vibrationStatus; }
    void SaveVibrationStatus(bool vibrationIsEnabled);

    // --- Level results (level 1 or more) ---
    // The stored best result; LevelNumber -1 when the level has none.
    LevelStatus GetLevelStatus(int level);
    // Stores a completed level's result; a stored result is replaced only by one with more nuggets.
    void SetLevelStatus(int level, int nuggets, int enemies, int enemiesKilled, int coins, int moves);

    // --- Progress ---
    void SaveCurrentLevel(int level);
    int GetCurrentLevel();  // 1 when none is saved
    void SaveMaxLevelPast(int level);
    int GetMaxLevelPast();  // highest completed level, 0 when none
    void SaveCoinAmount(int coin);
    int GetCoinAmount();
    void SaveLevelSeed(int seed);
    int GetLevelSeed();  // 0: no seed saved, draw a fresh one
    void SaveXPAmount(int xpAmount);
    int GetXPAmount();  // experience inside the current player level; 0 is saved when none
    void SaveXPLevel(int xpLevel);
    int GetXPLevel();  // 1 is saved when none

    // --- Skins (arrays indexed by skin id; the getters give nothing when none is saved) ---
    void SaveCurrentSkin(int skinID);
    int GetCurrentSkin();  // 0 is saved when none
    void SaveSkinBoughtStatus(const std::vector<bool>& boughtStatusList);
    std::optional<std::vector<bool>> GetSkinBoughtStatus();
    bool HasSkinBoughtStatus();
    void SaveSkinUpgradeStatus(const std::vector<int>& upgradeList);
    std::optional<std::vector<int>> GetSkinUpgrades();
    bool HasSkinUpgrades();
    void SaveNewSkinStatus(const std::vector<bool>& newStatusList);
    std::optional<std::vector<bool>> GetSkinNewStatus();
    bool HasSkinNewStatus();

    // --- Daily reward roulette ---
    // The local calendar day (days since 1970-01-01) of the last roulette prize; nothing before the first.
    std::optional<int> GetDailyRewardDay();
    void SaveDailyRewardDay(int day);
    // The prize the spin under way lands on, so a spin cut short lands on it again; -1 for none.
    int GetPendingDailyPrize();
    void SavePendingDailyPrize(int prize);

    // --- Saving several values as one change ---
    // Runs `change`, whose saves belong together (a prize and the day it was won). Every save inside
    // goes through this manager, so the whole change can be made one commit of the store.
    void SaveAsOneChange(const std::function<void()>& change);

    // --- Erasing ---
    void DeletePlayerProfile();  // every key of the store
    void DeletePlayerLevel();
    void DeletePlayerCoins();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::KeyValueStore& Store();
};

}  // namespace game
