/*
 * Keeps the skin in use, its damage and the upgrade level of each skin, with the skin id as the
 * index into the catalogue. Start loads the upgrades, then applies the saved skin, and replaces a
 * saved id the catalogue does not have. UpgradeSkin saves the whole list of levels after raising
 * one. The damage of the current skin is a stored sum, so it has to be refreshed when the skin or
 * its upgrade changes.
 */
#include "game/progression/SkinManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SavedJson.h"

namespace game {

void SkinManager::OnDuplicate() { engine::DestroyImmediate(&GetSceneObject()); }

void SkinManager::Start() {
    engine::DontDestroyOnLoad(&GetTransform().Root().GetSceneObject());
    // Must come before the skin is applied: ChangePlayerSkin stores base damage plus upgrade, and
    // loading does not refresh that sum. With base 3 and upgrade 2, the other order would leave 3
    // instead of 5.
    LoadSkinUpgrades();
    // The saved skin is applied here and not only when the shop opens: a scene without a shop (the
    // tutorial) would otherwise roll a rock of damage 0 that cannot flatten anything.
    SaveManager* save = _save.Get();
    const int saved = save ? save->GetCurrentSkin() : 0;
    ChangePlayerSkin(saved);
    // ChangePlayerSkin leaves the current id alone when it refuses one, which is how a bad saved
    // id shows here. With an empty catalogue there is nothing to fall back on, so the saved value
    // stays.
    if (_currentSkinID != saved && GetSkinCount() > 0) {
        // Skin 0 goes in first, so a skin is in use even without a save manager or a usable id in
        // the last good copy.
        ChangePlayerSkin(0);
        if (save) {
            const std::optional<int> copy = save->LastGoodInt("CurrentSkin");
            if (copy && *copy >= 0 && *copy < GetSkinCount()) ChangePlayerSkin(*copy);
            const int sound = _currentSkinID;
            save->Repair("CurrentSkin", fmt::format("skin {} is not in the catalogue", saved),
                         [save, sound] { save->SaveCurrentSkin(sound); });
        }
    }
}

const engine::Template& SkinManager::GetPlayerRock() const { return Skin(_currentSkinID).RockObject(); }
int SkinManager::GetSkinPrice(int skinID) const { return Skin(skinID).Price(); }
int SkinManager::GetSkinDamage(int skinID) const { return Skin(skinID).Damage() + Skin(skinID).UpgradeLevel(); }
const std::string& SkinManager::GetSkinSprite(int skinID) const { return Skin(skinID).ButtonSprite(); }
int SkinManager::GetSkinUpgrade(int skinID) const { return Skin(skinID).UpgradeLevel(); }
int SkinManager::GetSkinUnlockLevel(int skinID) const { return Skin(skinID).UnlockAtLevel(); }
const std::string& SkinManager::GetSkinName(int skinID) const { return Skin(skinID).Name(); }
bool SkinManager::IsSoldInShop(int skinID) const { return Skin(skinID).SoldInShop(); }

std::vector<std::string> SkinManager::GetUnlockedSkins(int level) const {
    std::vector<std::string> sprites;
    for (const PlayerSkin& skin : _playerSkins) {
        // Only an exact match counts: level 5 lists the skins unlocked at 5, not those unlocked
        // earlier.
        if (skin.SoldInShop() && skin.UnlockAtLevel() == level) sprites.push_back(skin.ButtonSprite());
    }
    return sprites;
}

int SkinManager::GetNextUnlockLevel(int currentLevel) const {
    int next = NoFurtherUnlockLevel;
    for (const PlayerSkin& skin : _playerSkins) {
        // The current level itself counts. With unlocks at 3, 7 and 12, level 7 gives 7, level 8
        // gives 12, and level 13 gives NoFurtherUnlockLevel.
        if (skin.SoldInShop() && skin.UnlockAtLevel() >= currentLevel) next = std::min(next, skin.UnlockAtLevel());
    }
    return next;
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
    // Without this the upgraded skin in use would keep its old damage until the next skin change.
    if (skinID == _currentSkinID) _currentSkinDamage = GetSkinDamage(skinID);
    SaveSkinUpgrades();
}

void SkinManager::LoadSkinUpgrades() {
    SaveManager* save = _save.Get();
    if (!save) return;
    // A damaged list keeps every upgrade that can still be read; the rest start again from 0.
    const std::optional<std::vector<std::optional<int>>> stored = save->RecoverSkinUpgrades();
    if (!stored) return;
    // Below 0 would lower the base damage; past the ceiling the damage sum can overflow and no enemy
    // would ever be flattened.
    const auto sound = [this](const std::vector<int>& levels) {
        for (size_t i = 0; i < std::min(levels.size(), _playerSkins.size()); ++i) {
            // If MaxDamage were 100, a skin of base 30 could hold levels 0 to 70. The outer max
            // allows just 0 for a base above the ceiling.
            if (levels[i] < 0 || levels[i] > std::max(0, MaxDamage - _playerSkins[i].Damage())) return false;
        }
        return true;
    };
    std::vector<int> levels;
    // An unreadable entry becomes 0 in its place, so later entries still match their skins: 2,
    // unreadable, 1 gives 2, 0, 1.
    for (const std::optional<int>& level : *stored) levels.push_back(level.value_or(0));
    const bool repair = !sound(levels);
    if (repair) {
        std::string error;
        const std::optional<std::string> copy = save->LastGoodText("SkinUpgrades");
        const std::optional<std::vector<int>> copied = copy ? IntArrayFromJson(*copy, error) : std::nullopt;
        // The copy is taken whole or not at all; one level out of range in it rules it out.
        if (copied && sound(*copied)) {
            levels = *copied;
        } else {
            for (size_t i = 0; i < std::min(levels.size(), _playerSkins.size()); ++i) {
                levels[i] = std::clamp(levels[i], 0, std::max(0, MaxDamage - _playerSkins[i].Damage()));
            }
        }
    }
    for (size_t i = 0; i < std::min(levels.size(), _playerSkins.size()); ++i) _playerSkins[i].SetUpgradeLevel(levels[i]);
    // Runs after the levels are set, because SaveSkinUpgrades writes what the skins hold, not the
    // local list.
    if (repair)
        save->Repair("SkinUpgrades", "an upgrade level is outside 0 to the damage ceiling", [this] { SaveSkinUpgrades(); });
}

void SkinManager::SaveSkinUpgrades() const {
    SaveManager* save = _save.Get();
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
