#pragma once
// One skin's button on the customize screen: its picture and damage class, the price or "In use" /
// "Owned" / "Upgrade", the lock with its unlock level, the new-item marker, the selected frame and
// the small upgrade button, which shows only while an upgrade can be bought. It shows what the shop
// tells it and hands clicks back to the shop.

#include <string>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DamagePicture;
class GameAudioManager;
class RockPicture;
class ShopManager;
class UiParticleBurst;

class ShopButton : public engine::Component {
public:
    // The widgets of one button and the shop its clicks go to, set by the template that builds it.
    struct Setup {
        engine::Ref<engine::Text> priceText;
        engine::Ref<engine::Image> priceCoin;  // beside the price; hidden once owned
        engine::Ref<engine::Text> lockLevelText;
        engine::Ref<engine::Image> buttonImage;  // carries the skin's RockPicture
        engine::Ref<DamagePicture> damageIndicator;
        engine::Ref<UiParticleBurst> buyParticles;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::SceneObject> selectedImage;
        engine::Ref<engine::SceneObject> newItemImage;
        engine::Ref<engine::SceneObject> levelLockedGraphic;
        engine::Ref<engine::Button> upgradeButton;
        engine::Required<ShopManager> shop;
        engine::Optional<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // Names the button and its upgrade button after the skin ("SkinButton<id>", "SkinUpgradeButton<id>").
    void AssignSkin(int skinID);

    void SetButton(bool isBought, bool isUnlocked, bool isUpgradable, bool isNew, int price, int damage, int unlockLevel,
                   const std::string& buttonSprite, int skinID);
    // In place of the unlock level on a locked button: how the rock is won instead (English, shown in
    // the language in use).
    void SetLockCaption(const std::string& caption);
    // The skin button's click: ignored on the selected skin; selects an owned skin, else opens the buy popup.
    void OnButtonClick();
    // The small upgrade button's click.
    void OpenUpgradePopup();
    void RemoveNewStatus();
    // Called once the player level reaches the skin's unlock level; does nothing on an unlocked button.
    void UnlockRock();
    void UpdateUpgradableStatus(bool isUpgradable);
    void ChangeItemNewStatus(bool isNew);
    // Damage 1 low, 2 mid, anything else high.
    void ChangeDamageSprite(int damage);
    void SelectButton();
    void DeselectButton();
    void DisableButton();
    void EnableButton();
    void ActivateParticles();

    int SkinID() const { return _skinID; }
    bool IsActive() const { return _isActive; }
    bool IsBought() const { return _isBought; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsNew() const { return _isNew; }

private:
    void ShowPriceLabel();
    void ShowUpgradeButton();
    void ShowUnlocked();

    engine::Configured<Setup> _setup;
    int _skinID = 0;
    bool _isActive = true;
    bool _isBought = false;
    bool _isNew = false;
    bool _isUnlocked = false;
    bool _isUpgradable = false;
    bool _isSelected = false;
    int _price = 0;
    int _damage = 1;
    int _unlockLevel = 1;
    std::string _buttonSprite;
};

}  // namespace game
