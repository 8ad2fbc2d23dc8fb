#pragma once
// The rocks the player owns ("BoughtSkinStatus"): the one place a rock becomes the player's, bought in
// the shop or won on the roulette, and is saved at once. The default rock (id 0) is everybody's.
//
// A saved list shorter than the catalogue (rocks added since) is extended with rocks not owned; a
// damaged one keeps every entry that can still be read, an unreadable entry being owned when it is
// the rock in use (the player had it); either way the sound list is saved.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace game {

class SaveManager;

class RockCollection : public engine::Component {
public:
    struct Setup {
        engine::Ref<SaveManager> save;  // required
        int rockCount = 0;              // the catalogue's size
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    int RockCount() const { return _setup->rockCount; }
    bool Owns(int rockID) const;
    // Makes the rock the player's and saves the list; false for an unknown rock or one owned already.
    bool Grant(int rockID);
    // Calls `granted` with each rock granted from now on (the shop redraws its button).
    void WhenGranted(std::function<void(int rockID)> granted);

private:
    const std::vector<bool>& Owned() const;
    void Load() const;
    void Save() const;

    engine::Configured<Setup> _setup;
    mutable std::vector<bool> _owned;
    mutable bool _loaded = false;
    std::vector<std::function<void(int)>> _granted;
};

}  // namespace game
