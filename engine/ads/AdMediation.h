#pragma once
// The ad mediation package: the seam where a real ad SDK would plug in. It keeps, per network, a client
// that works or not and an inventory of interstitial and rewarded ads that fills by the network's
// readiness model; it plays one full-screen ad at a time (see AdPlayback for the timers), shows one
// banner at a time, holds the player's data-privacy consent, and reports outcomes as events.
//
// Events are delivered from the package's frame step, never from inside a call, so a caller that
// shows an ad and stores its callbacks afterwards still gets them. The engine drives the frame step
// with real time (an ad plays on while the game is paused). Fills are drawn from the package's own
// generator, so ads never shift the shared game random stream that rebuilds levels from a seed.
//
// Placements name ad slots for reporting; every placement of a network draws on the same loaded ad.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPlayback.h"
#include "engine/ads/AdPresenter.h"
#include "engine/ads/AdReadiness.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AdConsent { Unknown, Granted, Revoked };

// Trackable: managers that hold it read it as gone once it is destroyed (a test's, or the app's at
// exit, may go before the scenes that subscribed to it).
class AdMediation : public EngineSystem, public Trackable {
public:
    using Listener = std::function<void(const AdEvent&)>;
    using ListenerId = int;

    // The process-wide package: the first one made, until it is destroyed.
    static AdMediation* Instance;

    static constexpr std::string_view DefaultPlacement = "default";
    static constexpr BannerSize SmartBannerSize{0, 150};  // full width, 150 reference pixels high (of 1920)

    AdMediation();
    ~AdMediation() override;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // ---- Configuration (any time; a changed network drops what it had loaded)
    void SetReadiness(AdNetwork network, const AdReadiness& readiness);
    const AdReadiness& Readiness(AdNetwork network) const;
    void Configure(AdReadinessMode mode);
    // The command line's `--ads ready|none|flaky`; any other text is logged and changes nothing.
    bool ConfigureFromFlag(std::string_view flag);
    // Reseeds the fill generator (tests; the default seed is fixed, so runs repeat).
    void SetSeed(uint64_t seed);
    // Not owned; null draws nothing.
    void SetPresenter(AdPresenter* presenter);

    // ---- Start-up and consent
    // Starts every network's client once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    void GrantConsent();
    void RevokeConsent();
    AdConsent Consent() const { return consent_; }
    // The consent the clients started with.
    AdConsent ConsentAtInitialize() const { return consentAtInitialize_; }

    // ---- Network clients
    bool IsClientInitialized(AdNetwork network) const;
    bool SupportsBanners(AdNetwork network) const;

    // ---- Full-screen ads; an empty placement is DefaultPlacement
    void LoadInterstitial(AdNetwork network, std::string_view placement = {});
    bool IsInterstitialReady(AdNetwork network, std::string_view placement = {}) const;
    // Opens the overlay, or reports Failed (next frame) when no interstitial is ready there.
    void ShowInterstitial(AdNetwork network, std::string_view placement = {});
    void LoadRewarded(AdNetwork network, std::string_view placement = {});
    bool IsRewardedReady(AdNetwork network, std::string_view placement = {}) const;
    void ShowRewarded(AdNetwork network, std::string_view placement = {});

    // The overlay's close button. False (and nothing happens) with no overlay or while an
    // interstitial may not be closed yet; closing a rewarded ad early skips it.
    bool CloseOverlay();
    // The ad on screen, or null.
    const AdPlayback* Overlay() const { return overlay_ ? &*overlay_ : nullptr; }

    // ---- Banners (one at a time; a new one replaces the old)
    void ShowBanner(AdNetwork network, BannerPosition position, BannerSize size);
    // On the default network with the smart-banner size.
    void ShowBanner(BannerPosition position);
    void HideBanner();
    // Takes the network's banner down if it is the one shown.
    void DestroyBanner(AdNetwork network, std::string_view placement = {});
    const std::optional<BannerState>& Banner() const { return banner_; }

    // ---- Events
    ListenerId Subscribe(AdKind kind, AdEventType type, Listener listener);
    void Unsubscribe(ListenerId id);

    // The frame step: finishes loads, runs the overlay's timers, delivers the events.
    void Update(float realSeconds);
    void BeginFrame(float unscaledDeltaTime) override { Update(unscaledDeltaTime); }

private:
    struct Slot {
        bool loaded = false;
        bool loading = false;
        float loadTimeLeft = 0.0f;
    };
    struct NetworkState {
        AdReadiness readiness;
        Slot interstitial;
        Slot rewarded;
    };
    struct Subscription {
        ListenerId id;
        AdKind kind;
        AdEventType type;
        Listener listener;
    };

    NetworkState& State(AdNetwork network);
    const NetworkState& State(AdNetwork network) const;
    Slot& SlotOf(AdKind kind, AdNetwork network);
    const Slot& SlotOf(AdKind kind, AdNetwork network) const;
    void Load(AdKind kind, AdNetwork network);
    bool IsReady(AdKind kind, AdNetwork network) const;
    void Show(AdKind kind, AdNetwork network, std::string_view placement);
    void FinishLoad(AdKind kind, AdNetwork network, Slot& slot);
    void CloseOverlayWith(AdEventType outcome);
    void Queue(AdEventType type, AdKind kind, AdNetwork network, std::string_view placement);
    void Deliver();

    std::array<NetworkState, AllAdNetworks.size()> networks_{};
    Pcg32 fills_;
    AdPresenter* presenter_ = nullptr;
    bool initialized_ = false;
    AdConsent consent_ = AdConsent::Unknown;
    AdConsent consentAtInitialize_ = AdConsent::Unknown;
    std::optional<AdPlayback> overlay_;
    std::optional<BannerState> banner_;
    std::vector<AdEvent> pending_;
    std::vector<Subscription> subscriptions_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace engine
