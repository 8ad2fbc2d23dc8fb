/*
 * Maps three exact, case-sensitive words to a readiness mode, so "Ready" or an empty text gives
 * nullopt.
 */
#include "engine/ads/AdReadiness.h"

namespace engine {

std::optional<AdReadinessMode> ParseAdReadinessMode(std::string_view text) {
    if (text == "ready") return AdReadinessMode::Ready;
    if (text == "none") return AdReadinessMode::None;
    if (text == "flaky") return AdReadinessMode::Flaky;
    return std::nullopt;
}

}  // namespace engine
