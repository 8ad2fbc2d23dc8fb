#pragma once
// A loading screen any scene can carry: it grows in, its bar follows a short load, and when the load
// is done it publishes "Finished Loading".

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/menus/ResourceLoad.h"

namespace engine {
class Image;
}

namespace game {

class LoadingScreenManager : public engine::Component {
public:
    static inline LoadingScreenManager* Instance = nullptr;
    static constexpr float GrowTime = 0.25f;

    engine::Ref<engine::SceneObject> _loadingScreen;
    engine::Ref<engine::Image> _loadingBarFill;
    std::function<std::shared_ptr<ResourceLoad>()> _makeResourceLoad;  // the empty load when unset

    // For a scene control: shows the screen and starts the load.
    void LoadResources();

    bool IsLoading() const { return _isLoading; }
    const std::shared_ptr<ResourceLoad>& ResourceLoadRequest() const { return _resourceLoad; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _isLoading = false;
    std::shared_ptr<ResourceLoad> _resourceLoad;
};

}  // namespace game
