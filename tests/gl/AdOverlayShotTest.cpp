// The ads' overlays, the banner and the review dialog on the real window and GL backend, at the two
// sizes the game is checked at, over a plain light scene so the backdrop's darkening shows. They are
// driven as the game drives them: through the ad manager component and the review prompt.
// PNGs stay in <build>/screenshots for a look.

#include <memory>
#include <optional>
#include <string>

#include "GameSceneShots.h"
#include "engine/ads/AdCanvasPresenter.h"
#include "engine/ads/AdMediation.h"
#include "engine/review/ReviewCanvasPresenter.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"

namespace gltest {
namespace {

using game::PavrelAdManager;

// The backdrop checks are measured against this colour: its luminance is 0.2126 x 0.78 + 0.7152 x
// 0.84 + 0.0722 x 0.9, about 0.83, bright enough for a darkening layer to show clearly.
constexpr glm::vec4 kSky{0.78f, 0.84f, 0.9f, 1.0f};

// Rec. 709 weights; they add up to 1, so black gives 0 and white gives 1, and the thresholds below
// are fractions of full white.
float LuminanceOf(const glm::vec3& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// A missing object is reported with EXPECT because ASSERT cannot be used in a function that
// returns a value. The test then goes on with an empty rectangle, for which LuminanceSpread gives
// -1, so the text checks fail as well instead of passing by accident.
engine::Rect RectOf(const char* name) {
    engine::SceneObject* object = engine::FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
}

class AdOverlayShots : public glshots::GlWindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        size = GetParam();
        engine::KeyValueStore::SetShared(&store);
        if (!OpenWindow("ad screenshots", size)) return;
        ads.Configure(engine::AdReadinessMode::Ready);
        engine.AddSystem(ads);
        Install(true);
        adPresenter = std::make_unique<engine::AdCanvasPresenter>(ads);
        reviewPresenter = std::make_unique<engine::ReviewCanvasPresenter>(review);

        // The builder runs at LoadSceneNow, not here, so AdMediation::Instance is read only after
        // the ads were configured and added to the engine.
        engine.Scenes().Register("Shots", [](engine::Scene& scene) {
            auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
            camera->backgroundColor = kSky;
            scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, nullptr);
        });
        engine.Scenes().LoadSceneNow("Shots");
        engine.StepFrames(2);  // the manager has started the package and asked for its ads
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which is why the
        // tests use the manager's Instance without checking it again.
        ASSERT_NE(PavrelAdManager::Instance, nullptr);
    }
    // The presenters refer to the ads and the review prompt and work on the interface, so they are
    // released here, in the reverse of the order they were made, rather than left to the fixture's
    // destructor.
    void BeforeTheInterfaceGoes() override {
        reviewPresenter.reset();
        adPresenter.reset();
    }
    // SetUp returns before adding the ads when no window opens, so they are removed only if there
    // was a platform, and that is noted before CloseWindow runs. The removal cannot be dropped:
    // the ads are a member of this class and are destroyed before the base fixture's members.
    void TearDown() override {
        const bool installed = platform != nullptr;
        CloseWindow();
        if (installed) engine.RemoveSystem(ads);
    }

    // Ads run on real time; long frames get there with few pictures drawn (the tall window draws slowly).
    void RealSeconds(float seconds) { SecondsInFrames(seconds, 0.25f); }

    // Hides the base fixture's Capture, hence the qualified call. The size is checked because the
    // tests work out pixel positions from it.
    Picture Capture(const std::string& kind) {
        const Picture picture = GlWindowFixture::Capture(ShotName(kind, size));
        EXPECT_EQ(picture.size, size);
        return picture;
    }

    // The spread of luminance over a rectangle: text drawn in it makes it far from uniform.
    static float LuminanceSpread(const Picture& picture, const engine::Rect& r) {
        // The limits start reversed, so a rectangle without pixels yields 0 - 1 = -1 and fails
        // every minimum asked of it.
        float lo = 1.0f, hi = 0.0f;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const float l = LuminanceOf(picture.At(x, y));
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        }
        return hi - lo;
    }
    // Fractions count from the lower left corner, as y grows upwards: fy 0.985 is just under the
    // top edge.
    static glm::vec2 Inside(const engine::Rect& r, float fx, float fy) { return {r.x + r.width * fx, r.y + r.height * fy}; }

    // What every full-screen dialog must show: a darkened frame around a light panel with text in it.
    void ExpectDialog(const Picture& picture, const char* panel, const char* text, float maxBackdropLuminance) {
        // The limit is relative to the undimmed scene: with 0.35 the corners must fall below about
        // 0.29, with 0.55 below about 0.46. Two opposite corners are sampled, so a backdrop that
        // covers only part of the frame is noticed.
        const float sky = LuminanceOf(glm::vec3(kSky));
        EXPECT_LT(picture.Luminance({4.0f, 4.0f}), sky * maxBackdropLuminance) << "the backdrop darkens the frame";
        EXPECT_LT(picture.Luminance({static_cast<float>(size.x) - 5.0f, static_cast<float>(size.y) - 5.0f}),
                  sky * maxBackdropLuminance);
        const engine::Rect p = RectOf(panel);
        EXPECT_GT(p.width, static_cast<float>(size.x) * 0.6f) << "the panel fills most of the width";
        EXPECT_LE(p.width, static_cast<float>(size.x));
        // Just inside the panel's top edge, between its rounded corners: the light panel face.
        EXPECT_GT(picture.Luminance(Inside(p, 0.5f, 0.985f), 1), 0.8f) << panel << " is drawn";
        EXPECT_GT(LuminanceSpread(picture, RectOf(text)), 0.35f) << text << " shows";
    }

    glm::ivec2 size{0};
    engine::AdMediation ads;
    // A fixed day replaces the real clock, so whether the prompt opens does not depend on when the
    // tests run.
    engine::ReviewPrompt review{store, [] { return std::chrono::sys_days{std::chrono::year{2024} / 5 / 14}; }};
    std::unique_ptr<engine::AdCanvasPresenter> adPresenter;
    std::unique_ptr<engine::ReviewCanvasPresenter> reviewPresenter;
};

TEST_P(AdOverlayShots, RewardedAdCountsDownOverADarkBackdropThenPaysAndCloses) {
    PavrelAdManager& manager = *PavrelAdManager::Instance;
    manager.LoadRewardedAds(engine::AdNetwork::Default, {});
    engine.StepFrames(2);
    ASSERT_TRUE(manager.IsRewardedAvailable());
    int rewards = 0;
    manager.ShowRewardedAd([&rewards] { ++rewards; }, [] {});
    RealSeconds(1.2f);
    const Picture picture = Capture("ad_rewarded");
    ExpectDialog(picture, "AdPanel", "AdCountdown", 0.35f);
    EXPECT_EQ(engine::FindObject("AdCountdown")->GetComponent<engine::Text>()->GetText(), "Reward in 4 s");
    EXPECT_GT(LuminanceSpread(picture, RectOf("AdTitle")), 0.35f);
    EXPECT_GT(LuminanceSpread(picture, RectOf("AdNetworkLabel")), 0.3f);
    const engine::Rect close = RectOf("AdCloseButton");
    // Sampled near the left edge, away from the label in the middle, so the colour is the button's
    // own.
    const glm::vec3 face =
        picture.At(static_cast<int>(close.x + close.width * 0.08f), static_cast<int>(close.y + close.height * 0.55f));
    EXPECT_GT(face.r, face.g + 0.25f) << "the close button is red";
    EXPECT_GT(LuminanceSpread(picture, close), 0.35f) << "its label shows";

    // A whole ad length is waited on top of the 1.2 s already played, so the ad is over whatever
    // the length is set to. The reward count must then be exactly 1: neither lost nor paid twice.
    RealSeconds(engine::AdPlayback::RewardedLength);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.Overlay(), nullptr) << "a finished rewarded ad closes by itself";
    const Picture after = Capture("ad_rewarded_closed");
    EXPECT_NEAR(after.Luminance({4.0f, 4.0f}), LuminanceOf(glm::vec3(kSky)), 0.03f) << "the overlay has gone";
}

TEST_P(AdOverlayShots, InterstitialKeepsItsCloseButtonLockedWhileTheCountdownRuns) {
    PavrelAdManager::Instance->ShowInsterstitialAd();
    RealSeconds(0.5f);
    ASSERT_NE(ads.Overlay(), nullptr);
    ASSERT_EQ(ads.Overlay()->Kind(), engine::AdKind::Interstitial);
    const Picture picture = Capture("ad_interstitial");
    ExpectDialog(picture, "AdPanel", "AdCountdown", 0.35f);
    EXPECT_EQ(engine::FindObject("AdCountdown")->GetComponent<engine::Text>()->GetText(), "You can close this in 3 s");
    EXPECT_FALSE(ui.Click("AdCloseButton").ok);
    // The same button is refused before this wait and accepted after it, so the countdown alone
    // makes the difference.
    RealSeconds(engine::AdPlayback::InterstitialCloseDelay);
    EXPECT_TRUE(ui.Click("AdCloseButton").ok);
    RealSeconds(0.25f);
    EXPECT_EQ(ads.Overlay(), nullptr);
}

TEST_P(AdOverlayShots, BannerIsAStripAlongTheBottomThatLeavesTheGameVisible) {
    PavrelAdManager::Instance->ShowBanner();
    engine.StepFrames(2);
    ASSERT_TRUE(ads.Banner().has_value());
    const Picture picture = Capture("ad_banner");
    const engine::Rect strip = RectOf("AdBanner");
    EXPECT_NEAR(strip.y, 0.0f, 1.0f);
    EXPECT_NEAR(strip.width, static_cast<float>(size.x), 1.0f);
    // The height scales with the window: 150 of 1920 gives 75 pixels at 540x960 and 150 at
    // 1080x1920.
    EXPECT_NEAR(strip.height, static_cast<float>(size.y) * 150.0f / 1920.0f, 2.0f);
    EXPECT_LT(picture.Luminance(Inside(strip, 0.03f, 0.5f), 1), 0.2f) << "the strip is dark";
    EXPECT_GT(LuminanceSpread(picture, RectOf("AdBannerLabel")), 0.35f) << "its label shows";
    const glm::vec2 middle{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f};
    EXPECT_NEAR(picture.Luminance(middle), LuminanceOf(glm::vec3(kSky)), 0.03f) << "nothing covers the game";
}

TEST_P(AdOverlayShots, ReviewDialogOffersFourAnswersAndHandsTheChosenOneBack) {
    std::optional<engine::ReviewAnswer> answer;
    ASSERT_TRUE(review.Request([&answer](engine::ReviewAnswer a) { answer = a; }));
    engine.StepFrames(1);
    const Picture picture = Capture("review_prompt");
    ExpectDialog(picture, "ReviewPanel", "ReviewTitle", 0.55f);
    EXPECT_GT(LuminanceSpread(picture, RectOf("ReviewBody")), 0.35f);
    const engine::Rect panel = RectOf("ReviewPanel");
    for (const char* name : {"ReviewRateButton", "ReviewPostponeButton", "ReviewFeedbackButton", "ReviewRefuseButton"}) {
        const engine::Rect button = RectOf(name);
        // With y growing upwards, this catches a button that slips out below the panel's lower
        // edge.
        EXPECT_GE(button.y, panel.y) << name << " sits inside the panel";
        EXPECT_GT(LuminanceSpread(picture, button), 0.35f) << name << " has its label";
        const glm::vec3 face =
            picture.At(static_cast<int>(button.x + button.width * 0.06f), static_cast<int>(button.y + button.height * 0.55f));
        // Distance in colour from a pale panel tone, not in brightness, so a button of similar
        // lightness but another hue still counts as distinct.
        EXPECT_GT(glm::length(face - glm::vec3(1.0f, 0.97f, 0.92f)), 0.3f) << name << " stands out from the panel";
    }
    ASSERT_TRUE(ui.Click("ReviewPostponeButton").ok);
    // The optional stays empty until the callback runs, and an empty one never equals an answer,
    // so this also proves the callback was called.
    EXPECT_EQ(answer, engine::ReviewAnswer::Postpone);
    EXPECT_FALSE(review.IsOpen());
}

// Both sizes are 9:16, so proportions hold while pixel counts double. The generator names the
// cases 540x960 and 1080x1920, using only characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Sizes, AdOverlayShots, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace gltest
