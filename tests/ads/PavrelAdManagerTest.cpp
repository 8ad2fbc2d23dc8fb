/*
 * Tests how PavrelAdManager chooses a network, reports rewarded outcomes, handles banners and
 * passes on the saved consent. Most tests set the readiness of the networks, start a manager
 * through the fixture, ask for an ad and then let simulated seconds pass until the package reports
 * how it ended. Outcome counts the callbacks that come back, so a missing, doubled or misdirected
 * report shows up as a wrong number. The order matters at the start: the manager fills in its
 * lists and initializes the package in its first frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdFixture.h"

using namespace adtest;
using engine::BannerPosition;
using game::PavrelAdManager;

namespace {

using Ads = AdFixture;

// Counts the callbacks of one rewarded show.
struct Outcome {
    int success = 0;
    int failure = 0;
    // Both callbacks hold a pointer to this Outcome, so it must stay alive and in place until the
    // show has ended or been turned down.
    PavrelAdManager::Callback Success() {
        return [this] { ++success; };
    }
    PavrelAdManager::Callback Failure() {
        return [this] { ++failure; };
    }
};

// ---- Priorities

TEST_F(Ads, EmptyPriorityListsGetTheirDefaultsAndSetOnesAreKept) {
    auto* manager = scene().CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, scene().FindObjectOfType<game::SaveManager>());
    // Set before the first frame, when empty lists get their defaults. This one must survive
    // untouched while the banner and rewarded lists, left empty, are filled.
    manager->InterstitialPriority = {AdNetwork::AppLovin};
    Frames(1);
    EXPECT_EQ(manager->BannerPriority, std::vector{AdNetwork::AdMob});
    EXPECT_EQ(manager->InterstitialPriority, std::vector{AdNetwork::AppLovin});
    EXPECT_EQ(manager->RewardedPriority, (std::vector{AdNetwork::AdMob, AdNetwork::VendorAds}));
    EXPECT_TRUE(ads.IsInitialized());
}

TEST_F(Ads, TheFirstReadyNetworkOfTheListShowsTheAd) {
    struct Case {
        std::vector<AdNetwork> notReady;
        std::optional<AdNetwork> shown;
    };
    // With AdMob out, the next in the list, VendorAds, shows the ad. With both out nothing is
    // shown, although the networks outside the list are still ready: the manager does not look
    // beyond its list.
    const std::vector<Case> cases{
        {{}, AdNetwork::AdMob},
        {{AdNetwork::AdMob}, AdNetwork::VendorAds},
        {{AdNetwork::AdMob, AdNetwork::VendorAds}, std::nullopt},
    };
    PavrelAdManager& manager = StartManager();
    for (const Case& c : cases) {
        Networks(AdReadiness::Ready());
        for (const AdNetwork n : c.notReady) ads.SetReadiness(n, AdReadiness::Never());
        for (const bool rewarded : {true, false}) {
            Outcome outcome;
            if (rewarded) {
                manager.ShowRewardedAd(outcome.Success(), outcome.Failure());
            } else {
                manager.ShowInsterstitialAd();
            }
            ASSERT_EQ(ads.Overlay() != nullptr, c.shown.has_value());
            if (!c.shown) continue;
            EXPECT_EQ(ads.Overlay()->Network(), *c.shown);
            // Lets the ad play long enough to be closed. It has to be gone before the next round,
            // since the last case expects no overlay at all.
            Seconds(5.0f);
            ads.CloseOverlay();
            Frames(1);
        }
    }
}

// ---- Rewarded callbacks

TEST_F(Ads, EachRewardedOutcomeRunsExactlyOneCallbackOnce) {
    enum class End { RunOut, ClosedEarly, CouldNotPlay };
    struct Case {
        End end;
        int success, failure;
    };
    // The numbers are the expected success and failure counts. An ad that is accepted but cannot
    // play counts as a failure, the same as one closed early.
    const std::vector<Case> cases{{End::RunOut, 1, 0}, {End::ClosedEarly, 0, 1}, {End::CouldNotPlay, 0, 1}};
    PavrelAdManager& manager = StartManager();
    for (const Case& c : cases) {
        Outcome outcome;
        if (c.end == End::CouldNotPlay) {
            ads.SetReadiness(AdNetwork::Default, AdReadiness::Never());
            // The Default network is asked for whatever its readiness.
            EXPECT_TRUE(manager.ShowRewardedAd(AdNetwork::Default, outcome.Success(), outcome.Failure(), {}));
        } else {
            manager.ShowRewardedAd(outcome.Success(), outcome.Failure());
        }
        if (c.end == End::ClosedEarly) {
            Seconds(1.0f);
            ASSERT_TRUE(ads.CloseOverlay());
        }
        // Long enough for the full video in the RunOut case, which gets its success without anyone
        // closing the overlay.
        Seconds(10.0f);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_FALSE(manager.HasPendingRewardCallbacks());
        // A stray second report of the same ad reaches nobody.
        manager.OnRewardedAdSeen(AdNetwork::AdMob, "default");
        manager.OnRewardedAdSkipped(AdNetwork::AdMob, "default");
        EXPECT_EQ(outcome.success + outcome.failure, 1);
    }
}

TEST_F(Ads, ASecondShowsOutcomeReachesOnlyItsOwnCallbacks) {
    PavrelAdManager& manager = StartManager();
    Outcome first, second;
    manager.ShowRewardedAd(first.Success(), first.Failure());
    // The first ad has played to its end but is not closed here before the second show begins.
    // Closing the second after 0.5 s must add a failure to second only and leave first at one
    // success.
    Seconds(5.0f);
    manager.ShowRewardedAd(second.Success(), second.Failure());
    Seconds(0.5f);
    ads.CloseOverlay();
    Frames(1);
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(first.failure, 0);
    EXPECT_EQ(second.success, 0);
    EXPECT_EQ(second.failure, 1);
}

TEST_F(Ads, NothingHappensWhenNoNetworkIsReady) {
    Networks(AdReadiness::Never());
    PavrelAdManager& manager = StartManager();
    Outcome outcome;
    EXPECT_FALSE(manager.IsRewardedAvailable());
    manager.ShowRewardedAd(outcome.Success(), outcome.Failure());
    manager.ShowInsterstitialAd();
    // Naming a network directly does not get round its readiness: AdMob and VendorAds turn the
    // request down with false. Null callbacks are accepted here.
    EXPECT_FALSE(manager.ShowRewardedAd(AdNetwork::AdMob, nullptr, nullptr, {}));
    EXPECT_FALSE(manager.ShowInsterstitialAd(AdNetwork::VendorAds, {}));
    Seconds(10.0f);
    EXPECT_EQ(ads.Overlay(), nullptr);
    // When no ad can be shown neither callback runs, so a caller waiting for one hears nothing;
    // nothing stays pending for a later ad to set off either.
    EXPECT_EQ(outcome.success + outcome.failure, 0);
    EXPECT_FALSE(manager.HasPendingRewardCallbacks());
}

TEST_F(Ads, WithoutTheAdPackageEveryCallIsQuiet) {
    // StartManager hands the manager whatever Instance holds, so it must be null before that call.
    // The last line of the test points it back at the fixture's package.
    engine::AdMediation::Instance = nullptr;  // the run has no package at all
    PavrelAdManager& manager = StartManager();
    Outcome outcome;
    manager.ShowRewardedAd(outcome.Success(), outcome.Failure());
    manager.ShowBanner();
    manager.ResetBanner();
    EXPECT_FALSE(manager.IsRewardedAvailable());
    EXPECT_FALSE(manager.IsBannerAvailable(AdNetwork::AdMob));
    EXPECT_EQ(outcome.success + outcome.failure, 0);
    engine::AdMediation::Instance = &ads;
}

// ---- Banners

TEST_F(Ads, BannersFollowTheListAndHideOnlyWhereAClientIsUp) {
    Networks(AdReadiness::Never(), {{AdNetwork::AdMob, AdReadiness::Ready()}, {AdNetwork::Default, AdReadiness::Ready()}});
    PavrelAdManager& manager = StartManager();
    EXPECT_TRUE(manager.IsBannerAvailable(AdNetwork::AdMob));
    EXPECT_FALSE(manager.IsBannerAvailable(AdNetwork::VendorAds));
    // Default is set ready above and is still not reported as available, yet asking for it by name
    // at the end of the test does show its banner.
    EXPECT_FALSE(manager.IsBannerAvailable(AdNetwork::Default));
    manager.ShowBanner();
    ASSERT_TRUE(ads.Banner());
    EXPECT_EQ(ads.Banner()->network, AdNetwork::AdMob);
    EXPECT_EQ(ads.Banner()->position, BannerPosition::Bottom);
    EXPECT_EQ(ads.Banner()->size, engine::AdMediation::SmartBannerSize);
    manager.HideBanner();
    EXPECT_FALSE(ads.Banner());
    // Brings a banner back after HideBanner has removed it, again from the network at the head of
    // the list.
    manager.ResetBanner();
    EXPECT_EQ(ads.Banner()->network, AdNetwork::AdMob);
    manager.ShowBanner(AdNetwork::AdMob, BannerPosition::Top, engine::BannerSize{320, 50});
    EXPECT_EQ(ads.Banner()->size, (engine::BannerSize{320, 50}));
    // Leaves the size open with nullopt, where the call before gave its own.
    manager.ShowBanner(AdNetwork::Default, BannerPosition::Bottom, std::nullopt);
    EXPECT_EQ(ads.Banner()->network, AdNetwork::Default);
}

// ---- Consent

TEST_F(Ads, TheSavedAnswerIsHandedToThePackageAtStart) {
    struct Case {
        std::optional<bool> answer;
        engine::AdConsent consent;
    };
    const std::vector<Case> cases{
        {std::nullopt, engine::AdConsent::Unknown}, {true, engine::AdConsent::Granted}, {false, engine::AdConsent::Revoked}};
    for (const Case& c : cases) {
        // A new package each round, because the consent under test is the one noted at
        // initialization, which an already started package would carry over from the previous
        // case.
        engine::AdMediation fresh;
        engine::AdMediation::Instance = &fresh;
        // Clears the previous round's answer, so each case starts as if nobody had been asked.
        store.DeleteAll();
        if (c.answer) game::SaveManager::Instance->SetPersonalizedAds(*c.answer);
        engine::SceneObject* object = scene().CreateObject("PavrelAdManager");
        object->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, scene().FindObjectOfType<game::SaveManager>());
        Frames(1);
        EXPECT_TRUE(fresh.IsInitialized());
        EXPECT_EQ(fresh.ConsentAtInitialize(), c.consent);
        // The manager goes while its package still exists, and Instance is moved off the local
        // package before the round ends and destroys it; otherwise both would be left pointing at
        // a dead object.
        scene().DestroyImmediate(object);
        engine::AdMediation::Instance = &ads;
    }
}

}  // namespace
