#pragma once
// The rock-skin shop behind the customize screen: one ShopButton per skin of the catalogue, buying
// with coins (or, a little short, for every coin left after a rewarded video), selecting an owned
// skin, upgrading its damage once the player level allows, and the new-item markers of skins not yet
// looked at. Prices are the catalogue's (the popup shows what the purchase charges); coins are paid
// through the wallet and rocks become the player's through the rock collection, which saves them. The
// new-item markers are saved here, as "NewSkinStatus".
//
// Sections: lifecycle | screen | popup and purchase | rewarded purchase | upgrades and unlocks | queries.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DamagePicture;
class ExpManager;
class GameAudioManager;
class GameHUDManager;
class MainMenuHUDManager;
class PavrelAdManager;
class RockCollection;
class SaveManager;
class ShopButton;
class SkinManager;
class Wallet;

class ShopManager : public engine::SingleInstance<ShopManager> {
public:
    // Picture names of the damage classes and upgrades (DamagePicture draws them).
    static constexpr const char* LowDamageIndicator = "damage_low";
    static constexpr const char* MidDamageIndicator = "damage_mid";
    static constexpr const char* HighDamageIndicator = "damage_high";
    static constexpr const char* LowMidUpgradeIndicator = "upgrade_low_mid";
    static constexpr const char* MidHighUpgradeIndicator = "upgrade_mid_high";
    // The level bound of a class that cannot be upgraded.
    static constexpr int NoUpgradeLevel = 100000;

    // Scene configuration; the code reads it and never writes it.
    struct Setup {
        engine::Ref<Wallet> wallet;                     // required: pays every price
        engine::Ref<RockCollection> rocks;              // required: owns what is bought
        engine::Required<SkinManager> skins;            // the catalogue and the rock in use
        engine::Required<SaveManager> save;             // the selected skin and the new-item markers
        engine::Required<GameAudioManager> audio;
        engine::Optional<PavrelAdManager> ads;          // no video purchase without one
        engine::Optional<ExpManager> experience;        // the player level; level 1 without one
        engine::Optional<MainMenuHUDManager> menu;      // shows the new-item markers ...
        engine::Optional<GameHUDManager> hud;           // ... on the menu's and the level's customize buttons
        engine::Template buttonTemplate;                // one skin button; its root carries a ShopButton
        engine::Ref<engine::SceneObject> buttonHolder;  // the grid that receives the buttons
        engine::Ref<engine::SceneObject> buyUpgradeWindow;
        engine::Ref<engine::Text> buyUpgradeTitle;   // the rock's name
        engine::Ref<engine::Text> buyUpgradeEffect;  // what its damage flattens, after the purchase or upgrade
        engine::Ref<engine::Image> buyUpgradeRock;  // carries a RockPicture
        engine::Ref<DamagePicture> buyUpgradeDamage;
        engine::Ref<engine::Button> buyUpgradeUpgradeConfirmButton;
        engine::Ref<engine::Button> buyUpgradeBuyConfirmButton;
        engine::Ref<engine::Text> buyUpgradeCoinPrice;
        engine::Ref<engine::SceneObject> upgradeElements;  // shown for an upgrade, hidden for a purchase
        // Says why Buy is off while a purchase within the bonus waits for a video to be ready.
        engine::Ref<engine::Text> buyUpgradeVideoStatus;
        engine::Ref<engine::SceneObject> rewardedAdWindow;
        engine::Ref<engine::SceneObject> rewardedFailWindow;
        std::array<int, 3> rewardedCoinAmounts{50, 150, 300};  // by highest level passed: < 30, < 70, more
        int tier2UpgradeUnlockLevel = 8;                       // player level from which a damage-1 skin can be upgraded
        int tier3UpgradeUnlockLevel = 16;                      // ... a damage-2 skin
        // By the rock's damage now: 1 -> 2, 2 -> 3. The builder hands the shop's price table; left
        // empty, no upgrade is sold (there is no second copy of the prices to drift from it).
        std::array<int, 2> upgradePrices{};
        // What a rock of some damage flattens, in English (the popup translates it).
        std::function<std::string(int damage)> rockEffect;
        // Swaps the rock at rest on the board for the skin just chosen (the builder hands the level's).
        std::function<void()> changePlayerRock;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- Screen ---
    void ShopScreenSetup();
    // Shows the skin's state on its button (after every change of the skin).
    void SetUpButton(int skinID);

    // --- Popup and purchase ---
    void OpenBuyUpgradePopup(int itemID, bool isUpgrade);
    void ConfirmBuyButton();
    void TryBuySkin(int skinID);
    void BuySkin(int skinID);
    void OnConfirmUpgradePress();
    void OnCloseUpgradePress();
    void ChangeSkin(int skinID);

    // --- Rewarded purchase ---
    void OnRewardedBuyPress();
    void RewardedBuySuccess();
    void RewardedBuyFail();
    void OnCloseRewardedWindow();
    void OnCloseRewardedFailWindow();
    // The coins a player may be short of a price and still get the skin for a rewarded video.
    int CalculateRewardedBuyBonus() const;

    // --- Upgrades and unlocks ---
    // After a player level-up: newly reached skins unlock, owned skins follow the upgrade levels.
    void UpdateCustomizeUnlocks();
    // The player level an upgrade from `rockDamage` needs; NoUpgradeLevel for damage 3 and any other value.
    int GetSkinUpgradeXPLevel(int rockDamage) const;
    // Upgrade prices by effective damage class: 500 / 1000; 0 for none. (A rock's own price is the
    // catalogue's.)
    // What upgrading a rock of this damage costs; 0 where no upgrade is sold (the top class).
    int UpgradePriceOf(int damage) const;

    // --- Queries ---
    // Some skin unlocked for the current player level still carries its new-item marker.
    bool HasNewItems() const;
    int CurrentSkinID() const { return _currentSkinID; }
    int CurrentUpgradeSkinID() const { return _currentUpgradeSkinID; }
    int CurrentUpgradeCost() const { return _currentUpgradeCost; }
    bool IsBought(int skinID) const;
    bool IsNew(int skinID) const;
    // Whether the owned skin may be upgraded at the current player level.
    bool IsUpgradable(int skinID) const;
    int SkinCount() const { return _skinCount; }
    ShopButton* ButtonOf(int skinID) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadNewItemStatus();
    void SaveNewItemStatus() const;
    // Buy within the bonus needs a video: the button is on, and the note hidden, only while one is ready.
    void ShowVideoReadiness();
    engine::Routine RecheckVideo();
    bool VideoReady() const;
    void RefreshNewItemIndicators() const;
    int PlayerLevel() const;
    bool IsUnlocked(int skinID) const;
    void PlayClick() const;

    engine::Configured<Setup> _setup;
    std::map<int, engine::Ref<ShopButton>> _idToButton;
    std::vector<bool> _newItemStatus;
    int _currentSkinID = 0;
    int _skinCount = 0;
    int _currentUpgradeCost = 0;
    int _currentUpgradeSkinID = -1;
    bool _screenBuilt = false;
    bool _buyNeedsVideo = false;  // the open purchase popup is short of the price, within the bonus
    engine::RoutineHandle _videoRecheck;
};

}  // namespace game
