#pragma once
// How a network behaves on a machine with no real ad network behind it: always filled, never there, or
// filled after a load delay with some probability. A network that is never there also has no working
// client (no banners either), as when its SDK fails to start.

#include <optional>
#include <string_view>

namespace engine {

struct AdReadiness {
    enum class Model { Ready, Never, Delayed };

    Model model = Model::Ready;
    float loadDelay = 0.0f;  // seconds of real time a load takes (Delayed)
    float fillRate = 1.0f;   // chance 0..1 that a finished load has an ad (Delayed)

    static AdReadiness Ready() { return {}; }
    static AdReadiness Never() { return {Model::Never, 0.0f, 0.0f}; }
    static AdReadiness Delayed(float loadDelay, float fillRate) { return {Model::Delayed, loadDelay, fillRate}; }
};

// The whole-package settings the command line picks: every network ready, none, or flaky.
enum class AdReadinessMode { Ready, None, Flaky };

// "ready", "none" or "flaky"; nothing for any other text.
std::optional<AdReadinessMode> ParseAdReadinessMode(std::string_view text);

}  // namespace engine
