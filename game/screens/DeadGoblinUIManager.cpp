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
    engine::Tweens::KillTarget(&t);
    t.SetLocalScale({scale.x, scale.y, t.LocalScale().z});
}

}  // namespace

void DeadGoblinUIManager::OnEnable() {
    if (!_recorded) {
        _recorded = true;
        if (Sign.Get()) _initialSignAnchoredPosition = Sign->AnchoredPosition();
        if (Group.Get()) _initialGroupScale = ScaleXY(*Group.Get());
        if (Continue.Get()) _initialContinueScale = ScaleXY(*Continue.Get());
    }
    const int alive = EnemyManager::Instance() ? EnemyManager::Instance()->AliveEnemies() : 0;
    engine::RectTransform* group = Group.Get();
    if (!group) return;
    engine::Tweens::Scale(group->GetTransform(), Scale, ScaleTime).OnComplete([this, alive] {
        if (alive != 0) {
            SetLaughing(true);
            StartRoutine(StopLaughin());
        } else if (GameAudioManager::Instance) {
            GameAudioManager::Instance->PlayEnemyKill(2);
        }
        if (engine::RectTransform* sign = Sign.Get()) engine::Tweens::AnchorPos(*sign, SignDropPosition, SignDropTime);
    });
}

engine::Routine DeadGoblinUIManager::StopLaughin() {
    co_await engine::WaitForSeconds(LaughTime);
    SetLaughing(false);
}

void DeadGoblinUIManager::SetLaughing(bool laughing) {
    if (!DeadGoblin.Get()) return;
    if (auto* animator = DeadGoblin->GetComponent<engine::Animator>()) animator->SetBool("laughin", laughing);
}

void DeadGoblinUIManager::ShowContinue() {
    engine::RectTransform* element = Continue.Get();
    if (!element) return;
    engine::Tweens::Scale(element->GetTransform(), ContinueScale, ContinueTime).SetDelay(_continueDelay);
}

void DeadGoblinUIManager::ContinuePlaying() {
    if (GameHUDManager::Instance) GameHUDManager::Instance->OnNextLevelTap(false);
}

void DeadGoblinUIManager::RestartLevel() {
    if (GameHUDManager::Instance) GameHUDManager::Instance->OnNextLevelTap(true);
}

void DeadGoblinUIManager::BackToMenu() {
    if (GameHUDManager::Instance) GameHUDManager::Instance->OnBackToMenuTap();
}

void DeadGoblinUIManager::ResetAnimation() {
    if (!_recorded) return;
    SetScaleXY(Group.Get(), _initialGroupScale);
    if (engine::RectTransform* sign = Sign.Get()) {
        engine::Tweens::KillTarget(sign);
        sign->SetAnchoredPosition(_initialSignAnchoredPosition);
    }
    SetScaleXY(Continue.Get(), _initialContinueScale);
    SetLaughing(false);
}

}  // namespace game
