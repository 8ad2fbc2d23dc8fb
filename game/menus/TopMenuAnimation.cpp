#include "game/menus/TopMenuAnimation.h"

#include "engine/tween/Tweens.h"

namespace game {

void TopMenuAnimation::OnEnable() {
    _myTransform = GetComponent<engine::RectTransform>();
    if (!_myTransform) return;
    // A slide left over from before the bar was hidden must not drag it off its hidden place.
    engine::Tweens::KillTarget(_myTransform.Get());
    _myTransform->SetAnchoredPosition(_setup->hidePosition);
    StartRoutine(DelayedShow());
}

void TopMenuAnimation::OnDisable() {
    if (_setup->enableOnAnimationComplete) _setup->enableOnAnimationComplete->SetActive(false);
}

engine::Routine TopMenuAnimation::DelayedShow() {
    co_await engine::WaitForSeconds(_setup->delay);
    if (!_myTransform) co_return;
    engine::Tweens::AnchorPos(*_myTransform, _setup->showPosition, _setup->animationTime)
        .OnComplete([extra = _setup->enableOnAnimationComplete] {
            if (extra) extra->SetActive(true);
        });
}

void TopMenuAnimation::HideNavBar() {
    if (_myTransform) engine::Tweens::AnchorPos(*_myTransform, _setup->hidePosition, _setup->animationTime);
}

void TopMenuAnimation::ShowNavBar() {
    // A hidden bar comes in by itself the next time it is shown.
    if (IsActiveAndEnabled()) StartRoutine(DelayedShow());
}

}  // namespace game
