/*
 * Starts one endless tween between the material's own colour and ToColor, bound to the renderer
 * because the callbacks hold a bare pointer to that renderer's material; without a renderer
 * nothing starts.
 */
#include "game/presentation/GoldNugget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void GoldNugget::Start() {
    auto* renderer = GetSceneObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    engine::Material* material = &renderer->MaterialInstance();
    engine::Tweens::To<glm::vec4>([material] { return material->Color(); },
                                  [material](const glm::vec4& c) { material->SetColor(c); }, ToColor, Time)
        .SetDelay(Delay)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*renderer);
}

}  // namespace game
