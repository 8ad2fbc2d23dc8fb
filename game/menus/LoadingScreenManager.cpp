#include "game/menus/LoadingScreenManager.h"

#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/menus/LoadingBar.h"

namespace game {

void LoadingScreenManager::Awake() {
    if (Instance == nullptr) Instance = this;
}

void LoadingScreenManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoadingScreenManager::LoadResources() {
    const auto startLoad = [this] {
        _resourceLoad = _makeResourceLoad ? _makeResourceLoad() : ResourceLoad::Empty();
        _isLoading = true;
    };
    GrowLoadingScreen(_loadingScreen.Get(), GrowTime, startLoad);
}

void LoadingScreenManager::Update() {
    if (!_isLoading || !_resourceLoad) return;
    if (!AdvanceLoad(*_resourceLoad, _loadingBarFill.Get())) return;
    EventManager::TriggerEvent("Finished Loading", EventArgs{});
    _isLoading = false;
}

}  // namespace game
