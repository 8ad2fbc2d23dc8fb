#include "game/progression/SkinManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/progression/SaveManager.h"

namespace game {

void SkinManager::OnDuplicate() { engine::DestroyImmediate(&GetSceneObject()); }

void SkinManager::Start() {
    engine::DontDestroyOnLoad(&GetTransform().Root().GetSceneObject());
    LoadSkinUpgrades();
    // The saved skin is applied here and not only when the shop opens: a scene without a shop (the
    // tutorial) would otherwise roll a rock of damage 0 that cannot flatten anything.
    const int saved = SaveManager::Instance ? SaveManager::Instance->GetCurrentSkin() : 0;
    ChangePlayerSkin(saved);
    if (_currentSkinID != saved && GetSkinCount() > 0) ChangePlayerSkin(0);
}

const engine::Template& SkinManager::GetPlayerRock() const { return Skin(_currentSkinID).RockObject(); }
int SkinManager::GetSkinPrice(int skinID) const { return Skin(skinID).Price(); }
int SkinManager::GetSkinDamage(int skinID) const { return Skin(skinID).Damage() + Skin(skinID).UpgradeLevel(); }
const std::string& SkinManager::GetSkinSprite(int skinID) const { return Skin(skinID).ButtonSprite(); }
int SkinManager::GetSkinUpgrade(int skinID) const { return Skin(skinID).UpgradeLevel(); }
int SkinManager::GetSkinUnlockLevel(int skinID) const { return Skin(skinID).UnlockAtLevel(); }

std::vector<std::string> SkinManager::GetUnlockedSkins(int level) const {
    std::vector<std::string> sprites;
    for (const PlayerSkin& skin : _playerSkins) {
        if (skin.UnlockAtLevel() == level) sprites.push_back(skin.ButtonSprite());
    }
    return sprites;
}

int SkinManager::GetNextUnlockLevel(int currentLevel) const {
    for (const PlayerSkin& skin : _playerSkins) {
        if (skin.UnlockAtLevel() >= currentLevel) return skin.UnlockAtLevel();
    }
    return NoFurtherUnlockLevel;
}

void SkinManager::ChangePlayerSkin(int skinID) {
    if (skinID < 0 || skinID >= GetSkinCount()) {
        engine::Log::Infof("Skin not found. ID: {}", skinID);
        return;
    }
    _currentSkinID = skinID;
    _currentSkinDamage = GetSkinDamage(skinID);
    engine::Log::Infof("Changed skin to number {}", skinID);
}

void SkinManager::UpgradeSkin(int skinID) {
    if (skinID < 0 || skinID >= GetSkinCount()) {
        engine::Log::Infof("Skin not found. ID: {}", skinID);
        return;
    }
    PlayerSkin& skin = _playerSkins[static_cast<size_t>(skinID)];
    skin.SetUpgradeLevel(skin.UpgradeLevel() + 1);
    if (skinID == _currentSkinID) _currentSkinDamage = GetSkinDamage(skinID);
    SaveSkinUpgrades();
}

void SkinManager::LoadSkinUpgrades() {
    SaveManager* save = SaveManager::Instance;
    if (!save) return;
    // A damaged list keeps every upgrade that can still be read; the rest start again from 0.
    const std::optional<std::vector<std::optional<int>>> stored = save->RecoverSkinUpgrades();
    if (!stored) return;
    const size_t count = std::min(stored->size(), _playerSkins.size());
    for (size_t i = 0; i < count; ++i) {
        // A negative level can only come from a damaged save; it would lower the skin's base damage.
        _playerSkins[i].SetUpgradeLevel(std::max(0, (*stored)[i].value_or(0)));
    }
}

void SkinManager::SaveSkinUpgrades() const {
    SaveManager* save = SaveManager::Instance;
    if (!save) {
        engine::Log::Error("There is no SaveManager; the skin upgrades are not saved.");
        return;
    }
    std::vector<int> upgrades;
    upgrades.reserve(_playerSkins.size());
    for (const PlayerSkin& skin : _playerSkins) upgrades.push_back(skin.UpgradeLevel());
    save->SaveSkinUpgradeStatus(upgrades);
}

}  // namespace game
