#pragma once
// The game's one gateway to the saved player data in the shared key-value store. It keeps nothing but
// the vibration and accessibility settings: every other read goes to the store, every save is
// committed at once.
// A saved value that cannot be read (broken JSON, a value of the wrong kind or form) is moved to a backup
// key "<key>.backup-<n>" with a warning before anything can write over it, and then counts as missing.
// A readable value the game could never have saved (a level past the results, experience beyond the
// curve) is backed up the same way when the manager wakes, and replaced by the nearest sound value.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/LevelParRecord.h"
#include "game/progression/LevelStatus.h"

namespace game {

class SaveManager : public engine::SingleInstance<SaveManager> {
public:
    using LevelStatus = game::LevelStatus;

    // The highest level number a save may hold: beyond the level files the game draws random levels,
    // so this bounds the results list rather than the content.
    static constexpr int MaxLevelNumber = 100000;

    // One logical change of the saved data (a level won, a purchase, a prize): every save made while
    // it lives lands in one commit when it ends, or none does; it also refreshes the last good copy
    // of the store. Nests: an inner one simply joins the outer change.
    //     { SaveManager::Transaction change; save->SaveCoinAmount(c); save->SaveSkinBoughtStatus(owned); }
    class Transaction {
    public:
        // `progress` false for a change that is no step of progress (a coin picked up in play): it
        // still lands whole, but does not refresh the last good copy.
        explicit Transaction(bool progress = true) : transaction_(Store(), progress) {}
        // Undoes every save made in this change when it ends.
        void Cancel() { transaction_.Cancel(); }

    private:
        engine::KeyValueStore::Transaction transaction_;
    };

    // The vibration setting as last loaded or saved; haptics play only while it is true.
    bool _vibrationStatus = false;
    std::optional<bool> _reducedMotion;  // loaded on first use
    std::optional<bool> _patternedPaint;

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
    // Accessibility, both off until the player turns them on. Reduced motion: no camera shakes, a
    // gentler level end, no flashing or flickering light. Patterned paint: painted tiles also carry
    // stripes, so they differ from unpainted ones by more than colour. Read often, so kept in memory
    // once loaded.
    bool ReducedMotion();
    void SaveReducedMotion(bool on);
    bool PatternedPaint();
    void SavePatternedPaint(bool on);
    // The language chosen in the settings ("de", "pt_BR"), empty when the player never chose one and
    // the system's is used.
    // Music apart from the other sounds: on unless the player switched it off.
    bool MusicOn();
    void SaveMusicOn(bool on);
    // The window's mode when the player last chose it (the settings' switch or F11): off until then.
    // Read before the window opens, so the game opens the way it was left.
    static bool FullScreenIn(engine::KeyValueStore& store);
    void SaveFullScreen(bool on);
    std::string GetLanguage();
    void SaveLanguage(std::string_view code);
    static std::string LanguageIn(engine::KeyValueStore& store);
    // The live manager's settings, or off when there is none (tests, tools).
    static bool ReducedMotionOn() { return Instance && Instance->ReducedMotion(); }
    static bool PatternedPaintOn() { return Instance && Instance->PatternedPaint(); }

    // --- Level results (level 1 or more) ---
    // The stored best result; LevelNumber -1 when the level has none.
    LevelStatus GetLevelStatus(int level);
    // Stores a completed level's result; a stored result is replaced only by one with more nuggets.
    void SetLevelStatus(int level, int nuggets, int enemies, int enemiesKilled, int coins, int moves);
    // The level's par as last won against ("LevelPars"); nothing when it was never won with a par known.
    std::optional<LevelPar> GetLevelPar(int level);
    // A win of a level whose file gives its fewest swipes.
    void SetLevelPar(int level, int par, int moves);

    // --- Progress ---
    void SaveCurrentLevel(int level);
    int GetCurrentLevel();  // 1 when none is saved
    void SaveMaxLevelPast(int level);
    int GetMaxLevelPast();  // highest completed level, 0 when none
    void SaveCoinAmount(int coin);
    // Coins of the balance picked up in the level in play ("CoinsAwaitingWin"); 0 removes the key. A
    // start that finds some takes them off the balance: their level was cut short and is played again.
    void SaveCoinsAwaitingWin(int coins);
    int GetCoinAmount();
    void SaveLevelSeed(int seed);
    int GetLevelSeed();  // 0: no seed saved, draw a fresh one
    void SaveXPAmount(int xpAmount);
    int GetXPAmount();  // experience inside the current player level; 0 is saved when none
    void SaveXPLevel(int xpLevel);
    int GetXPLevel();  // 1 is saved when none
    // The saved player level as it stands, read without writing (1 when none): for readers outside the
    // game scene, such as the stand-in ads.
    static int SavedXPLevel(const engine::KeyValueStore& store);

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
    // The saved per-skin lists entry by entry, for repairing rather than replacing them: an entry that
    // cannot be read is empty. A damaged text is kept under a backup key first, with a warning.
    // Nothing when no list was saved.
    std::optional<std::vector<std::optional<bool>>> RecoverSkinBoughtStatus();
    std::optional<std::vector<std::optional<bool>>> RecoverSkinNewStatus();
    std::optional<std::vector<std::optional<int>>> RecoverSkinUpgrades();

    // --- Daily reward roulette ---
    // The local calendar day (days since 1970-01-01) of the last roulette prize; nothing before the first.
    std::optional<int> GetDailyRewardDay();
    void SaveDailyRewardDay(int day);
    // The prize the spin under way lands on, so a spin cut short lands on it again; -1 for none.
    int GetPendingDailyPrize();
    void SavePendingDailyPrize(int prize);

    // --- Saving several values as one change ---
    // Runs `change`, whose saves belong together (a prize and the day it was won), as one Transaction:
    // they land in one commit or not at all.
    void SaveAsOneChange(const std::function<void()>& change);

    // A fresh player's store that reads and plays as the player set it: every setting of `from`
    // (sound, music, vibration, language, the ad answer, accessibility) and the tutorial marked as
    // played, none of the progress. For trying a level out without spending or advancing anything.
    static void CopySettings(const engine::KeyValueStore& from, engine::KeyValueStore& to);

    // --- Erasing ---
    void DeletePlayerProfile();  // every key of the store
    void DeletePlayerLevel();
    void DeletePlayerCoins();

    // --- Repairs ---
    // Keeps the value under `key` as a backup key, then lets `writeSound` save the sound value in its
    // place, in one change; the player is told that a damaged value was repaired.
    void Repair(std::string_view key, std::string_view reason, const std::function<void()>& writeSound);
    // Checks every saved value against its kind, its form and what the game can reach, and repairs
    // what is wrong, preferring the value the last good copy of the store holds. Runs when the manager
    // wakes; the skin values are checked by the skin manager, which knows the catalogue.
    void CheckSavedValues();
    // Takes back from the last good copy the progress the store holds less of (results, level reached,
    // player level, rocks owned and upgraded, the tutorial and the day's spin): damage that reads as
    // missing must not cost it. Part of CheckSavedValues.
    void CatchUpWithLastGoodCopy();
    // A key's value in the last good copy of the store, when it holds a sound one of that kind.
    std::optional<int> LastGoodInt(std::string_view key);
    std::optional<std::string> LastGoodText(std::string_view key);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::KeyValueStore& Store();
    // Read the first time a repair asks for it.
    const engine::KeyValueStore* LastGoodCopy();

    std::unique_ptr<engine::KeyValueStore> lastGoodCopy_;
    bool lastGoodCopyRead_ = false;
};

}  // namespace game
