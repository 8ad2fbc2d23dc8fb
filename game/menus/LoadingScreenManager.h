#pragma once
// A loading screen any scene can carry: it grows in, its bar follows a short load, and when the load
// is done it publishes "Finished Loading".

#include <functional>
#include <memory>

#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/menus/ResourceLoad.h"

namespace engine {
class Image;
}

namespace game {

class LoadingScreenManager : public engine::SingleInstance<LoadingScreenManager> {
public:
    static constexpr float GrowTime = 0.25f;

    struct Setup {
        engine::Ref<engine::SceneObject> loadingScreen;                   // grown in from scale 0
        engine::Ref<engine::Image> loadingBarFill;                        // the bar's fill amount
        std::function<std::shared_ptr<ResourceLoad>()> makeResourceLoad;  // the empty load when unset
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // For a scene control: shows the screen and starts the load.
    void LoadResources();

    bool IsLoading() const { return _isLoading; }
    const std::shared_ptr<ResourceLoad>& ResourceLoadRequest() const { return _resourceLoad; }

protected:
    void Update() override;

private:
    engine::Configured<Setup> _setup;
    bool _isLoading = false;
    std::shared_ptr<ResourceLoad> _resourceLoad;
};

}  // namespace game
