#pragma once
// What the package reports about a full-screen ad. Each rewarded show ends in exactly one of
// Completed, Skipped or Failed; each interstitial show in Closed or Failed. An overlay that was open
// also reports Closed when it goes away (after Completed or Skipped for a rewarded ad).

#include <string>

#include "engine/ads/AdNetwork.h"

namespace engine {

enum class AdEventType { Completed, Skipped, Closed, Failed };

struct AdEvent {
    AdEventType type = AdEventType::Failed;
    AdKind kind = AdKind::Rewarded;
    AdNetwork network = AdNetwork::Default;
    std::string placement;
};

}  // namespace engine
