#pragma once
// A burst of sparks under the finger on most of the menu's taps.

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

class TapSparks : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::SceneObject> canvas;  // the menu's canvas; the sparks go on it
        engine::Template tapParticles;            // the spark burst under a finger
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // Sparks at the first finger on the screen; nothing without one.
    void EmitTapParticles();

private:
    engine::Configured<Setup> _setup;
};

}  // namespace game
