/*
 * Supplies a template that builds a fresh burst object, with its settings, each time it is called.
 */
#include "game/menus/TapBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/UiParticleBurst.h"

namespace game {

engine::Template TapBurstTemplate() {
    return [](engine::Scene& scene) {
        engine::RectTransform* rect = engine::CreateUiObject(scene, "TapParticles", nullptr, glm::vec2(10.0f));
        UiBurstSettings burst;
        burst.count = 9;
        burst.distance = 120.0f;
        burst.sparkSize = 26.0f;
        burst.lifetime = 0.4f;
        burst.colors = {engine::Rgb(0xFFD54A), engine::Color(1.0f), engine::Rgb(0xFFA53A), engine::Rgb(0xFFF1B8)};
        // playOnStart and destroyWhenDone keep their true defaults, so a copy plays and removes
        // itself unaided. Nine sparks over four colours give the first colour three sparks.
        rect->GetSceneObject().AddComponent<UiParticleBurst>(burst);
        return &rect->GetSceneObject();
    };
}

}  // namespace game
