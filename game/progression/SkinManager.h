#pragma once
// The rock skin catalogue, the skin in use and its damage (base + upgrades), and the saved upgrade
// levels ("SkinUpgrades"). Survives scene loads; a second copy destroys itself.

#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "game/progression/PlayerSkin.h"

namespace game {

class SaveManager;

class SkinManager : public engine::SingleInstance<SkinManager> {
public:
    // Given when no skin's unlock level is at or above the asked level.
    static constexpr int NoFurtherUnlockLevel = 150;
    // No skin is upgraded past this damage (the shop stops offering upgrades there); a saved upgrade
    // level beyond it can only come from a damaged save.
    static constexpr int MaxDamage = 3;

    // Without a save manager (tools, some tests) the first skin is used and nothing is saved, logged.
    explicit SkinManager(std::vector<PlayerSkin> playerSkins, engine::Optional<SaveManager> save = {})
        : _playerSkins(std::move(playerSkins)), _save(std::move(save)) {}

    const engine::Template& GetPlayerRock() const;
    // The damage of the skin in use, upgrades included; 0 until a skin is chosen.
    int GetPlayerDamage() const { return _currentSkinDamage; }
    int CurrentSkinID() const { return _currentSkinID; }
    int GetSkinPrice(int skinID) const;
    // Base damage + upgrades.
    int GetSkinDamage(int skinID) const;
    const std::string& GetSkinSprite(int skinID) const;
    int GetSkinUpgrade(int skinID) const;
    int GetSkinUnlockLevel(int skinID) const;
    const std::string& GetSkinName(int skinID) const;
    // False for a rock only the daily wheel gives.
    bool IsSoldInShop(int skinID) const;
    int GetSkinCount() const { return static_cast<int>(_playerSkins.size()); }
    // Pictures of the rocks on sale that unlock exactly at `level`, in catalogue order.
    std::vector<std::string> GetUnlockedSkins(int level) const;
    // The lowest unlock level at or above `currentLevel` of a rock on sale (the wheel's rock is
    // never a level's reward); NoFurtherUnlockLevel when none is left.
    int GetNextUnlockLevel(int currentLevel) const;

    // Makes the skin current (not saved: the shop saves "CurrentSkin"); an unknown id is logged and ignored.
    void ChangePlayerSkin(int skinID);
    // One more point of damage, saved at once; the current skin's damage follows.
    void UpgradeSkin(int skinID);
    // Reads "SkinUpgrades"; skins beyond the saved array keep 0. Levels outside 0 to the damage
    // ceiling are repaired (the saved array kept as a backup) and held at the nearest sound level.
    void LoadSkinUpgrades();
    // Writes one upgrade level per catalogue entry.
    void SaveSkinUpgrades() const;

protected:
    void OnDuplicate() override;
    void Start() override;

private:
    const PlayerSkin& Skin(int skinID) const { return _playerSkins.at(static_cast<size_t>(skinID)); }

    int _currentSkinID = 0;
    int _currentSkinDamage = 0;
    std::vector<PlayerSkin> _playerSkins;
    engine::Optional<SaveManager> _save;
};

}  // namespace game
