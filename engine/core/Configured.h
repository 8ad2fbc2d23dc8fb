#pragma once
// A component's scene configuration, given once while its scene is being built and only read after.
//
//   struct Setup { engine::Ref<engine::Text> scoreText; float blinkTime = 0.3f; };   // in the component
//   void Configure(Setup setup) { setup_.Give(*this, std::move(setup)); }
//   engine::Configured<Setup> setup_;                                                 // private
//   ...  setup_->scoreText->SetText("12");
//
// A second Configure, or one after the build scope closed, is refused with an error naming the object:
// a component must not change what it was built with while it runs.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class Setup>
class Configured {
public:
    // True when taken; a refused setup is logged and dropped, the first one stays.
    bool Give(const Component& owner, Setup setup) {
        if (given_) {
            Log::Errorf("{}: Configure called twice; the first setup stays", owner.GetSceneObject().Name());
            return false;
        }
        if (!owner.GetScene().IsBuilding()) {
            Log::Errorf("{}: Configure called outside the scene's build scope; ignored", owner.GetSceneObject().Name());
            return false;
        }
        value_ = std::move(setup);
        given_ = true;
        return true;
    }

    bool Given() const { return given_; }
    const Setup& operator*() const { return value_; }
    const Setup* operator->() const { return &value_; }

private:
    Setup value_{};
    bool given_ = false;
};

}  // namespace engine
