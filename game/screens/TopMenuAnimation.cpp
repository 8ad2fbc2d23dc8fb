/*
 * Enabling parks the rect at HidePosition and starts a routine that waits, then tweens it to
 * ShowPosition and switches the extra object on when the slide completes. ShowNavBar runs the same
 * routine without parking the rect first.
 */
#include "game/screens/TopMenuAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TopMenuAnimation::OnEnable() {
    _myTransform = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* rect = _myTransform.Get()) rect->SetAnchoredPosition(HidePosition);
    StartRoutine(DelayedShow());
}

void TopMenuAnimation::OnDisable() {
    // Left active, the extra object would already be on at the next enable, before the bar had
    // slid in.
    if (engine::SceneObject* extra = _enableOnAnimationComplete.Get()) extra->SetActive(false);
}

engine::Routine TopMenuAnimation::DelayedShow() {
    co_await engine::WaitForSeconds(Delay);
    engine::RectTransform* rect = _myTransform.Get();
    if (!rect) co_return;
    engine::Tweens::AnchorPos(*rect, ShowPosition, AnimationTime).OnComplete([this] {
        if (engine::SceneObject* extra = _enableOnAnimationComplete.Get()) extra->SetActive(true);
    });
}

void TopMenuAnimation::HideNavBar() {
    if (engine::RectTransform* rect = _myTransform.Get()) engine::Tweens::AnchorPos(*rect, HidePosition, AnimationTime);
}

void TopMenuAnimation::ShowNavBar() {
    if (IsActiveAndEnabled()) StartRoutine(DelayedShow());
}

}  // namespace game
