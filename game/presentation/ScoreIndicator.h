#pragma once
// The floating damage number over a hit enemy: shows "-" and the damage, floats by VectorOffset,
// fades out and removes itself (0.9 s with the defaults).

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/IScoreText.h"
#include "game/presentation/GlyphLabel.h"

namespace game {

class ScoreIndicator : public engine::Component, public IScoreText {
public:
    engine::Ref<GlyphLabel> ScoreText;
    glm::vec3 VectorOffset{0.0f, 0.6f, -0.4f};
    float MoveToTargetTime = 0.5f;
    float FadeTime = 0.4f;

    void SetScoreText(const std::string& score) override;
    void MoveUpAndDisappear();
    void ReachTargetPosition();

protected:
    void Start() override;
};

}  // namespace game
