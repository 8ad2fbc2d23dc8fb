/*
 * Gives networks and ad kinds fixed display strings and turns a wiring number back into a network
 * by searching AllAdNetworks.
 */
#include "engine/ads/AdNetwork.h"

namespace engine {

std::string_view AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::Default: return "Default";
        case AdNetwork::AdMob: return "AdMob";
        case AdNetwork::AdColony: return "AdColony";
        case AdNetwork::AppLovin: return "AppLovin";
        case AdNetwork::AudienceNetwork: return "Audience Network";
        case AdNetwork::VendorAds: return "VendorAds";
    }
    return "Unknown";
}

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
    }
    return "ad";
}

// The number is compared, not cast, so 5 gives VendorAds while 6 or -1 gives nullopt; a network
// absent from AllAdNetworks would not be found.
std::optional<AdNetwork> AdNetworkFromNumber(int number) {
    for (const AdNetwork network : AllAdNetworks) {
        if (static_cast<int>(network) == number) return network;
    }
    return std::nullopt;
}

}  // namespace engine
