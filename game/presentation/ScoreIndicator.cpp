/*
 * Runs a damage number through two chained tweens: setting the text starts the float, its end
 * starts the fade, and the end of the fade destroys the object.
 */
#include "game/presentation/ScoreIndicator.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScoreIndicator::Start() {
    // The copy's own label from here on (SetScoreText ran on the template's one).
    ScoreText = GetSceneObject().GetComponent<GlyphLabel>();
}

void ScoreIndicator::SetScoreText(const std::string& score) {
    // The text may be set before Start has run, so an empty reference is filled here.
    if (!ScoreText) ScoreText = GetSceneObject().GetComponent<GlyphLabel>();
    if (GlyphLabel* label = ScoreText.Get()) label->SetText("-" + score);
    MoveUpAndDisappear();
}

void ScoreIndicator::MoveUpAndDisappear() {
    engine::Transform& t = GetTransform();
    engine::Tweens::Move(t, t.Position() + VectorOffset, MoveToTargetTime).OnComplete([this] { ReachTargetPosition(); });
}

void ScoreIndicator::ReachTargetPosition() {
    GlyphLabel* label = ScoreText.Get();
    // With no label there is nothing to fade, so the object goes at once.
    if (!label) {
        GetScene().Destroy(&GetSceneObject());
        return;
    }
    engine::Tweens::Fade(*label, 0.0f, FadeTime).OnComplete([this] { GetScene().Destroy(&GetSceneObject()); });
}

}  // namespace game
