/*
 * Plays the panel's entrance when it is enabled and undoes it when it is disabled. The first
 * enabling records the resting pose, and ResetAnimation puts that pose back, so every showing
 * starts alike. The entrance is a chain: the group's growth ends in a laugh or a kill sound and
 * then starts the sign's drop. The button handlers only pass the choice on to the HUD.
 */
#include "game/screens/DeadGoblinUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/GameAudioManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/screens/GameHUDManager.h"

namespace game {
namespace {

glm::vec2 ScaleXY(const engine::RectTransform& rect) {
    const glm::vec3& s = rect.GetTransform().LocalScale();
    return {s.x, s.y};
}

void SetScaleXY(engine::RectTransform* rect, const glm::vec2& scale) {
    if (!rect) return;
    engine::Transform& t = rect->GetTransform();
    // A tween still running on this transform would overwrite the new scale on its next step, so
    // it is stopped first. The z scale is left as it is.
    engine::Tweens::KillTarget(&t);
    t.SetLocalScale({scale.x, scale.y, t.LocalScale().z});
}

}  // namespace

void DeadGoblinUIManager::OnEnable() {
    // Recorded before any tween starts; recording again on a later showing could catch a pose in
    // mid-animation.
    if (!_recorded) {
        _recorded = true;
        if (_setup->sign.Get()) _initialSignAnchoredPosition = _setup->sign->AnchoredPosition();
        if (_setup->group.Get()) _initialGroupScale = ScaleXY(*_setup->group.Get());
        if (_setup->continueElement.Get()) _initialContinueScale = ScaleXY(*_setup->continueElement.Get());
    }
    const EnemyManager* enemies = _setup->enemies.Get();
    // Counted as the panel opens and captured by value, so the reaction after the growth does not
    // depend on later changes. Without an enemy manager the count is 0, which selects the kill
    // sound.
    const int alive = enemies ? enemies->AliveEnemies() : 0;
    engine::RectTransform* group = _setup->group.Get();
    if (!group) return;
    // With the default 1.75 s of growth, the sign lands at 1.9 s and the laugh ends at about 2.85
    // s.
    engine::Tweens::Scale(group->GetTransform(), _setup->scale, _setup->scaleTime).OnComplete([this, alive] {
        if (alive != 0) {
            SetLaughing(true);
            StartRoutine(StopLaughin());
        } else if (GameAudioManager* audio = _setup->audio.Get()) {
            audio->PlayEnemyKill(2);
        }
        if (engine::RectTransform* sign = _setup->sign.Get()) engine::Tweens::AnchorPos(*sign, SignDropPosition, SignDropTime);
    });
}

engine::Routine DeadGoblinUIManager::StopLaughin() {
    co_await engine::WaitForSeconds(LaughTime);
    SetLaughing(false);
}

void DeadGoblinUIManager::SetLaughing(bool laughing) {
    if (!_setup->deadGoblin.Get()) return;
    if (auto* animator = _setup->deadGoblin->GetComponent<engine::Animator>()) animator->SetBool("laughin", laughing);
}

void DeadGoblinUIManager::ShowContinue() {
    engine::RectTransform* element = _setup->continueElement.Get();
    if (!element) return;
    engine::Tweens::Scale(element->GetTransform(), _setup->continueScale, ContinueTime).SetDelay(_setup->continueDelay);
}

void DeadGoblinUIManager::ContinuePlaying() {
    if (GameHUDManager* hud = _setup->hud.Get()) hud->OnNextLevelTap(false);
}

// Differs from ContinuePlaying only in the flag, which asks for the same level again.
void DeadGoblinUIManager::RestartLevel() {
    if (GameHUDManager* hud = _setup->hud.Get()) hud->OnNextLevelTap(true);
}

void DeadGoblinUIManager::BackToMenu() {
    if (GameHUDManager* hud = _setup->hud.Get()) hud->OnBackToMenuTap();
}

void DeadGoblinUIManager::ResetAnimation() {
    // Before the first showing the stored pose holds only the defaults, and applying them would
    // replace the layout's own values.
    if (!_recorded) return;
    SetScaleXY(_setup->group.Get(), _initialGroupScale);
    if (engine::RectTransform* sign = _setup->sign.Get()) {
        // The sign's drop is a tween on the rect itself, not on its transform, so it is stopped
        // here separately.
        engine::Tweens::KillTarget(sign);
        sign->SetAnchoredPosition(_initialSignAnchoredPosition);
    }
    SetScaleXY(_setup->continueElement.Get(), _initialContinueScale);
    // Needed when the panel is hidden within the 1.1 s of laughter, before StopLaughin has cleared
    // the flag.
    SetLaughing(false);
}

}  // namespace game
