#include "game/menus/TopMenuAnimation.h"

#include "engine/tween/Tweens.h"

namespace game {

void TopMenuAnimation::OnEnable() {
    _myTransform = GetComponent<engine::RectTransform>();
    if (!_myTransform) return;
    // A slide left over from before the bar was hidden must not drag it off its hidden place.
    engine::Tweens::KillTarget(_myTransform.Get());
    _myTransform->SetAnchoredPosition(HidePosition);
    StartRoutine(DelayedShow());
}

void TopMenuAnimation::OnDisable() {
    if (_enableOnAnimationComplete) _enableOnAnimationComplete->SetActive(false);
}

engine::Routine TopMenuAnimation::DelayedShow() {
    co_await engine::WaitForSeconds(Delay);
    if (!_myTransform) co_return;
    engine::Tweens::AnchorPos(*_myTransform, ShowPosition, AnimationTime).OnComplete([extra = _enableOnAnimationComplete] {
        if (extra) extra->SetActive(true);
    });
}

void TopMenuAnimation::HideNavBar() {
    if (_myTransform) engine::Tweens::AnchorPos(*_myTransform, HidePosition, AnimationTime);
}

void TopMenuAnimation::ShowNavBar() {
    // A hidden bar comes in by itself the next time it is shown.
    if (IsActiveAndEnabled()) StartRoutine(DelayedShow());
}

}  // namespace game
