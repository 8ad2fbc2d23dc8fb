#pragma once
// The logic of a full-screen ad while it is up: how long it has run, whether the player may close it
// and what closing it now means. An interstitial may be closed once it has run InterstitialCloseDelay
// seconds; a rewarded ad counts RewardedLength seconds down, completes when the count runs out and is
// skipped when the player closes it before that. Time is real time: a paused game does not stop an ad.

#include <string>

#include "engine/ads/AdNetwork.h"

namespace engine {

class AdPlayback {
public:
    static constexpr float InterstitialCloseDelay = 3.0f;  // seconds before the close button works
    static constexpr float RewardedLength = 5.0f;          // seconds of the rewarded countdown

    AdPlayback(AdKind kind, AdNetwork network, std::string placement);

    AdKind Kind() const { return kind_; }
    AdNetwork Network() const { return network_; }
    const std::string& Placement() const { return placement_; }
    float Elapsed() const { return elapsed_; }

    // Adds real seconds; true once a rewarded countdown has run out.
    bool Advance(float seconds);
    bool CountdownOver() const;
    // Seconds the countdown still shows: until completion (rewarded) or until closable (interstitial).
    float SecondsLeft() const;
    // Whole seconds as the overlay prints them (2.3 s left reads "3").
    int CountdownNumber() const;
    // How far the countdown has run, 0 to 1: what the overlay's bar shows beside the number.
    float Progress() const;
    bool CanClose() const;

private:
    float Length() const;

    AdKind kind_;
    AdNetwork network_;
    std::string placement_;
    float elapsed_ = 0.0f;
};

}  // namespace engine
