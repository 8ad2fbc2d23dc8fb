/*
 * Drives the ad package through simulated frames and checks what it reports: which events a shown
 * ad ends in, when networks become ready, and how banners and consent behave. The fixture
 * subscribes to the full-screen events up front, and tests compare the recorded list after running
 * time forward. Showing or closing an ad only queues its events, so a frame has to run before they
 * can be checked. Most tests set the networks' readiness before Initialize, since that is when the
 * clients start.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace adtest;
using engine::AdMediation;
using engine::BannerPosition;

namespace {

class Mediation : public AdFixture {
protected:
    // Subscribes before a test body runs, so events from the first show onwards are recorded.
    Mediation() { Record(); }
};

// ---- Overlay rules

struct CloseCase {
    AdKind kind;
    float closeAfter;  // seconds before the close button is pressed; < 0: never pressed
    // What CloseOverlay must return; not looked at when closeAfter is negative.
    bool closeAccepted;
    std::vector<AdEventType> events;  // after the show, 6 s of frames in all
};

TEST_F(Mediation, EachShowEndsInOneOutcomeByTheOverlayTimers) {
    // The times sit on either side of the limits: an interstitial can be closed from 3 s on, while
    // a rewarded ad can be closed early but then counts as skipped. Left alone for its 5 s, a
    // rewarded ad completes and closes by itself.
    const std::vector<CloseCase> cases{
        {AdKind::Interstitial, 2.9f, false, {}},  // refused before 3 s, and the ad stays up
        {AdKind::Interstitial, 3.0f, true, {AdEventType::Closed}},
        {AdKind::Rewarded, 0.5f, true, {AdEventType::Skipped, AdEventType::Closed}},
        {AdKind::Rewarded, 4.9f, true, {AdEventType::Skipped, AdEventType::Closed}},
        {AdKind::Rewarded, -1.0f, false, {AdEventType::Completed, AdEventType::Closed}},
    };
    ads.Initialize();
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::string(engine::AdKindName(c.kind)) + " closed after " + std::to_string(c.closeAfter));
        events.clear();
        if (c.kind == AdKind::Rewarded) {
            ads.ShowRewarded(AdNetwork::AdMob);
        } else {
            ads.ShowInterstitial(AdNetwork::AdMob);
        }
        ASSERT_NE(ads.Overlay(), nullptr);
        // Each case runs 6 s in all, so closing at 4.9 s leaves 1.1 s. That goes past the 5 s
        // countdown and shows that a skipped ad does not complete afterwards.
        float left = 6.0f;
        if (c.closeAfter >= 0.0f) {
            Seconds(c.closeAfter);
            left -= c.closeAfter;
            EXPECT_EQ(ads.CloseOverlay(), c.closeAccepted);
        }
        Seconds(left);
        EXPECT_EQ(EventTypes(), c.events);
        for (const AdEvent& e : events) {
            EXPECT_EQ(e.network, AdNetwork::AdMob);
            EXPECT_EQ(e.placement, "default");
            EXPECT_EQ(e.kind, c.kind);
        }
        // The interstitial refused at 2.9 s is still up here; at 6 s it is past its 3 s wait, so
        // this close must succeed.
        if (ads.Overlay()) {
            ASSERT_TRUE(ads.CloseOverlay());  // an interstitial left up
        }
        // Lets the Closed event of that late close arrive now, before the next case clears the
        // list; otherwise it would be counted there.
        Frames(1);
    }
}

TEST_F(Mediation, RewardedCountdownCompletesAfterFiveSecondsOfRealTime) {
    ads.Initialize();
    engine::Time::SetTimeScale(0.0f);  // a paused game does not stop the ad
    ads.ShowRewarded(AdNetwork::VendorAds, "menu");
    // Sixty frames make a second, so the 5 s ad takes 60 + 239 + 1 = 300 frames. After 60 there
    // are 4 s left; after 299 only 1/60 s is left and the number still reads 1, so it rounds up.
    Frames(60);
    ASSERT_NE(ads.Overlay(), nullptr);
    EXPECT_EQ(ads.Overlay()->CountdownNumber(), 4);
    Frames(239);
    EXPECT_EQ(ads.Overlay()->CountdownNumber(), 1);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(ads.Overlay(), nullptr);
    ASSERT_EQ(EventTypes(), (std::vector{AdEventType::Completed, AdEventType::Closed}));
    EXPECT_EQ(events[0].placement, "menu");
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Mediation, OneFullScreenAdAtATime) {
    ads.Initialize();
    ads.ShowInterstitial(AdNetwork::AdMob);
    // The open interstitial blocks readiness for other networks and for the other kind as well.
    // The rewarded request below then fails without disturbing the ad on screen.
    EXPECT_FALSE(ads.IsRewardedReady(AdNetwork::VendorAds));
    ads.ShowRewarded(AdNetwork::VendorAds);
    Frames(1);
    EXPECT_EQ(EventTypes(), std::vector{AdEventType::Failed});
    EXPECT_EQ(ads.Overlay()->Kind(), AdKind::Interstitial);
}

// ---- Readiness models

TEST_F(Mediation, ReadinessFollowsEachNetworksModel) {
    // Delayed takes the load time in seconds, then the chance that a load fills. AppLovin is
    // therefore ready after 2 s, inside the 3 s waited below, while a chance of 0 never gives an
    // ad.
    Networks(AdReadiness::Ready(), {{AdNetwork::AdColony, AdReadiness::Never()},
                                    {AdNetwork::AppLovin, AdReadiness::Delayed(2.0f, 1.0f)},
                                    {AdNetwork::AudienceNetwork, AdReadiness::Delayed(1.0f, 0.0f)}});
    EXPECT_FALSE(ads.IsRewardedReady(AdNetwork::AdMob)) << "nothing is ready before the package starts";
    ads.Initialize();
    struct Expect {
        AdNetwork network;
        bool clientUp, readyAtOnce, readyAfter3s;
    };
    const std::vector<Expect> expected{
        {AdNetwork::AdMob, true, true, true},
        {AdNetwork::AdColony, false, false, false},
        {AdNetwork::AppLovin, true, false, true},
        {AdNetwork::AudienceNetwork, true, false, false},  // loads forever, never fills
    };
    for (const Expect& e : expected) {
        // A client being up is separate from having an ad: the networks still loading have one,
        // and only the Never network has none.
        EXPECT_EQ(ads.IsClientInitialized(e.network), e.clientUp) << engine::AdNetworkName(e.network);
        EXPECT_EQ(ads.IsInterstitialReady(e.network), e.readyAtOnce) << engine::AdNetworkName(e.network);
    }
    Seconds(3.0f);
    for (const Expect& e : expected) {
        EXPECT_EQ(ads.IsInterstitialReady(e.network), e.readyAfter3s) << engine::AdNetworkName(e.network);
        EXPECT_EQ(ads.IsRewardedReady(e.network), e.readyAfter3s) << engine::AdNetworkName(e.network);
    }
}

TEST_F(Mediation, AShownDelayedAdIsUsedUpAndTheNextOneLoads) {
    Networks(AdReadiness::Delayed(1.0f, 1.0f));
    ads.Initialize();
    Seconds(1.0f);
    ads.ShowInterstitial(AdNetwork::AdMob);
    // Three seconds cover both the interstitial's wait before closing and the 1 s load of its
    // replacement.
    Seconds(3.0f);
    ASSERT_TRUE(ads.CloseOverlay());
    EXPECT_TRUE(ads.IsInterstitialReady(AdNetwork::AdMob)) << "reloaded while the first one played";
    ads.ShowInterstitial(AdNetwork::AdMob);
    EXPECT_FALSE(ads.IsInterstitialReady(AdNetwork::AdMob));
}

TEST_F(Mediation, ShowingWhereNothingIsReadyFailsOnTheNextFrame) {
    Networks(AdReadiness::Never());
    ads.Initialize();
    ads.ShowRewarded(AdNetwork::Default);
    EXPECT_TRUE(events.empty()) << "events never arrive inside a call";
    Frames(1);
    ASSERT_EQ(EventTypes(), std::vector{AdEventType::Failed});
    // The event carries the network as it was asked for, so Default is not turned into a real one.
    EXPECT_EQ(events[0].network, AdNetwork::Default);
    EXPECT_EQ(ads.Overlay(), nullptr);
}

TEST_F(Mediation, FillsRepeatForASeedAndLeaveTheSharedGameStreamAlone) {
    // Records 20 s of one package's readiness as 40 half-second steps, each as long as a load. It
    // uses its own AdMediation, updated by hand, so neither the engine's frames nor the fixture's
    // ads take part.
    const auto readyPattern = [](uint64_t seed) {
        AdMediation own;
        own.SetSeed(seed);
        own.SetReadiness(AdNetwork::AdMob, AdReadiness::Delayed(0.5f, 0.5f));
        own.Initialize();
        std::string pattern;
        for (int i = 0; i < 40; ++i) {
            own.Update(0.5f);
            const bool ready = own.IsRewardedReady(AdNetwork::AdMob);
            pattern += ready ? '1' : '0';
            if (ready) {
                // Showing uses up the ad so that another load has to be drawn, and closing takes
                // down the overlay that would block readiness in later steps.
                own.ShowRewarded(AdNetwork::AdMob);
                own.CloseOverlay();
            }
        }
        return pattern;
    };
    engine::Random::InitState(42);
    // Draws from a copy of the shared generator, which tells the next value without advancing the
    // real one. If the fills below used the shared stream, the last check would get a different
    // number.
    const int expectedNext = engine::Pcg32(engine::Random::Shared()).Range(0, 1000000);
    const std::string first = readyPattern(7);
    EXPECT_EQ(first, readyPattern(7));
    EXPECT_NE(first, readyPattern(8));
    // A pattern of only ones or only zeros would repeat without showing that chance was involved,
    // so both must occur.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expectedNext);
}

TEST_F(Mediation, TheCommandLineFlagSetsEveryNetwork) {
    using Model = AdReadiness::Model;
    const std::vector<std::pair<std::string, Model>> cases{
        {"none", Model::Never}, {"flaky", Model::Delayed}, {"ready", Model::Ready}};
    for (const auto& [flag, model] : cases) {
        EXPECT_TRUE(ads.ConfigureFromFlag(flag));
        for (const AdNetwork n : engine::AllAdNetworks) EXPECT_EQ(ads.Readiness(n).model, model) << flag;
    }
    engine::LogCapture log;
    // An unknown flag must leave the settings alone; "ready" came last in the loop, so Ready is
    // what has to remain.
    EXPECT_FALSE(ads.ConfigureFromFlag("sometimes"));
    EXPECT_EQ(ads.Readiness(AdNetwork::AdMob).model, Model::Ready);
    EXPECT_TRUE(log.Contains("unknown ad readiness \"sometimes\""));
}

// ---- Banners and consent

TEST_F(Mediation, OneBannerAtATimeOnlyWhereAClientSupportsIt) {
    Networks(AdReadiness::Ready(), {{AdNetwork::AppLovin, AdReadiness::Never()}});
    ads.Initialize();
    // Neither of the first two calls may put up a banner: AdColony is ready but has no banner
    // support, and AppLovin has no client under Never.
    ads.ShowBanner(AdNetwork::AdColony, BannerPosition::Bottom, AdMediation::SmartBannerSize);
    ads.ShowBanner(AdNetwork::AppLovin, BannerPosition::Bottom, AdMediation::SmartBannerSize);
    EXPECT_FALSE(ads.Banner());
    ads.ShowBanner(AdNetwork::AdMob, BannerPosition::Bottom, AdMediation::SmartBannerSize);
    // Without a network the banner belongs to Default and replaces AdMob's, which is why
    // destroying AdMob's banner below leaves it up.
    ads.ShowBanner(BannerPosition::Top);
    ASSERT_TRUE(ads.Banner());
    EXPECT_EQ(ads.Banner()->network, AdNetwork::Default);
    ads.DestroyBanner(AdNetwork::AdMob);
    EXPECT_TRUE(ads.Banner()) << "only the network's own banner goes";
    ads.DestroyBanner(AdNetwork::Default);
    EXPECT_FALSE(ads.Banner());
}

TEST_F(Mediation, ConsentGivenBeforeStartIsTheOneTheClientsStartWith) {
    // The later of the two calls wins, so the clients start with Granted. Revoking after
    // Initialize changes the current consent but not the recorded starting one.
    ads.RevokeConsent();
    ads.GrantConsent();
    ads.Initialize();
    ads.RevokeConsent();
    EXPECT_EQ(ads.ConsentAtInitialize(), engine::AdConsent::Granted);
    EXPECT_EQ(ads.Consent(), engine::AdConsent::Revoked);
}

}  // namespace
