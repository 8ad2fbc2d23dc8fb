/*
 * Holds one owned flag per catalogue entry, loaded from the save on first use and repaired where
 * needed. Queries go through Owned, which triggers the load; Grant sets a flag, saves, then calls
 * the registered listeners.
 */
#include "game/progression/RockCollection.h"

#include "engine/core/Log.h"
#include "game/progression/SaveManager.h"

namespace game {

bool RockCollection::Owns(int rockID) const {
    const std::vector<bool>& owned = Owned();
    return rockID >= 0 && rockID < static_cast<int>(owned.size()) && owned[static_cast<size_t>(rockID)];
}

bool RockCollection::Grant(int rockID) {
    // Owns also loads the list, so _owned has its full size before the write below.
    if (rockID < 0 || rockID >= RockCount() || Owns(rockID)) return false;
    _owned[static_cast<size_t>(rockID)] = true;
    Save();
    engine::Log::Infof("Rock {} is the player's", rockID);
    for (const auto& granted : _granted) granted(rockID);
    return true;
}

void RockCollection::WhenGranted(std::function<void(int)> granted) {
    if (granted) _granted.push_back(std::move(granted));
}

// Read when first asked for: the saved values have been checked by then, and the rock in use is known.
const std::vector<bool>& RockCollection::Owned() const {
    if (!_loaded) Load();
    return _owned;
}

void RockCollection::Load() const {
    _loaded = true;
    SaveManager* save = _setup->save.Get();
    const size_t count = static_cast<size_t>(std::max(0, RockCount()));
    _owned.assign(count, false);
    if (count > 0) _owned[0] = true;
    // Empty both without a save manager and when nothing could be recovered; past the check below,
    // save is therefore not null.
    const auto stored = save ? save->RecoverSkinBoughtStatus() : std::nullopt;
    if (!stored) {
        Save();
        return;
    }
    const int inUse = save->GetCurrentSkin();
    // Entries missing from a short list stay false from the assign above; entries beyond the
    // catalogue are ignored and do not count as a repair.
    bool repaired = stored->size() < count;
    for (size_t i = 0; i < stored->size() && i < count; ++i) {
        if ((*stored)[i]) {
            _owned[i] = *(*stored)[i];
        } else {
            repaired = true;
            _owned[i] = static_cast<int>(i) == inUse;
        }
    }
    if (count > 0 && !_owned[0]) {
        _owned[0] = true;
        repaired = true;
    }
    if (repaired) Save();
}

void RockCollection::Save() const {
    if (SaveManager* save = _setup->save.Get()) {
        save->SaveSkinBoughtStatus(_owned);
    } else {
        engine::Log::Error("The rock collection has no SaveManager; the owned rocks are not saved");
    }
}

}  // namespace game
