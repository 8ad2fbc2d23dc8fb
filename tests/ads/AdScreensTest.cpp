/*
 * Drives the visible side of the ad layer through simulated time and clicks by button name: the
 * full-screen overlay, the banner strip, the sliding rewarded button and the AdCheck test panel.
 * AdScreens adds the interface system and tweens to the ad fixture, and AdCheck builds on it by
 * loading the panel's scene with one network never ready. The overlay and banner tests create
 * their own AdCanvasPresenter, which turns the state of the ad package into scene objects that the
 * helpers look up. Expected texts and positions depend on how many seconds have been run before
 * each check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdFixture.h"
#include "engine/ads/AdCanvasPresenter.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdTestUIManager.h"
#include "game/ads/RewardedAdButton.h"
#include "game/scenes/AdCheckSceneBuilder.h"
#include "game/scenes/HouseAds.h"

using namespace adtest;
using game::AdTestUIManager;

namespace {

// The ad layer with its look: the interface toolkit (no fonts) and tweens running.
class AdScreens : public AdFixture {
protected:
    AdScreens() {
        engine.AddSystem(ui);
        game::AdCheckSceneBuilder::Register(engine.Scenes());
    }
    // The members are destroyed after this body and the engine, which belongs to a base class,
    // later still; without the removal the engine would hold a system that is already gone.
    ~AdScreens() override { engine.RemoveSystem(ui); }

    // False when the press is refused, as for a close button whose timer is still running, so
    // tests can assert on refusals too.
    bool Click(std::string_view name) { return ui.Click(name).ok; }
    bool Clickable(std::string_view name) {
        engine::Button* button = ui.FindButton(name);
        return button && button->IsInteractable();
    }
    std::string Countdown() {
        engine::SceneObject* label = engine.Scenes().Find("AdCountdown");
        return label ? label->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    // A missing bar gives -1, which no fill between 0 and 1 can be mistaken for.
    float Bar() {
        engine::SceneObject* bar = engine.Scenes().Find("AdProgress");
        return bar ? bar->GetComponent<engine::Image>()->FillAmount() : -1.0f;
    }

    engine::TweenManager tweens{engine};
    engine::UiSystem ui{""};
};

TEST_F(AdScreens, TheOverlayCoversTheScreenAndItsCloseButtonFollowsTheTimers) {
    engine::AdCanvasPresenter presenter(ads);
    Record();
    ads.Initialize();
    ads.ShowInterstitial(AdNetwork::AppLovin);
    Frames(1);
    EXPECT_TRUE(ui.IsPointerOverUi({540.0f, 100.0f})) << "the backdrop takes taps meant for the game";
    EXPECT_EQ(Countdown(), "You can close this in 3 s");
    // The interstitial refuses to close during its 3 seconds; the same click succeeds after they
    // have run, when the text is empty and the bar full.
    EXPECT_FALSE(Click("AdCloseButton"));
    Seconds(3.0f);
    EXPECT_EQ(Countdown(), "");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(Click("AdCloseButton"));
    Frames(1);
    EXPECT_EQ(engine.Scenes().Find("AdOverlayCanvas"), nullptr) << "hidden once closed";

    ads.ShowRewarded(AdNetwork::VendorAds);
    Frames(1);
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    EXPECT_NEAR(Bar(), 0.0f, 0.01f);
    // The count and the bar tell the same time: 2 of 5 seconds played, 3 to go.
    Seconds(2.0f);
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    EXPECT_NEAR(Bar(), 0.4f, 0.01f);
    // Unlike the interstitial, a rewarded ad can be closed before its time is up. Doing so at 2 of
    // 5 seconds reports Skipped and then Closed; the first Closed in the list below belongs to the
    // interstitial.
    EXPECT_TRUE(Click("AdCloseButton"));
    Frames(1);
    EXPECT_EQ(EventTypes(), (std::vector{AdEventType::Closed, AdEventType::Skipped, AdEventType::Closed}));
}

// The stand-in video advertises what lies ahead of the player: a rock they have reached is never offered.
TEST(HouseAds, OnlyTheNextRocksUpAreOffered) {
    // At most two rocks are expected, both above the player's level: level 6 gets those at 8 and
    // 10. At level 1000 none is left, so the list is empty.
    const struct {
        int playerLevel;
        std::vector<std::string> rocks;
    } cases[] = {
        {1, {"A rock that hits for 1 waits at player level 2", "A rock that hits for 1 waits at player level 3"}},
        {6, {"A rock that hits for 2 waits at player level 8", "A rock that hits for 2 waits at player level 10"}},
        {1000, {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = game::HouseAdLines(c.playerLevel);
        std::vector<std::string> rocks;
        for (const std::string& line : lines) {
            if (line.find("A rock") == 0) rocks.push_back(line);
        }
        EXPECT_EQ(rocks, c.rocks) << "player level " << c.playerLevel;
        // For level 1000 the rock list is empty, so both lines required here must be something
        // other than rocks.
        EXPECT_GE(lines.size(), 2u) << "the game's own invitations stay";
    }
}

TEST_F(AdScreens, TheBannerStripSitsAtTheEdgeItWasAskedFor) {
    engine::AdCanvasPresenter presenter(ads);
    ads.Initialize();
    struct Case {
        engine::BannerPosition position;
        engine::BannerSize size;
        float bottomY, width;  // screen pixels, y up from the bottom
    };
    // A top banner's lower edge lies its own height below the screen's top: 1920 - 150 = 1770. The
    // smart size spans the full 1080 width, while an explicit 320x50 keeps its 320.
    const std::vector<Case> cases{
        {engine::BannerPosition::Bottom, engine::AdMediation::SmartBannerSize, 0.0f, 1080.0f},
        {engine::BannerPosition::Top, engine::AdMediation::SmartBannerSize, 1920.0f - 150.0f, 1080.0f},
        {engine::BannerPosition::Bottom, {320, 50}, 0.0f, 320.0f},
    };
    for (const Case& c : cases) {
        // Each call replaces the banner before it without a hide in between, so the strip is
        // looked up again every round.
        ads.ShowBanner(AdNetwork::AdMob, c.position, c.size);
        engine::SceneObject* strip = engine.Scenes().Find("AdBanner");
        ASSERT_NE(strip, nullptr);
        // No frame runs in this test, so the layout has to be brought up to date by hand before
        // the rectangle is read.
        ui.UpdateLayout();
        const engine::Rect onScreen = strip->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_NEAR(onScreen.y, c.bottomY, 1.0f);
        EXPECT_NEAR(onScreen.width, c.width, 1.0f);
    }
    ads.HideBanner();
    EXPECT_EQ(engine.Scenes().Find("AdBanner"), nullptr);
}

TEST_F(AdScreens, ARewardedButtonSlidesInEachTimeItIsShown) {
    engine::SceneObject* object = scene().CreateObject("RewardedButton");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0.0f, 75.0f});
    object->AddComponent<game::RewardedAdButton>();
    // The slide is still under way at 0.25 s and finished by 0.55 s. The second round proves that
    // showing the button again starts the slide from its laid-out place and not from where the
    // last one ended.
    for (int shown = 0; shown < 2; ++shown) {
        Seconds(0.25f);
        EXPECT_LT(rect->AnchoredPosition().x, 0.0f);
        EXPECT_GT(rect->AnchoredPosition().x, game::RewardedAdButton::SlideToX);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, game::RewardedAdButton::SlideToX);
        object->SetActive(false);
        // Hiding puts the button back at once, with no frame needed.
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 75.0f));
        object->SetActive(true);
    }
    Seconds(0.1f);
    object->SetActive(false);  // hidden mid-slide: the slide must not carry on while hidden
    Seconds(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 75.0f));
}

// ---- The AdCheck scene

class AdCheck : public AdScreens {
protected:
    AdCheck() {
        // Readiness is set before the scene loads, so the panel's first check already finds
        // AudienceNetwork unavailable and the others ready.
        Networks(AdReadiness::Ready(), {{AdNetwork::AudienceNetwork, AdReadiness::Never()}});
        Seconds(10.0f);  // opened well into the run, as from the menu
        engine.Scenes().LoadSceneNow("AdCheck");
        Frames(1);  // the ad layer starts
        panel = engine.Scenes().FindObjectOfType<AdTestUIManager>();
    }
    AdTestUIManager* panel = nullptr;
};

TEST_F(AdCheck, ButtonsKeepTheirLaidOutStateUntilTheFirstCheck) {
    ASSERT_NE(panel, nullptr);
    // At 4.8 s the first check has not happened yet, so even the button of the network that is
    // never ready can be clicked. The further 0.3 s brings the total to 5.1 s, past the check, and
    // that button must then be off.
    Seconds(4.8f);
    EXPECT_TRUE(Clickable("AudienceNWRewardedButton"));
    EXPECT_FALSE(ads.Banner()) << "the banner waits for CheckTime too";
    Seconds(0.3f);
    const std::vector<std::pair<std::string, bool>> expected{
        {"AdmobInterstitialButton", true},       {"AdmobRewardedButton", true},       {"AdmobBannerButton", true},
        {"AudienceNWInterstitialButton", false}, {"AudienceNWRewardedButton", false}, {"AudienceNWBannerButton", false},
        {"AdColonyRewardedButton", true},        {"AdColonyBannerButton", true},  // as laid out: never touched by the panel
        {"AppLovinBannerButton", true},          {"VendorAdsRewardedButton", true},
    };
    for (const auto& [name, clickable] : expected) EXPECT_EQ(Clickable(name), clickable) << name;
    ASSERT_TRUE(ads.Banner());
    EXPECT_EQ(ads.Banner()->network, AdNetwork::AdMob);
}

TEST_F(AdCheck, ARewardedTestShowsTheSignOfItsOutcome) {
    engine::SceneObject* success = engine.Scenes().Find("RewardSuccess", true);
    engine::SceneObject* fail = engine.Scenes().Find("RewardFail", true);
    ASSERT_TRUE(success && fail);
    ASSERT_TRUE(Click("VendorAdsRewardedButton"));
    ASSERT_NE(ads.Overlay(), nullptr);
    EXPECT_EQ(ads.Overlay()->Network(), AdNetwork::VendorAds);
    // Just past the 5 seconds of the rewarded video, so it counts as watched to the end.
    Seconds(5.1f);
    EXPECT_TRUE(success->ActiveSelf());
    EXPECT_FALSE(fail->ActiveSelf());
    ASSERT_TRUE(Click("AdmobRewardedButton"));
    Seconds(1.0f);
    // Closed after 1 second, the ad counts as skipped. The success sign is still up from the first
    // ad, so this also checks that a new outcome takes the old sign down.
    ads.CloseOverlay();
    Frames(1);
    EXPECT_TRUE(fail->ActiveSelf());
    EXPECT_FALSE(success->ActiveSelf());
}

TEST_F(AdCheck, BackTakesThePanelsBannerAwayWithIt) {
    // BackButton loads a scene of this name; an empty one is enough to leave the panel without
    // building the game.
    engine.Scenes().Register("GameScene", [](engine::Scene&) {});
    Seconds(5.1f);
    ASSERT_TRUE(ads.Banner()) << "the panel shows one by itself";
    ASSERT_TRUE(Click("BackButton"));
    Frames(2);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "GameScene");
    EXPECT_FALSE(ads.Banner()) << "the menu has no banner over its bar";
    EXPECT_EQ(engine.Scenes().Find("AdBanner"), nullptr);
}

TEST_F(AdCheck, BannerAndInterstitialButtonsGoToTheirOwnNetwork) {
    ASSERT_TRUE(Click("AppLovinBannerButton"));
    EXPECT_EQ(ads.Banner()->network, AdNetwork::AppLovin);
    // Taking the banner down first leaves only the overlay to tell which network the next button
    // reached.
    ASSERT_TRUE(Click("HideBannerButton"));
    EXPECT_FALSE(ads.Banner());
    ASSERT_TRUE(Click("AdColonyInterstitialButton"));
    ASSERT_NE(ads.Overlay(), nullptr);
    EXPECT_EQ(ads.Overlay()->Network(), AdNetwork::AdColony);
    engine::LogCapture log;
    // A number that matches no network must end in a log message, which is caught only because the
    // capture exists before the call.
    panel->ShowBanner(42);
    EXPECT_TRUE(log.Contains("no ad network has the number 42"));
}

}  // namespace
