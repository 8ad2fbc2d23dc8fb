/*
 * Keeps an owned list and a new list indexed by skin ID, saves them when they change and redraws
 * the affected button from them. Awake sizes the new list and reads both saved texts; Start then
 * settles the current skin and the owned list before it builds the grid, since the buttons read
 * both lists. Opening the popup stores a skin and a cost, and the confirm and rewarded handlers
 * act on those stored values. A payment is raised as an event inside a save transaction, together
 * with the purchase or upgrade it pays for.
 */
#include "game/screens/ShopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/screens/DamagePicture.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/RockPicture.h"
#include "game/screens/ShopButton.h"

namespace game {
namespace {

const engine::Color kPriceWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kPriceRed{0.93f, 0.26f, 0.24f, 1.0f};

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes the price as a positive number and sends it negated: a price of 500 goes out as a change
// of -500.
void PayCoins(int amount) { EventManager::TriggerEvent(events::ChangedCoinAmount, EventArgs{}.Set(keys::CoinAmount, -amount)); }

GameAudioManager* Audio() { return GameAudioManager::Instance; }

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void ShopManager::Awake() {
    const SkinManager* skins = SkinManager::Instance();
    // Without a skin manager the count is 0, so the loops do nothing and the range checks turn
    // every ID away.
    _skinCount = skins ? skins->GetSkinCount() : 0;
    LoadNewItemStatus();
}

void ShopManager::Start() {
    SaveManager* save = SaveManager::Instance;
    // Must be read before LoadBoughtItemStatus, which uses it to decide an unreadable entry.
    _currentSkinID = save ? save->GetCurrentSkin() : 0;
    LoadBoughtItemStatus();
    // Only an owned skin can be the selected one; anything else is a damaged save.
    if (_currentSkinID < 0 || _currentSkinID >= _skinCount || !_boughtItemStatus[static_cast<size_t>(_currentSkinID)]) {
        engine::Log::Warningf("Saved skin {} is not an owned skin; using the default rock", _currentSkinID);
        _currentSkinID = 0;
        // Written back so that the next start finds a valid skin.
        if (save) save->SaveCurrentSkin(0);
    }
    ShopScreenSetup();
    // Goes to the skin manager directly, not through ChangeSkin, because the selection is already
    // saved and the grid already shows it.
    if (SkinManager* skins = SkinManager::Instance()) skins->ChangePlayerSkin(_currentSkinID);
    RefreshNewItemIndicators();
}

// Missing: every skin but the default one is new. Shorter than the catalogue: the new skins are new.
// Damaged: what can be read stays; an unreadable entry is new unless the skin is owned.
void ShopManager::LoadNewItemStatus() {
    SaveManager* save = SaveManager::Instance;
    // The outer optional is empty when nothing usable is stored; an inner one is empty when that
    // single entry could not be read.
    const auto stored = save ? save->RecoverSkinNewStatus() : std::nullopt;
    // Read once: a damaged text goes to its backup key on reading, so Start works from this copy.
    _savedBought = save ? save->RecoverSkinBoughtStatus() : std::nullopt;
    const auto& bought = _savedBought;
    // Starting from the full catalogue handles short lists: 3 stored entries for 5 skins leave IDs
    // 3 and 4 new, and the list is saved again with 5.
    _newItemStatus.assign(static_cast<size_t>(_skinCount), true);
    if (_skinCount > 0) _newItemStatus[0] = false;
    if (!stored) {
        SaveNewItemStatus();
        return;
    }
    // Only a shorter list counts as needing repair here. Entries beyond the catalogue are ignored
    // by the loop bound.
    bool repaired = stored->size() < _newItemStatus.size();
    for (size_t i = 0; i < stored->size() && i < _newItemStatus.size(); ++i) {
        if ((*stored)[i]) {
            _newItemStatus[i] = *(*stored)[i];
            continue;
        }
        repaired = true;
        // Works from the copy of the saved owned list, because _boughtItemStatus is not filled
        // until Start.
        const bool owned = i == 0 || (bought && i < bought->size() && (*bought)[i].value_or(false));
        _newItemStatus[i] = !owned;
    }
    if (repaired) SaveNewItemStatus();
}

// Missing: only the default rock is owned. Shorter: the new skins are not owned. Damaged: what can be
// read stays; an unreadable entry is owned when it is the skin in use (the player had it), else not.
void ShopManager::LoadBoughtItemStatus() {
    const auto stored = std::move(_savedBought);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    _savedBought.reset();
    _boughtItemStatus.assign(static_cast<size_t>(_skinCount), false);
    if (_skinCount > 0) _boughtItemStatus[0] = true;
    if (!stored) {
        SaveBoughtItemStatus();
        return;
    }
    bool repaired = stored->size() < _boughtItemStatus.size();
    for (size_t i = 0; i < stored->size() && i < _boughtItemStatus.size(); ++i) {
        if ((*stored)[i]) {
            _boughtItemStatus[i] = *(*stored)[i];
        } else {
            repaired = true;
            // With skin 2 in use, an unreadable entry 2 becomes owned and an unreadable entry 3
            // does not. This lets the skin in use pass the ownership check in Start.
            _boughtItemStatus[i] = static_cast<int>(i) == _currentSkinID;
        }
    }
    // The default rock is everybody's.
    if (_skinCount > 0 && !_boughtItemStatus[0]) {
        _boughtItemStatus[0] = true;
        repaired = true;
    }
    if (repaired) SaveBoughtItemStatus();
}

void ShopManager::SaveNewItemStatus() const {
    if (SaveManager* save = SaveManager::Instance) save->SaveNewSkinStatus(_newItemStatus);
}

void ShopManager::SaveBoughtItemStatus() const {
    if (SaveManager* save = SaveManager::Instance) save->SaveSkinBoughtStatus(_boughtItemStatus);
}

// --- Screen ----------------------------------------------------------------------------------------

void ShopManager::ShopScreenSetup() {
    const SkinManager* skins = SkinManager::Instance();
    // The grid is built once; a second pass would add another set of buttons to the holder. The
    // flag is set only after the skin manager is found, so a call made without one can be
    // repeated.
    if (!skins || _screenBuilt) return;
    _screenBuilt = true;
    engine::SceneObject* holder = _setup->buttonHolder.Get();
    for (int id = 0; id < _skinCount; ++id) {
        // Stored even when no button can be made, since TryBuySkin takes its price from this map.
        _idToPrice[id] = skins->GetSkinPrice(id);
        if (holder && _setup->buttonTemplate) {
            engine::SceneObject* object = GetScene().Instantiate(_setup->buttonTemplate, &holder->GetTransform());
            // A template whose root has no ShopButton leaves no map entry; ButtonOf then returns
            // null and the skin is skipped when buttons are updated.
            if (ShopButton* button = object ? object->GetComponent<ShopButton>() : nullptr) {
                button->AssignSkin(id);
                _idToButton[id] = button;
            }
        }
        SetUpButton(id);
    }
    // SetButton does not touch the selected frame, so selection is applied separately, and a later
    // SetUpButton can redraw a button without losing it.
    if (ShopButton* selected = ButtonOf(_currentSkinID)) selected->SelectButton();
}

void ShopManager::SetUpButton(int skinID) {
    const SkinManager* skins = SkinManager::Instance();
    ShopButton* button = ButtonOf(skinID);
    // An ID outside the catalogue has no button, so it returns here before the lists are indexed.
    if (!skins || !button) return;
    const size_t i = static_cast<size_t>(skinID);
    button->SetButton(_boughtItemStatus[i], IsUnlocked(skinID), IsUpgradable(skinID), _newItemStatus[i], _idToPrice[skinID],
                      skins->GetSkinDamage(skinID), skins->GetSkinUnlockLevel(skinID), skins->GetSkinSprite(skinID), skinID);
}

// --- Popup and purchase ----------------------------------------------------------------------------

void ShopManager::OpenBuyUpgradePopup(int itemID, bool isUpgrade) {
    const SkinManager* skins = SkinManager::Instance();
    if (!skins || itemID < 0 || itemID >= _skinCount) return;
    const int damage = skins->GetSkinDamage(itemID);
    // The skin's present damage picks the price: at damage 2 buying costs 500 and upgrading 1000.
    // At damage 3 an upgrade yields 0 and the popup is refused.
    const int cost = isUpgrade ? UpgradePriceOfClass(damage) : BuyPriceOfClass(damage);
    if (cost == 0) {
        engine::Log::Warningf("Skin {} of damage {} has no {} price", itemID, damage, isUpgrade ? "upgrade" : "buy");
        return;
    }
    const size_t i = static_cast<size_t>(itemID);
    // Opening the popup counts as having looked at the skin, for a purchase or an upgrade. It
    // comes after the price check, so a refused popup leaves the marker in place.
    if (_newItemStatus[i]) {
        if (ShopButton* button = ButtonOf(itemID)) button->RemoveNewStatus();
        _newItemStatus[i] = false;
        SaveNewItemStatus();
        RefreshNewItemIndicators();
    }
    // Kept for the confirm buttons, which carry no skin or price of their own.
    _currentUpgradeSkinID = itemID;
    _currentUpgradeCost = cost;
    SetShown(_setup->buyUpgradeWindow, true);
    if (engine::Image* rock = _setup->buyUpgradeRock.Get()) RockPicture::On(*rock).SetSprite(skins->GetSkinSprite(itemID));

    const int coins = SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0;
    // Stays this strict for an upgrade, while a purchase may fall short by the rewarded bonus.
    // With 460 coins, a cost of 500 and a bonus of 50, buying shows a white price and an enabled
    // button; an upgrade costing 500 shows red and disabled.
    bool affordable = coins >= cost;
    const char* picture = nullptr;
    if (isUpgrade) {
        // Only damage 1 and 2 get this far for an upgrade, because other classes have no upgrade
        // price.
        picture = damage == 1 ? LowMidUpgradeIndicator : MidHighUpgradeIndicator;
    } else {
        picture = damage == 1 ? LowDamageIndicator : damage == 2 ? MidDamageIndicator : HighDamageIndicator;
        // A small shortfall can still be paid with a rewarded video.
        affordable = affordable || cost - coins <= CalculateRewardedBuyBonus();
    }
    if (DamagePicture* damagePicture = _setup->buyUpgradeDamage.Get()) damagePicture->SetSprite(picture);
    if (engine::Text* price = _setup->buyUpgradeCoinPrice.Get()) {
        price->SetText(std::to_string(cost));
        price->SetColor(affordable ? kPriceWhite : kPriceRed);
    }
    engine::Button* confirm = (isUpgrade ? _setup->buyUpgradeUpgradeConfirmButton : _setup->buyUpgradeBuyConfirmButton).Get();
    if (confirm) confirm->SetInteractable(affordable);
    if (engine::Button* buy = _setup->buyUpgradeBuyConfirmButton.Get()) buy->GetSceneObject().SetActive(!isUpgrade);
    SetShown(_setup->upgradeElements, isUpgrade);
}

void ShopManager::ConfirmBuyButton() { TryBuySkin(_currentUpgradeSkinID); }

// There are three outcomes. At a price of 500 and a bonus of 50, 500 coins buy the skin, 460 coins
// lead to the rewarded offer, and 300 coins only play the failed click.
void ShopManager::TryBuySkin(int skinID) {
    if (skinID < 0 || skinID >= _skinCount) {
        engine::Log::Info("Tried to buy null skin");
        return;
    }
    // Without this return, another press on an owned skin would take its price again.
    if (_boughtItemStatus[static_cast<size_t>(skinID)]) return;
    const int coins = SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0;
    const int price = _idToPrice[skinID];
    if (coins >= price) {
        if (GameAudioManager* audio = Audio()) audio->PlayCashSound();
        SaveManager::Transaction purchase;  // the payment and the owned list land together
        // Both this event and BuySkin must run while the transaction object is alive; it ends at
        // the return below.
        PayCoins(price);
        BuySkin(skinID);
        return;
    }
    if (CalculateRewardedBuyBonus() < price - coins) {
        if (GameAudioManager* audio = Audio()) audio->PlayButtonFailedClick();
        engine::Log::Info("Not enough coins for rewarded ad.");
        return;
    }
    PlayClick();
    // The offer opens only when a video is ready; otherwise the press ends with the click sound.
    if (PavrelAdManager::Instance && PavrelAdManager::Instance->IsRewardedAvailable()) SetShown(_setup->rewardedAdWindow, true);
}

// Takes no payment itself: TryBuySkin and RewardedBuySuccess send it first, inside their own
// transaction.
void ShopManager::BuySkin(int skinID) {
    ChangeSkin(skinID);
    _boughtItemStatus[static_cast<size_t>(skinID)] = true;
    // Has to follow the change to the owned list, which it reads; earlier, the button would still
    // show a price.
    SetUpButton(skinID);
    if (ShopButton* button = ButtonOf(skinID)) button->ActivateParticles();
    SaveBoughtItemStatus();
    SetShown(_setup->buyUpgradeWindow, false);
}

void ShopManager::OnConfirmUpgradePress() {
    const int skinID = _currentUpgradeSkinID;
    // Ownership and player level are checked again at the press, not taken over from when the
    // popup opened.
    if (skinID < 0 || skinID >= _skinCount || !IsUpgradable(skinID)) return;
    const int coins = SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0;
    // An upgrade needs the full cost in coins; the rewarded video covers purchases only.
    if (coins < _currentUpgradeCost) {
        if (GameAudioManager* audio = Audio()) audio->PlayButtonFailedClick();
        return;
    }
    SetShown(_setup->buyUpgradeWindow, false);
    if (GameAudioManager* audio = Audio()) audio->PlayCashSound();
    SaveManager::Transaction purchase;  // the payment and the upgrade land together
    if (SkinManager* skins = SkinManager::Instance()) skins->UpgradeSkin(skinID);
    PayCoins(_currentUpgradeCost);
    // Comes after UpgradeSkin so that damage picture, label and upgrade button are redrawn from
    // the skin manager's current values.
    SetUpButton(skinID);
    if (ShopButton* button = ButtonOf(skinID)) button->ActivateParticles();
}

void ShopManager::OnCloseUpgradePress() {
    SetShown(_setup->buyUpgradeWindow, false);
    PlayClick();
}

void ShopManager::ChangeSkin(int skinID) {
    // Only the range is tested here, not ownership: the button checks that before calling, and
    // BuySkin marks the skin owned straight afterwards.
    if (skinID < 0 || skinID >= _skinCount) return;
    // The skin manager changes first, so the board callback below runs with the new skin already
    // set.
    if (SkinManager* skins = SkinManager::Instance()) skins->ChangePlayerSkin(skinID);
    // Over a level the rock on the board turns into the new one, so its look matches its damage.
    if (_setup->changePlayerRock) _setup->changePlayerRock();
    // _currentSkinID must still hold the old skin here. Deselecting before selecting also matters
    // when both are the same skin: in the other order its button would end up unselected.
    if (ShopButton* previous = ButtonOf(_currentSkinID)) previous->DeselectButton();
    if (ShopButton* next = ButtonOf(skinID)) next->SelectButton();
    _currentSkinID = skinID;
    if (SaveManager* save = SaveManager::Instance) save->SaveCurrentSkin(skinID);
}

bool ShopManager::GrantSkin(int skinID) {
    if (skinID < 0 || skinID >= _skinCount || _boughtItemStatus[static_cast<size_t>(skinID)]) return false;
    // Set before saving and redrawing, since both read the list. ChangeSkin is not called, so the
    // selection stays where it was.
    _boughtItemStatus[static_cast<size_t>(skinID)] = true;
    SaveBoughtItemStatus();
    SetUpButton(skinID);
    if (ShopButton* button = ButtonOf(skinID)) button->ActivateParticles();
    return true;
}

// --- Rewarded purchase -----------------------------------------------------------------------------

void ShopManager::OnRewardedBuyPress() {
    PavrelAdManager* ads = PavrelAdManager::Instance;
    if (!ads) return;
    // The ad's result arrives through callbacks, so they hold a Ref and test it, and do nothing if
    // the shop no longer exists by then.
    const engine::Ref<ShopManager> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (self) self->RewardedBuySuccess();
        },
        [self] {
            if (self) self->RewardedBuyFail();
        });
}

void ShopManager::RewardedBuySuccess() {
    SetShown(_setup->rewardedAdWindow, false);
    if (_currentUpgradeSkinID < 0 || _currentUpgradeSkinID >= _skinCount) {
        engine::Log::Info("Tried to buy null skin");
        return;
    }
    // The skin costs every coin the player has.
    const int coins = SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0;
    SaveManager::Transaction purchase;
    // With 460 coins this sends -460 and leaves 0, whatever the skin's price. The size of the
    // shortfall was tested in TryBuySkin before the offer was shown.
    PayCoins(coins);
    BuySkin(_currentUpgradeSkinID);
}

void ShopManager::RewardedBuyFail() {
    SetShown(_setup->rewardedFailWindow, true);
    // Closes the offer only; the buy popup stays open with its stored skin, so the player can try
    // again.
    OnCloseRewardedWindow();
}

void ShopManager::OnCloseRewardedWindow() {
    PlayClick();
    SetShown(_setup->rewardedAdWindow, false);
}

void ShopManager::OnCloseRewardedFailWindow() {
    PlayClick();
    SetShown(_setup->rewardedFailWindow, false);
}

int ShopManager::CalculateRewardedBuyBonus() const {
    // Counts levels passed, not the player's experience level. With the default amounts 29 gives
    // 50, 30 and 69 give 150, and 70 gives 300. Without a save manager the lowest amount applies.
    const int maxLevelPast = SaveManager::Instance ? SaveManager::Instance->GetMaxLevelPast() : 0;
    if (maxLevelPast < 30) return _setup->rewardedCoinAmounts[0];
    if (maxLevelPast < 70) return _setup->rewardedCoinAmounts[1];
    return _setup->rewardedCoinAmounts[2];
}

// --- Upgrades and unlocks --------------------------------------------------------------------------

void ShopManager::UpdateCustomizeUnlocks() {
    const int level = PlayerLevel();
    for (int id = 0; id < _skinCount; ++id) {
        ShopButton* button = ButtonOf(id);
        if (!button) continue;
        // Runs before the upgrade update, because UnlockRock redraws the label from the upgrade
        // button's old state and the call below then corrects it.
        if (IsUnlocked(id)) button->UnlockRock();
        if (_boughtItemStatus[static_cast<size_t>(id)]) {
            const int damage = SkinManager::Instance() ? SkinManager::Instance()->GetSkinDamage(id) : 1;
            // With the default setup an owned damage-1 skin becomes upgradable at level 8, and a
            // damage-2 skin at level 16.
            button->UpdateUpgradableStatus(level >= GetSkinUpgradeXPLevel(damage));
        }
    }
    // A skin that has just come within reach may still be marked new, which can turn the
    // indicators on.
    RefreshNewItemIndicators();
}

int ShopManager::GetSkinUpgradeXPLevel(int rockDamage) const {
    switch (rockDamage) {
        case 1: return _setup->tier2UpgradeUnlockLevel;
        case 2: return _setup->tier3UpgradeUnlockLevel;
        // The bound is far above the other two, so the usual level comparison fails for these
        // classes without a special case.
        default: return NoUpgradeLevel;
    }
}

int ShopManager::BuyPriceOfClass(int damage) {
    switch (damage) {
        case 1: return 100;
        case 2: return 500;
        case 3: return 1000;
        // Zero means there is no price, and OpenBuyUpgradePopup refuses to open on it.
        default: return 0;
    }
}

int ShopManager::UpgradePriceOfClass(int damage) {
    switch (damage) {
        case 1: return 500;
        case 2: return 1000;
        default: return 0;
    }
}

// --- Queries ---------------------------------------------------------------------------------------

bool ShopManager::HasNewItems() const {
    for (int id = 0; id < _skinCount; ++id) {
        // New skins that are still locked do not count, so the indicators never point to something
        // the player cannot open.
        if (IsUnlocked(id) && _newItemStatus[static_cast<size_t>(id)]) return true;
    }
    return false;
}

bool ShopManager::IsBought(int skinID) const {
    // The list size is tested as well because _skinCount is set in Awake while the owned list
    // stays empty until Start.
    return skinID >= 0 && skinID < _skinCount && skinID < static_cast<int>(_boughtItemStatus.size()) &&
           _boughtItemStatus[static_cast<size_t>(skinID)];
}

bool ShopManager::IsNew(int skinID) const {
    // Unlike HasNewItems, this is also true for a new skin that is still locked.
    return skinID >= 0 && skinID < static_cast<int>(_newItemStatus.size()) && _newItemStatus[static_cast<size_t>(skinID)];
}

bool ShopManager::IsUpgradable(int skinID) const {
    const SkinManager* skins = SkinManager::Instance();
    return skins && IsBought(skinID) && PlayerLevel() >= GetSkinUpgradeXPLevel(skins->GetSkinDamage(skinID));
}

ShopButton* ShopManager::ButtonOf(int skinID) const {
    // Uses find because indexing the map would add an empty entry for an unknown ID.
    const auto it = _idToButton.find(skinID);
    return it == _idToButton.end() ? nullptr : it->second.Get();
}

// Without an experience manager the player counts as level 1, so only skins with an unlock level
// of 1 or less are open.
int ShopManager::PlayerLevel() const { return ExpManager::Instance() ? ExpManager::Instance()->CurrentXPLevel() : 1; }

bool ShopManager::IsUnlocked(int skinID) const {
    const SkinManager* skins = SkinManager::Instance();
    // Worked out from the player level on each call, so it can turn true before the button shows
    // it; UpdateCustomizeUnlocks brings the buttons into line.
    return skins && skinID >= 0 && skinID < _skinCount && PlayerLevel() >= skins->GetSkinUnlockLevel(skinID);
}

void ShopManager::RefreshNewItemIndicators() const {
    // The menu and the level HUD are each updated only if present. The menu is handed the answer,
    // while the HUD is just told to update.
    if (MainMenuHUDManager* menu = MainMenuHUDManager::Instance) menu->SetCustomizeHasNewItems(HasNewItems());
    if (GameHUDManager* hud = GameHUDManager::Instance) hud->UpdateCustomizeNewIndicator();
}

void ShopManager::PlayClick() {
    if (GameAudioManager* audio = Audio()) audio->PlayButtonClick();
}

}  // namespace game
