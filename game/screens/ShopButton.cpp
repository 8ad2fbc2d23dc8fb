/*
 * Keeps the state of one skin's shop button as a few flags and turns them into what its widgets
 * show. SetButton loads the whole state and redraws; the later calls change one flag and redraw
 * only the widgets that depend on it. Selection is kept apart from that state, so a redraw through
 * SetButton leaves the button selected or not as it was. Clicks go to the ShopManager with the
 * stored skin id, and a widget that is not set is skipped.
 */
#include "game/screens/ShopButton.h"

#include "engine/i18n/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/UiParticleBurst.h"
#include "game/screens/DamagePicture.h"
#include "game/screens/RockPicture.h"
#include "game/screens/ShopManager.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShopButton::AssignSkin(int skinID) {
    _skinID = skinID;
    GetSceneObject().SetName("SkinButton" + std::to_string(skinID));
    if (engine::Button* upgrade = _setup->upgradeButton.Get())
        upgrade->GetSceneObject().SetName("SkinUpgradeButton" + std::to_string(skinID));
}

// The fields are stored before anything is drawn, because ShowPriceLabel and ShowUpgradeButton
// read them rather than the arguments. _isSelected and _isActive are left alone.
void ShopButton::SetButton(bool isBought, bool isUnlocked, bool isUpgradable, bool isNew, int price, int damage, int unlockLevel,
                           const std::string& buttonSprite, int skinID) {
    _isBought = isBought;
    _isUnlocked = isUnlocked;
    _isNew = isNew;
    _price = price;
    _damage = damage;
    _unlockLevel = unlockLevel;
    _buttonSprite = buttonSprite;
    _skinID = skinID;
    // Keeps the rule that only an owned skin is upgradable, so the drawing code can test this one
    // flag.
    _isUpgradable = isBought && isUpgradable;

    ShowPriceLabel();
    SetShown(_setup->newItemImage, isUnlocked && isNew);
    ShowUpgradeButton();
    SetShown(_setup->levelLockedGraphic, !isUnlocked);
    if (engine::Button* button = _setup->button.Get()) button->SetInteractable(isUnlocked);
    if (DamagePicture* picture = _setup->damageIndicator.Get()) picture->GetSceneObject().SetActive(isUnlocked);
    if (engine::Text* lock = _setup->lockLevelText.Get()) lock->SetTextFrom([unlockLevel] { return engine::TrFormat("Unlock at\nlevel {}", unlockLevel); });
    if (engine::Image* image = _setup->buttonImage.Get()) RockPicture::On(*image).SetSprite(buttonSprite);
    ChangeDamageSprite(damage);
}

// Call it after SetButton, which writes the unlock level into the same text and would replace the
// caption.
void ShopButton::SetLockCaption(const std::string& caption) {
    if (engine::Text* lock = _setup->lockLevelText.Get()) lock->SetLocalizedText(caption);
}

void ShopButton::ShowUpgradeButton() {
    // A badge that cannot be pressed reads as a fault: it shows only while the upgrade is on sale.
    if (engine::Button* upgrade = _setup->upgradeButton.Get()) {
        upgrade->GetSceneObject().SetActive(_isUpgradable);
        upgrade->SetInteractable(_isUpgradable);
    }
}

void ShopButton::ShowPriceLabel() {
    // A locked rock shows its unlock level where the price goes.
    if (engine::Image* coin = _setup->priceCoin.Get()) coin->GetSceneObject().SetActive(!_isBought && _isUnlocked);
    engine::Text* label = _setup->priceText.Get();
    if (!label) return;
    label->GetSceneObject().SetActive(_isUnlocked);
    // Being in use wins over an upgrade on sale: an owned, selected, upgradable skin reads "In
    // use", while its upgrade button still shows.
    if (!_isBought)
        label->SetText(std::to_string(_price));
    else if (_isSelected)
        label->SetLocalizedText(engine::TrMark("In use"));
    else
        label->SetLocalizedText(_isUpgradable ? engine::TrMark("Upgrade") : engine::TrMark("Owned"));
}

void ShopButton::OnButtonClick() {
    // _isActive is cleared both by SelectButton and by DisableButton, so this one test stops
    // clicks in either state.
    if (!_isActive || !_isUnlocked) return;
    _setup->audio.Relay(&GameAudioManager::PlayButtonClick);
    ShopManager* shop = _setup->shop.Get();
    if (!shop) return;
    if (_isBought)
        shop->ChangeSkin(_skinID);
    else
        shop->OpenBuyUpgradePopup(_skinID, false);
}

// Unlike OnButtonClick this does not look at _isActive, so the rock in use can be upgraded too.
void ShopButton::OpenUpgradePopup() {
    if (ShopManager* shop = _setup->shop.Get()) shop->OpenBuyUpgradePopup(_skinID, true);
    _setup->audio.Relay(&GameAudioManager::PlayButtonClick);
}

void ShopButton::RemoveNewStatus() { ChangeItemNewStatus(false); }

void ShopButton::UnlockRock() {
    if (_isUnlocked) return;
    _isUnlocked = true;
    ShowPriceLabel();
    if (DamagePicture* picture = _setup->damageIndicator.Get()) picture->GetSceneObject().SetActive(true);
    SetShown(_setup->levelLockedGraphic, false);
    if (engine::Button* button = _setup->button.Get()) button->SetInteractable(true);
    // The marker stays hidden while the button is locked, but _isNew is remembered; passing it
    // back in shows the marker now that _isUnlocked is true.
    ChangeItemNewStatus(_isNew);
}

void ShopButton::UpdateUpgradableStatus(bool isUpgradable) {
    // Leaving an unowned skin alone keeps _isUpgradable false until SetButton reports it as
    // bought.
    if (!_isBought) return;
    _isUpgradable = isUpgradable;
    ShowPriceLabel();
    ShowUpgradeButton();
}

void ShopButton::ChangeItemNewStatus(bool isNew) {
    _isNew = isNew;
    SetShown(_setup->newItemImage, isNew && _isUnlocked);
}

void ShopButton::ChangeDamageSprite(int damage) {
    DamagePicture* picture = _setup->damageIndicator.Get();
    if (!picture) return;
    picture->SetSprite(damage == 1   ? ShopManager::LowDamageIndicator
                       : damage == 2 ? ShopManager::MidDamageIndicator
                                     : ShopManager::HighDamageIndicator);
}

void ShopButton::SelectButton() {
    SetShown(_setup->selectedImage, true);
    _isActive = false;
    _isSelected = true;
    // The label is redrawn after the flag is set, since its wording for an owned skin depends on
    // _isSelected.
    ShowPriceLabel();
}

void ShopButton::DeselectButton() {
    SetShown(_setup->selectedImage, false);
    _isActive = true;
    _isSelected = false;
    ShowPriceLabel();
}

void ShopButton::DisableButton() {
    if (engine::Image* image = _setup->buttonImage.Get()) image->SetTint(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    _isActive = false;
}

void ShopButton::EnableButton() {
    if (engine::Image* image = _setup->buttonImage.Get()) image->SetTint(engine::Color(1.0f));
    _isActive = true;
}

void ShopButton::ActivateParticles() {
    if (UiParticleBurst* burst = _setup->buyParticles.Get()) burst->Play();
}

}  // namespace game
