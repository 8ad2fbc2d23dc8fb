#pragma once
// Scales a canvas with the window from a reference resolution: the game is laid out once for a
// 1080x1920 portrait screen. Expand (the default) fits the whole reference inside any window: a wider
// window gets a canvas of 1920 units' height and more width, a taller one 1080 units' width and more
// height, so nothing laid out for the reference is ever cut off and landscape windows gain room at the
// sides. MatchWidthOrHeight blends (in log space) between matching the width (0) and the height (1).

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { Expand, MatchWidthOrHeight };

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode) { mode_ = mode; }
    const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& r) { referenceResolution_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    // Switches to MatchWidthOrHeight.
    void SetMatchWidthOrHeight(float match) {
        mode_ = ScaleMode::MatchWidthOrHeight;
        match_ = match;
    }

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(const glm::vec2& screenSize) const;

private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    ScaleMode mode_ = ScaleMode::Expand;
    float match_ = 0.5f;
};

}  // namespace engine
