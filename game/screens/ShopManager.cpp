/*
 * Runs the customize screen: builds a button for each skin, works out which are owned, unlocked,
 * new or upgradable, and sells skins and upgrades. Awake reads the catalogue size and the new-item
 * markers, which Start needs when it builds the buttons and selects the saved skin. Opening the
 * popup stores the skin and cost that the confirm handlers use later. A purchase takes the coins,
 * puts the skin in use and grants it, and the grant callback set in Start redraws the button. Skin
 * ids run from 0 to _skinCount - 1 and index both the markers and the buttons.
 */
#include "game/screens/ShopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/i18n/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/RockCollection.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"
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

// As often as the Shop's free-coins card looks again.
constexpr float kVideoRecheckInterval = 3.0f;

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void ShopManager::Awake() {
    // The count is read once and must be set before LoadNewItemStatus, which sizes the markers by
    // it. Without a SkinManager it is 0, so the range checks on skin ids turn every id away.
    const SkinManager* skins = _setup->skins.Get();
    _skinCount = skins ? skins->GetSkinCount() : 0;
    LoadNewItemStatus();
}

void ShopManager::Start() {
    SaveManager* save = _setup->save.Get();
    _currentSkinID = save ? save->GetCurrentSkin() : 0;
    // Only an owned skin can be the selected one; anything else is a damaged save.
    if (_currentSkinID < 0 || _currentSkinID >= _skinCount || !IsBought(_currentSkinID)) {
        engine::Log::Warningf("Saved skin {} is not an owned skin; using the default rock", _currentSkinID);
        _currentSkinID = 0;
        if (save) save->SaveCurrentSkin(0);
    }
    // Comes after the check above because the setup selects the button of _currentSkinID, which by
    // now is either an owned skin or 0.
    ShopScreenSetup();
    if (SkinManager* skins = _setup->skins.Get()) skins->ChangePlayerSkin(_currentSkinID);
    RefreshNewItemIndicators();
    // A rock won on the roulette shows as owned at once.
    _setup->rocks->WhenGranted([self = engine::Ref<ShopManager>(this)](int skinID) {
        // The callback holds a Ref instead of a bare pointer, so a grant that arrives after the
        // shop is gone does nothing.
        if (!self) return;
        self->SetUpButton(skinID);
        if (ShopButton* button = self->ButtonOf(skinID)) button->ActivateParticles();
    });
}

// Missing: every skin but the default one is new. Shorter than the catalogue: the new skins are new.
// Damaged: what can be read stays; an unreadable entry is new unless the skin is owned.
void ShopManager::LoadNewItemStatus() {
    SaveManager* save = _setup->save.Get();
    const auto stored = save ? save->RecoverSkinNewStatus() : std::nullopt;
    // Starting with every skin marked new means entries past the end of a short stored list need
    // no handling of their own. With five skins and a stored list of true, unreadable, false, skin
    // 1 becomes new only if unowned, skin 2 is not new, and skins 3 and 4 stay new.
    _newItemStatus.assign(static_cast<size_t>(_skinCount), true);
    if (_skinCount > 0) _newItemStatus[0] = false;
    if (!stored) {
        SaveNewItemStatus();
        return;
    }
    // A list shorter than the catalogue is written back at its full length. Entries beyond the
    // catalogue are ignored and do not cause a save by themselves.
    bool repaired = stored->size() < _newItemStatus.size();
    for (size_t i = 0; i < stored->size() && i < _newItemStatus.size(); ++i) {
        if ((*stored)[i]) {
            _newItemStatus[i] = *(*stored)[i];
            continue;
        }
        repaired = true;
        _newItemStatus[i] = !IsBought(static_cast<int>(i));
    }
    if (repaired) SaveNewItemStatus();
}

void ShopManager::SaveNewItemStatus() const {
    if (SaveManager* save = _setup->save.Get()) save->SaveNewSkinStatus(_newItemStatus);
}

// --- Screen ----------------------------------------------------------------------------------------

void ShopManager::ShopScreenSetup() {
    const SkinManager* skins = _setup->skins.Get();
    // The flag is set only once there are skins to build from, and it keeps a second call from
    // adding another row of buttons.
    if (!skins || _screenBuilt) return;
    _screenBuilt = true;
    engine::SceneObject* holder = _setup->buttonHolder.Get();
    for (int id = 0; id < _skinCount; ++id) {
        if (holder && _setup->buttonTemplate) {
            engine::SceneObject* object = GetScene().Instantiate(_setup->buttonTemplate, &holder->GetTransform());
            if (ShopButton* button = object ? object->GetComponent<ShopButton>() : nullptr) {
                button->AssignSkin(id);
                // The button has to be in the map before SetUpButton runs, since that finds it
                // through ButtonOf.
                _idToButton[id] = button;
            }
        }
        SetUpButton(id);
    }
    // Selecting comes last because SelectButton redraws the label from the ownership that
    // SetUpButton has just stored.
    if (ShopButton* selected = ButtonOf(_currentSkinID)) selected->SelectButton();
}

// Works everything out again from the catalogue, the owned rocks and the player level, so it
// serves for the first build as well as after a grant or an upgrade.
void ShopManager::SetUpButton(int skinID) {
    const SkinManager* skins = _setup->skins.Get();
    ShopButton* button = ButtonOf(skinID);
    if (!skins || !button) return;
    // The index is in range because ButtonOf finds a button only for ids registered while the
    // screen was built.
    const size_t i = static_cast<size_t>(skinID);
    // A rock the player owns can be chosen, even one won on the roulette before its unlock level.
    const bool owned = IsBought(skinID);
    button->SetButton(owned, owned || IsUnlocked(skinID), IsUpgradable(skinID), _newItemStatus[i], skins->GetSkinPrice(skinID),
                      skins->GetSkinDamage(skinID), skins->GetSkinUnlockLevel(skinID), skins->GetSkinSprite(skinID), skinID);
    // Has to follow SetButton, which fills the same text with the unlock level.
    if (!skins->IsSoldInShop(skinID) && !owned) button->SetLockCaption(engine::TrMark("Won on the\ndaily wheel"));
}

// --- Popup and purchase ----------------------------------------------------------------------------

void ShopManager::OpenBuyUpgradePopup(int itemID, bool isUpgrade) {
    const SkinManager* skins = _setup->skins.Get();
    if (!skins || itemID < 0 || itemID >= _skinCount) return;
    const int damage = skins->GetSkinDamage(itemID);
    // What the popup shows is what the purchase charges: the catalogue's price.
    const int cost = isUpgrade ? UpgradePriceOf(damage) : skins->GetSkinPrice(itemID);
    // UpgradePriceOf gives 0 for a damage without an upgrade, so this also keeps the popup closed
    // for a rock that has no next tier.
    if (cost <= 0) {
        engine::Log::Warningf("Skin {} of damage {} has no {} price", itemID, damage, isUpgrade ? "upgrade" : "buy");
        return;
    }
    const size_t i = static_cast<size_t>(itemID);
    // Opening the popup counts as having seen the rock: its marker goes from the button and the
    // save, and the menu and HUD are refreshed.
    if (_newItemStatus[i]) {
        if (ShopButton* button = ButtonOf(itemID)) button->RemoveNewStatus();
        _newItemStatus[i] = false;
        SaveNewItemStatus();
        RefreshNewItemIndicators();
    }
    // The confirm handlers take no skin from the popup's buttons, so they rely on these two
    // values.
    _currentUpgradeSkinID = itemID;
    _currentUpgradeCost = cost;
    SetShown(_setup->buyUpgradeWindow, true);
    if (engine::Image* rock = _setup->buyUpgradeRock.Get()) RockPicture::On(*rock).SetSprite(skins->GetSkinSprite(itemID));
    if (engine::Text* title = _setup->buyUpgradeTitle.Get()) title->SetLocalizedText(skins->GetSkinName(itemID));
    if (engine::Text* effect = _setup->buyUpgradeEffect.Get(); effect && _setup->rockEffect) {
        // An upgrade describes the rock as it will be, one damage higher than now.
        const std::string flattens = _setup->rockEffect(isUpgrade ? damage + 1 : damage);
        if (isUpgrade) {
            effect->SetTextFrom([flattens] {
                return "<color=#2F8A25>" + engine::Tr("+1 damage") + "</color><br>" + engine::Tr(flattens);
            });
        } else {
            effect->SetLocalizedText(flattens);
        }
    }

    const int coins = _setup->wallet->Balance();
    bool affordable = coins >= cost;
    const char* picture = nullptr;
    _buyNeedsVideo = false;
    if (isUpgrade) {
        picture = damage == 1 ? LowMidUpgradeIndicator : MidHighUpgradeIndicator;
    } else {
        picture = damage == 1 ? LowDamageIndicator : damage == 2 ? MidDamageIndicator : HighDamageIndicator;
        // A small shortfall can still be paid with a rewarded video.
        _buyNeedsVideo = !affordable && cost - coins <= CalculateRewardedBuyBonus();
        // With a cost of 500, 450 coins and a bonus of 100, the shortfall of 50 can be covered, so
        // the price counts as affordable. With 350 coins the shortfall is 150 and it does not.
        // Upgrades skip this branch and need the full price in coins.
        affordable = affordable || _buyNeedsVideo;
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
    // An earlier opening may have left its recheck running; stopping it keeps to one loop at a
    // time.
    StopRoutine(_videoRecheck);
    _videoRecheck = 0;
    // Runs after the price colour and the confirm button are set, because it overrides both when
    // the purchase depends on a video.
    ShowVideoReadiness();
    if (_buyNeedsVideo) _videoRecheck = StartRoutine(RecheckVideo());
}

bool ShopManager::VideoReady() const {
    PavrelAdManager* ads = _setup->ads.Get();
    return ads && ads->IsRewardedAvailable();
}

void ShopManager::ShowVideoReadiness() {
    const bool waiting = _buyNeedsVideo && !VideoReady();
    if (engine::Text* status = _setup->buyUpgradeVideoStatus.Get()) {
        status->SetLocalizedText(waiting ? engine::TrMark("No video right now - back soon") : "");
        status->GetSceneObject().SetActive(waiting);
    }
    // When no video is needed, the button and price keep what OpenBuyUpgradePopup gave them.
    if (!_buyNeedsVideo) return;
    if (engine::Button* buy = _setup->buyUpgradeBuyConfirmButton.Get()) buy->SetInteractable(!waiting);
    if (engine::Text* price = _setup->buyUpgradeCoinPrice.Get()) price->SetColor(waiting ? kPriceRed : kPriceWhite);
}

engine::Routine ShopManager::RecheckVideo() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kVideoRecheckInterval);
        const engine::SceneObject* popup = _setup->buyUpgradeWindow.Get();
        // Closing the popup only hides it, so the loop ends itself here at its next wake-up, up to
        // one interval later.
        if (!popup || !popup->ActiveInHierarchy() || !_buyNeedsVideo) co_return;
        ShowVideoReadiness();
    }
}

void ShopManager::ConfirmBuyButton() { TryBuySkin(_currentUpgradeSkinID); }

void ShopManager::TryBuySkin(int skinID) {
    if (skinID < 0 || skinID >= _skinCount) {
        engine::Log::Info("Tried to buy null skin");
        return;
    }
    if (IsBought(skinID)) return;
    // A rock that is not sold in the shop can be had only through a grant from elsewhere.
    if (SkinManager* skins = _setup->skins.Get(); skins && !skins->IsSoldInShop(skinID)) return;
    const int coins = _setup->wallet->Balance();
    const int price = _setup->skins.Get() ? _setup->skins.Get()->GetSkinPrice(skinID) : 0;
    if (coins >= price) {
        if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayCashSound();
        SaveManager::Transaction purchase;  // the payment and the owned list land together
        // Nothing is granted when the wallet refuses the payment.
        if (!_setup->wallet->Pay(price)) return;
        BuySkin(skinID);
        return;
    }
    // The same limit as in the popup, checked again against the balance at the moment of the
    // press.
    if (CalculateRewardedBuyBonus() < price - coins) {
        if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonFailedClick();
        engine::Log::Info("Not enough coins for rewarded ad.");
        return;
    }
    PlayClick();
    if (VideoReady()) {
        // Only the offer opens here; the video starts from OnRewardedBuyPress.
        SetShown(_setup->rewardedAdWindow, true);
    } else {
        ShowVideoReadiness();  // the button turns off and says why
    }
}

void ShopManager::BuySkin(int skinID) {
    // The skin is put in use before it is owned, which works because ChangeSkin does not check
    // ownership. The redraw set off by the grant then finds the button selected and labels it "In
    // use" rather than "Owned".
    ChangeSkin(skinID);
    _setup->rocks->Grant(skinID);  // the button is redrawn, with its particles, as the rock is granted
    SetShown(_setup->buyUpgradeWindow, false);
}

void ShopManager::OnConfirmUpgradePress() {
    const int skinID = _currentUpgradeSkinID;
    // Checked again here because the stored id may be unset or the skin no longer upgradable since
    // the popup opened.
    if (skinID < 0 || skinID >= _skinCount || !IsUpgradable(skinID)) return;
    if (_setup->wallet->Balance() < _currentUpgradeCost) {
        if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonFailedClick();
        return;
    }
    SetShown(_setup->buyUpgradeWindow, false);
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayCashSound();
    SaveManager::Transaction purchase;  // the payment and the upgrade land together
    if (!_setup->wallet->Pay(_currentUpgradeCost)) return;
    if (SkinManager* skins = _setup->skins.Get()) skins->UpgradeSkin(skinID);
    // Must follow UpgradeSkin, as it reads the skin's damage back to choose the damage picture and
    // decide whether another upgrade is on sale.
    SetUpButton(skinID);
    if (ShopButton* button = ButtonOf(skinID)) button->ActivateParticles();
}

void ShopManager::OnCloseUpgradePress() {
    SetShown(_setup->buyUpgradeWindow, false);
    PlayClick();
}

void ShopManager::ChangeSkin(int skinID) {
    if (skinID < 0 || skinID >= _skinCount) return;
    if (SkinManager* skins = _setup->skins.Get()) skins->ChangePlayerSkin(skinID);
    // Over a level the rock on the board turns into the new one, so its look matches its damage.
    if (_setup->changePlayerRock) _setup->changePlayerRock();
    // Deselecting comes first so that choosing the skin already in use ends with its button
    // selected; the other way round it would end deselected. _currentSkinID must still hold the
    // old skin here.
    if (ShopButton* previous = ButtonOf(_currentSkinID)) previous->DeselectButton();
    if (ShopButton* next = ButtonOf(skinID)) next->SelectButton();
    _currentSkinID = skinID;
    if (SaveManager* save = _setup->save.Get()) save->SaveCurrentSkin(skinID);
}

// --- Rewarded purchase -----------------------------------------------------------------------------

void ShopManager::OnRewardedBuyPress() {
    PavrelAdManager* ads = _setup->ads.Get();
    if (!ads) return;
    // The ad's result arrives through callbacks, by which time the shop may be gone, so they test
    // a Ref before calling back.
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
    SaveManager::Transaction purchase;
    // The video makes up the shortfall: for a 500-coin skin and 450 coins, the player pays the 450
    // and the remaining 50 is waived.
    _setup->wallet->PayAll();
    BuySkin(_currentUpgradeSkinID);
}

// No coins have been taken at this point, and the purchase popup is left as it is.
void ShopManager::RewardedBuyFail() {
    SetShown(_setup->rewardedFailWindow, true);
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

// The largest shortfall a video can cover, rising with progress: a furthest level of 29 gives the
// first amount, 30 to 69 the second, and 70 or more the third. Without a save the level counts as
// 0.
int ShopManager::CalculateRewardedBuyBonus() const {
    const int maxLevelPast = _setup->save.Get() ? _setup->save.Get()->GetMaxLevelPast() : 0;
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
        // Safe to repeat on each call, since UnlockRock returns at once for a button that is
        // already open.
        if (IsUnlocked(id) || IsBought(id)) button->UnlockRock();
        if (IsBought(id)) {
            const int damage = _setup->skins.Get() ? _setup->skins.Get()->GetSkinDamage(id) : 1;
            button->UpdateUpgradableStatus(level >= GetSkinUpgradeXPLevel(damage));
        }
    }
    // A rock that has just unlocked can now count as a new item, so the indicators are refreshed
    // after the loop.
    RefreshNewItemIndicators();
}

// The level is that of the tier above the rock's present damage: damage 1 looks up tier 2 and
// damage 2 looks up tier 3.
int ShopManager::GetSkinUpgradeXPLevel(int rockDamage) const {
    switch (rockDamage) {
        case 1: return _setup->tier2UpgradeUnlockLevel;
        case 2: return _setup->tier3UpgradeUnlockLevel;
        default: return NoUpgradeLevel;
    }
}

int ShopManager::UpgradePriceOf(int damage) const {
    const auto& prices = _setup->upgradePrices;
    // Prices are stored from damage 1 upwards, so damage 1 reads entry 0 and damage 2 reads entry
    // 1. Anything outside the table gives 0, which callers take as no price.
    return damage >= 1 && damage <= static_cast<int>(prices.size()) ? prices[static_cast<size_t>(damage - 1)] : 0;
}

// --- Queries ---------------------------------------------------------------------------------------

bool ShopManager::HasNewItems() const {
    for (int id = 0; id < _skinCount; ++id) {
        // A locked rock keeps its marker but does not count, so the indicators point only to rocks
        // the player can open.
        if ((IsUnlocked(id) || IsBought(id)) && _newItemStatus[static_cast<size_t>(id)]) return true;
    }
    return false;
}

// The range check comes before the lookup, so ids straight from a save can be passed in.
bool ShopManager::IsBought(int skinID) const { return skinID >= 0 && skinID < _skinCount && _setup->rocks->Owns(skinID); }

bool ShopManager::IsNew(int skinID) const {
    return skinID >= 0 && skinID < static_cast<int>(_newItemStatus.size()) && _newItemStatus[static_cast<size_t>(skinID)];
}

bool ShopManager::IsUpgradable(int skinID) const {
    const SkinManager* skins = _setup->skins.Get();
    return skins && IsBought(skinID) && PlayerLevel() >= GetSkinUpgradeXPLevel(skins->GetSkinDamage(skinID));
}

ShopButton* ShopManager::ButtonOf(int skinID) const {
    const auto it = _idToButton.find(skinID);
    return it == _idToButton.end() ? nullptr : it->second.Get();
}

int ShopManager::PlayerLevel() const { return _setup->experience.Get() ? _setup->experience.Get()->CurrentXPLevel() : 1; }

bool ShopManager::IsUnlocked(int skinID) const {
    const SkinManager* skins = _setup->skins.Get();
    if (!skins || skinID < 0 || skinID >= _skinCount) return false;
    // The wheel's rock opens only by being won.
    if (!skins->IsSoldInShop(skinID) && !IsBought(skinID)) return false;
    // An owned rock still fails this test below its unlock level, which is why callers that want
    // usable rocks also ask IsBought.
    return PlayerLevel() >= skins->GetSkinUnlockLevel(skinID);
}

void ShopManager::RefreshNewItemIndicators() const {
    if (MainMenuHUDManager* menu = _setup->menu.Get()) menu->SetCustomizeHasNewItems(HasNewItems());
    if (GameHUDManager* hud = _setup->hud.Get()) hud->UpdateCustomizeNewIndicator();
}

void ShopManager::PlayClick() const {
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

}  // namespace game
