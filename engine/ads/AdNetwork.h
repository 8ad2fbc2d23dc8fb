#pragma once
// The ad networks the mediation package speaks to, the kinds of ad, and the names the log uses.
// The numbers are the networks' numbers in scene wiring (the ad test panel's buttons pass them).

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class AdNetwork : int {
    Default = 0,  // no network named: the package's own default network
    AdMob = 1,
    AdColony = 2,
    AppLovin = 3,
    AudienceNetwork = 4,
    VendorAds = 5,
};

enum class AdKind { Banner, Interstitial, Rewarded };

inline constexpr std::array<AdNetwork, 6> AllAdNetworks{AdNetwork::Default,  AdNetwork::AdMob,           AdNetwork::AdColony,
                                                        AdNetwork::AppLovin, AdNetwork::AudienceNetwork, AdNetwork::VendorAds};

std::string_view AdNetworkName(AdNetwork network);
std::string_view AdKindName(AdKind kind);
// The network with this wiring number, or nothing for a number no network has.
std::optional<AdNetwork> AdNetworkFromNumber(int number);

}  // namespace engine
