/*
 * Derives the overlay's state from one running sum of seconds, measured against a length set by
 * the kind of ad, so number, bar and completion agree on when the countdown ends.
 */
#include "engine/ads/AdPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AdPlayback::AdPlayback(AdKind kind, AdNetwork network, std::string placement)
    : kind_(kind), network_(network), placement_(std::move(placement)) {}

float AdPlayback::Length() const { return kind_ == AdKind::Rewarded ? RewardedLength : InterstitialCloseDelay; }

bool AdPlayback::Advance(float seconds) {
    // A negative step counts as zero, so elapsed time never runs backwards.
    elapsed_ += std::max(seconds, 0.0f);
    return kind_ == AdKind::Rewarded && CountdownOver();
}

// A small tolerance so that 300 frames of 1/60 s count as the full 5 s despite float sums.
bool AdPlayback::CountdownOver() const { return elapsed_ + 1e-4f >= Length(); }

float AdPlayback::SecondsLeft() const { return CountdownOver() ? 0.0f : Length() - elapsed_; }

// Taking off the tolerance before rounding up stops float noise from adding a second: 2.00005 s
// left reads 2, not 3.
int AdPlayback::CountdownNumber() const { return static_cast<int>(std::ceil(SecondsLeft() - 1e-4f)); }

float AdPlayback::Progress() const { return CountdownOver() ? 1.0f : std::clamp(elapsed_ / Length(), 0.0f, 1.0f); }

bool AdPlayback::CanClose() const { return kind_ == AdKind::Rewarded || CountdownOver(); }

}  // namespace engine
