/*
 * Starts a load once the screen has grown, advances it each frame and announces its end. Update
 * idles until the grow callback has set both the load and the flag.
 */
#include "game/menus/LoadingScreenManager.h"

#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/menus/LoadingBar.h"

namespace game {

void LoadingScreenManager::LoadResources() {
    const auto startLoad = [this] {
        _resourceLoad = _setup->makeResourceLoad ? _setup->makeResourceLoad() : ResourceLoad::Empty();
        _isLoading = true;
    };
    GrowLoadingScreen(_setup->loadingScreen.Get(), GrowTime, startLoad);
}

void LoadingScreenManager::Update() {
    if (!_isLoading || !_resourceLoad) return;
    if (!AdvanceLoad(*_resourceLoad, _setup->loadingBarFill.Get())) return;
    EventManager::TriggerEvent(events::FinishedLoading, EventArgs{});
    // Clearing the flag stops Update, so each load announces its end once.
    _isLoading = false;
}

}  // namespace game
