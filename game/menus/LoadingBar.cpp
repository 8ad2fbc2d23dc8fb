/*
 * Grows a loading screen in before its load begins, then moves the load on one step per call.
 */
#include "game/menus/LoadingBar.h"

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void GrowLoadingScreen(engine::SceneObject* screen, float seconds, std::function<void()> then) {
    if (!screen) {
        then();
        return;
    }
    screen->SetActive(true);
    const engine::TweenHandle grow =
        engine::Tweens::Scale(screen->GetTransform(), 1.0f, seconds).SetEase(engine::Ease::InExpo).OnComplete(then);
    // An empty handle means no tween will run the callback, so the final scale and the callback
    // are applied here.
    if (!grow) {
        screen->GetTransform().SetLocalScale(glm::vec3(1.0f));
        then();
    }
}

bool AdvanceLoad(ResourceLoad& load, engine::Image* fill) {
    load.Advance();
    // Read after the step, so the bar includes it.
    if (fill) fill->SetFillAmount(load.Progress());
    return load.IsDone();
}

}  // namespace game
