/*
 * Simulates ad networks: loading runs on timers, a seeded generator decides whether a load fills,
 * and one overlay plays at a time. Initialize starts a load for each network and kind that needs
 * one, and Update then moves everything on: loads first, then the overlay, then event delivery. A
 * show takes the slot's ad, opens the overlay and starts the replacement load. Outcomes are
 * collected in pending_ and reach listeners only through Deliver, while the presenter is called
 * directly as the state changes.
 */
#include "engine/ads/AdMediation.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint64_t FillSeed = 0x6164732d66696c6cULL;  // fixed, so every run fills the same way
constexpr std::array<AdKind, 2> FullScreenKinds{AdKind::Interstitial, AdKind::Rewarded};

std::string_view PlacementOrDefault(std::string_view placement) {
    return placement.empty() ? AdMediation::DefaultPlacement : placement;
}

std::string_view ConsentName(AdConsent consent) {
    switch (consent) {
        case AdConsent::Unknown: return "unknown";
        case AdConsent::Granted: return "granted";
        case AdConsent::Revoked: return "revoked";
    }
    return "unknown";
}

std::string_view EventName(AdEventType type) {
    switch (type) {
        case AdEventType::Completed: return "completed";
        case AdEventType::Skipped: return "skipped";
        case AdEventType::Closed: return "closed";
        case AdEventType::Failed: return "failed";
    }
    return "event";
}

// The flaky model: each network loads at its own pace and fills part of the time, so the game's
// priority lists meet networks that are sometimes ready and sometimes not.
AdReadiness FlakyReadiness(AdNetwork network) {
    switch (network) {
        // The numbers are the seconds per attempt and the share of attempts that fill. A failed
        // attempt starts over, so 2 seconds at 0.6 means about 3.3 seconds on average until an ad
        // is ready.
        case AdNetwork::Default: return AdReadiness::Delayed(2.0f, 0.6f);
        case AdNetwork::AdMob: return AdReadiness::Delayed(3.0f, 0.5f);
        case AdNetwork::AdColony: return AdReadiness::Delayed(4.0f, 0.4f);
        case AdNetwork::AppLovin: return AdReadiness::Delayed(3.0f, 0.5f);
        case AdNetwork::AudienceNetwork: return AdReadiness::Delayed(5.0f, 0.3f);
        case AdNetwork::VendorAds: return AdReadiness::Delayed(2.0f, 0.7f);
    }
    return AdReadiness::Never();
}

}  // namespace

AdMediation* AdMediation::Instance = nullptr;

AdMediation::AdMediation() : fills_(FillSeed) {
    if (!Instance) Instance = this;
}

AdMediation::~AdMediation() {
    // A later instance never took the pointer, so destroying it leaves the first one registered.
    // When the first goes, another living instance does not move up.
    if (Instance == this) Instance = nullptr;
}

// ---- Configuration

AdMediation::NetworkState& AdMediation::State(AdNetwork network) { return networks_[static_cast<size_t>(network)]; }
// Both overloads index by the enum's numeric value, so those values must stay below the size of
// AllAdNetworks, which sizes the array.
const AdMediation::NetworkState& AdMediation::State(AdNetwork network) const { return networks_[static_cast<size_t>(network)]; }

AdMediation::Slot& AdMediation::SlotOf(AdKind kind, AdNetwork network) {
    NetworkState& state = State(network);
    return kind == AdKind::Rewarded ? state.rewarded : state.interstitial;
}
const AdMediation::Slot& AdMediation::SlotOf(AdKind kind, AdNetwork network) const {
    const NetworkState& state = State(network);
    return kind == AdKind::Rewarded ? state.rewarded : state.interstitial;
}

void AdMediation::SetReadiness(AdNetwork network, const AdReadiness& readiness) {
    NetworkState& state = State(network);
    // Clears both slots, dropping loaded ads and running timers, so nothing gained under the old
    // model survives. An ad already on screen plays on, since overlay_ holds its own playback.
    state = NetworkState{};
    state.readiness = readiness;
    // Before Initialize no loads start here; Initialize starts them with whatever readiness is set
    // by then.
    if (initialized_) {
        for (const AdKind kind : FullScreenKinds) Load(kind, network);
    }
    // A network switched to Never no longer counts as initialised, so its banner comes down too.
    if (banner_ && banner_->network == network && !IsClientInitialized(network)) HideBanner();
}

const AdReadiness& AdMediation::Readiness(AdNetwork network) const { return State(network).readiness; }

void AdMediation::Configure(AdReadinessMode mode) {
    for (const AdNetwork network : AllAdNetworks) {
        switch (mode) {
            case AdReadinessMode::Ready: SetReadiness(network, AdReadiness::Ready()); break;
            case AdReadinessMode::None: SetReadiness(network, AdReadiness::Never()); break;
            case AdReadinessMode::Flaky: SetReadiness(network, FlakyReadiness(network)); break;
        }
    }
}

bool AdMediation::ConfigureFromFlag(std::string_view flag) {
    const std::optional<AdReadinessMode> mode = ParseAdReadinessMode(flag);
    if (!mode) {
        Log::Warningf("Ads: unknown ad readiness \"{}\" (ready, none or flaky); keeping the current one", flag);
        return false;
    }
    Configure(*mode);
    Log::Infof("Ads: every network is {}", flag);
    return true;
}

void AdMediation::SetSeed(uint64_t seed) { fills_.Seed(seed); }

void AdMediation::SetPresenter(AdPresenter* presenter) {
    presenter_ = presenter;
    if (!presenter_) return;
    // A presenter attached late is told what is already up, so it need not be registered before
    // the first ad.
    if (banner_) presenter_->BannerShown(*banner_);
    if (overlay_) presenter_->OverlayOpened(*overlay_);
}

// ---- Start-up and consent

void AdMediation::Initialize() {
    if (initialized_) return;
    // Must be set before the loads below, because Load does nothing until the client counts as
    // initialised.
    initialized_ = true;
    // A snapshot: later grants and revocations change consent_ alone.
    consentAtInitialize_ = consent_;
    Log::Infof("Ads: initialised with consent {}", ConsentName(consent_));
    // Clients keep their inventory filled on their own, as real SDKs do with automatic caching.
    for (const AdNetwork network : AllAdNetworks) {
        for (const AdKind kind : FullScreenKinds) Load(kind, network);
    }
}

void AdMediation::GrantConsent() {
    consent_ = AdConsent::Granted;
    Log::Info("Ads: personalised-ads consent granted");
}

void AdMediation::RevokeConsent() {
    consent_ = AdConsent::Revoked;
    Log::Info("Ads: personalised-ads consent revoked");
}

// ---- Network clients

bool AdMediation::IsClientInitialized(AdNetwork network) const {
    return initialized_ && State(network).readiness.model != AdReadiness::Model::Never;
}

bool AdMediation::SupportsBanners(AdNetwork network) const { return network != AdNetwork::AdColony; }

// ---- Full-screen ads

void AdMediation::Load(AdKind kind, AdNetwork network) {
    if (!IsClientInitialized(network)) return;
    const AdReadiness& readiness = State(network).readiness;
    if (readiness.model != AdReadiness::Model::Delayed) return;  // Ready is always filled
    Slot& slot = SlotOf(kind, network);
    // Repeated load calls are harmless: a loaded ad is kept and a running timer is not restarted.
    if (slot.loaded || slot.loading) return;
    slot.loading = true;
    slot.loadTimeLeft = readiness.loadDelay;
}

bool AdMediation::IsReady(AdKind kind, AdNetwork network) const {
    // One full-screen ad at a time: while one is up, no other counts as ready.
    if (overlay_ || !IsClientInitialized(network)) return false;
    // The Ready model never uses the slot's flags, so such a network can show ad after ad without
    // loading.
    if (State(network).readiness.model == AdReadiness::Model::Ready) return true;
    return SlotOf(kind, network).loaded;
}

void AdMediation::LoadInterstitial(AdNetwork network, std::string_view) { Load(AdKind::Interstitial, network); }
bool AdMediation::IsInterstitialReady(AdNetwork network, std::string_view) const {
    return IsReady(AdKind::Interstitial, network);
}
void AdMediation::ShowInterstitial(AdNetwork network, std::string_view placement) {
    Show(AdKind::Interstitial, network, placement);
}
void AdMediation::LoadRewarded(AdNetwork network, std::string_view) { Load(AdKind::Rewarded, network); }
bool AdMediation::IsRewardedReady(AdNetwork network, std::string_view) const { return IsReady(AdKind::Rewarded, network); }
void AdMediation::ShowRewarded(AdNetwork network, std::string_view placement) { Show(AdKind::Rewarded, network, placement); }

void AdMediation::Show(AdKind kind, AdNetwork network, std::string_view placement) {
    placement = PlacementOrDefault(placement);
    if (!IsReady(kind, network)) {
        Log::Infof("Ads: no {} ad ready on {} ({})", AdKindName(kind), AdNetworkName(network), placement);
        // A refused show, including one made while another ad is up, still answers with an event,
        // so a caller waiting for an outcome is not left hanging.
        Queue(AdEventType::Failed, kind, network, placement);
        return;
    }
    Slot& slot = SlotOf(kind, network);
    // The ad is used up here. The flag has to be cleared before Load below, which ignores a slot
    // that is still loaded.
    slot.loaded = false;
    overlay_.emplace(kind, network, std::string(placement));
    Load(kind, network);  // the next one starts loading while this one plays
    Log::Infof("Ads: showing {} from {} ({})", kind == AdKind::Rewarded ? "a rewarded ad" : "an interstitial",
               AdNetworkName(network), placement);
    if (presenter_) presenter_->OverlayOpened(*overlay_);
}

void AdMediation::FinishLoad(AdKind kind, AdNetwork network, Slot& slot) {
    // Cleared first, because the retry below goes through Load, which ignores a slot that is still
    // loading.
    slot.loading = false;
    const double fillRate = State(network).readiness.fillRate;
    // Compares a 32-bit draw with the fill rate scaled by 2^32. A rate of 0.5 gives the threshold
    // 2147483648, so exactly half of the possible draws fill; a rate of 1 always fills and 0 never
    // does. Double holds every 32-bit value exactly, so no draw is rounded across the threshold.
    slot.loaded = static_cast<double>(fills_.NextU32()) < fillRate * 4294967296.0;
    // The retry waits the full delay again, and retries go on until one fills.
    if (!slot.loaded) Load(kind, network);  // no fill: try again
}

bool AdMediation::CloseOverlay() {
    if (!overlay_ || !overlay_->CanClose()) return false;
    // Read before the overlay is closed, since the countdown state goes with it.
    const bool early = overlay_->Kind() == AdKind::Rewarded && !overlay_->CountdownOver();
    CloseOverlayWith(early ? AdEventType::Skipped : AdEventType::Closed);
    return true;
}

void AdMediation::CloseOverlayWith(AdEventType outcome) {
    // Takes the playback out before the reset, because the events below still need its kind,
    // network and placement. With overlay_ empty, the presenter's OverlayClosed already sees no ad
    // up, and a new one may be shown.
    const AdPlayback playback = std::move(*overlay_);
    overlay_.reset();
    // The outcome goes ahead of Closed: a skipped rewarded ad queues Skipped, then Closed. An
    // outcome of Closed is queued just once, by the next line.
    if (outcome != AdEventType::Closed) Queue(outcome, playback.Kind(), playback.Network(), playback.Placement());
    Queue(AdEventType::Closed, playback.Kind(), playback.Network(), playback.Placement());
    if (presenter_) presenter_->OverlayClosed();
}

// ---- Banners

void AdMediation::ShowBanner(AdNetwork network, BannerPosition position, BannerSize size) {
    if (!IsClientInitialized(network) || !SupportsBanners(network)) {
        Log::Infof("Ads: no banner on {}", AdNetworkName(network));
        // The refusal is only logged; no event is queued, and a banner already showing stays.
        return;
    }
    banner_ = BannerState{network, position, size};
    // A replacement arrives as another BannerShown with no BannerHidden in between, so presenters
    // must be able to restyle a visible banner.
    if (presenter_) presenter_->BannerShown(*banner_);
}

void AdMediation::ShowBanner(BannerPosition position) { ShowBanner(AdNetwork::Default, position, SmartBannerSize); }

void AdMediation::HideBanner() {
    // Without a banner the presenter is not called, so it hears BannerHidden once per banner taken
    // down.
    if (!banner_) return;
    banner_.reset();
    if (presenter_) presenter_->BannerHidden();
}

void AdMediation::DestroyBanner(AdNetwork network, std::string_view) {
    if (banner_ && banner_->network == network) HideBanner();
}

// ---- Events

AdMediation::ListenerId AdMediation::Subscribe(AdKind kind, AdEventType type, Listener listener) {
    // Ids count up from 1 and are not reused after Unsubscribe, so an old id cannot remove a newer
    // subscription.
    const ListenerId id = nextListenerId_++;
    subscriptions_.push_back({id, kind, type, std::move(listener)});
    return id;
}

void AdMediation::Unsubscribe(ListenerId id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void AdMediation::Queue(AdEventType type, AdKind kind, AdNetwork network, std::string_view placement) {
    // Copies the placement into a string, as the caller's view may be gone by the time the event
    // is delivered.
    pending_.push_back(AdEvent{type, kind, network, std::string(placement)});
}

void AdMediation::Deliver() {
    // Loops because listeners may queue more: a show that fails inside a listener is reported
    // before this call returns.
    while (!pending_.empty()) {
        // Swaps the batch out first, so events queued by a listener go into a fresh pending_ and
        // do not disturb the vector being walked.
        const std::vector<AdEvent> events = std::exchange(pending_, {});
        for (const AdEvent& event : events) {
            // A copy: a listener may subscribe or unsubscribe while it runs.
            const std::vector<Subscription> listeners = subscriptions_;
            for (const Subscription& s : listeners) {
                if (s.kind != event.kind || s.type != event.type) continue;
                // One listener's std::exception is logged and the remaining listeners and events
                // still get their turn.
                try {
                    s.listener(event);
                } catch (const std::exception& e) {
                    Log::Errorf("Ads: a listener of {} {} failed: {}", AdKindName(event.kind), EventName(event.type), e.what());
                }
            }
        }
    }
}

void AdMediation::Update(float realSeconds) {
    for (const AdNetwork network : AllAdNetworks) {
        for (const AdKind kind : FullScreenKinds) {
            Slot& slot = SlotOf(kind, network);
            if (!slot.loading) continue;
            slot.loadTimeLeft -= realSeconds;
            // The small tolerance stops float rounding in the summed frame times from costing an
            // extra frame. FinishLoad may restart this slot with its full delay; that timer first
            // counts down in the next Update.
            if (slot.loadTimeLeft <= 1e-4f) FinishLoad(kind, network, slot);
        }
    }
    if (overlay_) {
        // Advance returning true ends the ad as Completed; otherwise the presenter gets a refresh
        // every frame to keep the countdown current.
        if (overlay_->Advance(realSeconds)) {
            CloseOverlayWith(AdEventType::Completed);
        } else if (presenter_) {
            presenter_->OverlayChanged(*overlay_);
        }
    }
    // Runs last, so an ad that completes in this step is reported in the same step. An ad shown by
    // a listener here starts its timers with the next Update.
    Deliver();
}

}  // namespace engine
