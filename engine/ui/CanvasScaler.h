#pragma once
// Scales a canvas with the window from a reference resolution: the game is laid out once for a
// 1080x1920 portrait screen. The factor blends (in log space) between matching the width (0) and
// matching the height (1), so a window of another shape keeps the chosen side in place.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& r) { referenceResolution_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(const glm::vec2& screenSize) const;

private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
};

}  // namespace engine
