/*
 * Turns a screen size into a scale factor, with 1 as the answer when a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(const glm::vec2& screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    if (mode_ == ScaleMode::Expand) return std::min(screenSize.x / referenceResolution_.x, screenSize.y / referenceResolution_.y);
    const float t = std::clamp(match_, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // Twice the reference width at half its height gives logs 1 and -1, so a match of 0.5 yields
    // 2^0 = 1.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
