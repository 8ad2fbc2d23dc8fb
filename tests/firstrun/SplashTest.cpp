// The splash as a player meets it: the logo's pictures at its hops, the load, the scene it leads to,
// and the feedback under every new touch.

#include <algorithm>

#include <gtest/gtest.h>

#include "FirstRunFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/SplashScreenManager.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/SaveManager.h"

namespace game::test {
namespace {

// Runs the splash against its own clock: times in these tests count from the moment the scene is
// loaded, not from the start of the engine.
class Splash : public FirstRunFixture {
protected:
    // Frames until `seconds` have passed since the splash started.
    void RunTo(GameRun& r, float seconds) {
        while (engine::Time::Now() - started < static_cast<double>(seconds) - 1e-4) r.engine.StepFrames(1);
    }
    void Start(GameRun& r) {
        // The time is noted before the scene is loaded, so that RunTo measures from the very start
        // of the splash.
        started = engine::Time::Now();
        r.Start();
    }
    double started = 0.0;
    int TapBursts() {
        int bursts = 0;
        for (UiParticleBurst* burst : run->engine.Scenes().FindObjectsOfType<UiParticleBurst>()) {
            // The logo's debris is a UiParticleBurst as well, so bursts from touches are told
            // apart by the object's name.
            bursts += burst->GetSceneObject().Name() == "TapParticles" ? 1 : 0;
        }
        return bursts;
    }
};

// A frame length in seconds, with the name it gives to the test.
struct FrameCase {
    const char* name;
    float step;
};

class SplashTimeline : public Splash, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SplashTimeline, ShowsPictures0125AtTheHopsWithDebrisAndTheirSoundThenTheLoadingScreen) {
    GameRun& r = NewRun(GetParam().step);
    Start(r);
    r.engine.StepFrames(1);
    SplashScreenManager& splash = *SplashScreenManager::Instance;
    engine::SceneObject* logo = r.engine.Scenes().Find("PavrelLogo", true);
    engine::SceneObject* loading = r.engine.Scenes().Find("LoadingScreen", true);
    auto* debris = r.engine.Scenes().Find("LogoDebris", true)->GetComponent<UiParticleBurst>();
    ASSERT_TRUE(logo && loading && debris);

    // The rows build on each other: hops is the total so far, not the number since the row before.
    // The third hop goes straight from picture 2 to picture 5.
    const struct {
        float until;
        int picture;
        int hops;
    } moments[] = {{1.7f, 0, 0}, {2.6f, 1, 1}, {3.6f, 2, 2}, {5.6f, 5, 3}};
    for (const auto& m : moments) {
        RunTo(r, m.until);
        EXPECT_EQ(splash.ShownLogo(), m.picture) << "at " << m.until << " s";
        EXPECT_EQ(debris->Plays(), m.hops) << "at " << m.until << " s";
        // The fixture's clips last 30 seconds, so each sound started is still playing and the
        // number of voices equals the number of hops so far.
        EXPECT_EQ(r.sound.VoiceCount("rock_debris1"), m.hops) << "at " << m.until << " s";
        EXPECT_TRUE(logo->ActiveInHierarchy());
        EXPECT_FALSE(loading->ActiveInHierarchy());
        // The logo has to be at full size one frame after the first second. With quarter-second
        // frames that is 1.25 s, still before the first moment at 1.7 s.
        if (m.until > 1.0f + GetParam().step) EXPECT_FLOAT_EQ(logo->GetTransform().LocalScale().x, 1.0f);
    }
    // Only the shown picture is active.
    int shown = 0;
    // ActiveSelf reads each picture's own switch, whatever its parents are set to, and the search
    // has to include inactive objects to find the other five.
    for (int i = 0; i < 6; ++i) shown += r.engine.Scenes().Find("LogoPicture" + std::to_string(i), true)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    RunTo(r, 6.1f);
    EXPECT_FALSE(logo->ActiveInHierarchy());
    EXPECT_TRUE(loading->ActiveInHierarchy());
    EXPECT_TRUE(r.RunUntilScene(TutorialSceneBuilder::SceneName, 2.0f));
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SplashTimeline,
                         ::testing::Values(FrameCase{"SixtyFps", 1.0f / 60.0f}, FrameCase{"TwentyFps", 0.05f},
                                           FrameCase{"QuarterSecondFrames", 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Splash, EndsInTheTutorialUntilItHasBeenPlayedAndInTheGameAfter) {
    const struct {
        const char* name;
        bool played;
        const char* scene;
    } cases[] = {{"first run", false, TutorialSceneBuilder::SceneName}, {"later run", true, GameSceneBuilder::SceneName}};
    for (const auto& c : cases) {
        // The store belongs to the fixture and outlives each run, so the status has to be set for
        // both cases before the new run starts.
        store.SetInt("TutorialStatus", c.played ? 1 : 0);
        GameRun& r = NewRun();
        r.Start();
        EXPECT_TRUE(r.RunUntilScene(c.scene, 8.0f)) << c.name << " ended in " << r.Scene();
        EXPECT_EQ(SplashScreenManager::Instance(), nullptr) << "the splash is gone with its scene";
    }
}

TEST_F(Splash, EveryNewTouchGivesOneCrashAndOneBurstUnderItAndAHeldFingerNoMore) {
    GameRun& r = NewRun();
    Start(r);
    r.engine.StepFrames(2);
    // Two fingers down in one frame, one on each side of the screen.
    r.input.InjectTouchDown(1, {100.0f, 300.0f});
    // Both touches are injected before the next frame runs, so the splash has to handle two new
    // fingers in the same frame.
    r.input.InjectTouchDown(2, {400.0f, 300.0f});
    r.engine.StepFrames(1);
    EXPECT_EQ(TapBursts(), 2);
    EXPECT_EQ(r.sound.VoiceCount("rock_crash"), 2);
    std::vector<float> xs;
    for (UiParticleBurst* burst : r.engine.Scenes().FindObjectsOfType<UiParticleBurst>()) {
        if (burst->GetSceneObject().Name() == "TapParticles") {
            xs.push_back(burst->GetComponent<engine::RectTransform>()->AnchoredPosition().x);
        }
    }
    ASSERT_EQ(xs.size(), 2u);
    // 100 and 400 of 540 pixels: 170 and 470 reference units left and right of the middle.
    std::sort(xs.begin(), xs.end());
    // The bursts come in no promised order, hence the sorting. The screen is 540 pixels wide and
    // one pixel is two units: (100 - 270) * 2 = -340 and (400 - 270) * 2 = 260.
    EXPECT_NEAR(xs[0], -340.0f, 1.0f);
    EXPECT_NEAR(xs[1], 260.0f, 1.0f);

    // Held and moved: nothing more. A third finger during the loading screen: one more.
    r.input.InjectTouchMove(1, {120.0f, 320.0f});
    // Over five frames a finger taken for new in each frame would add crashes; the count has to
    // stay at 2.
    r.engine.StepFrames(5);
    EXPECT_EQ(r.sound.VoiceCount("rock_crash"), 2);
    r.input.InjectTouchUp(1, {120.0f, 320.0f});
    r.input.InjectTouchUp(2, {400.0f, 300.0f});
    // At 6.1 s the logo is gone and the loading screen is up, but the next scene has not replaced
    // the splash yet.
    RunTo(r, 6.1f);
    ASSERT_TRUE(r.engine.Scenes().Find("LoadingScreen")) << "the loading screen is showing";
    r.input.InjectTouchDown(3, {270.0f, 500.0f});
    r.engine.StepFrames(1);
    // The first two crashes are still playing and still counted, so one more touch makes 3.
    EXPECT_EQ(r.sound.VoiceCount("rock_crash"), 3);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The menu's sparks use the same placing as the splash's: under the finger that pressed.
TEST_F(Splash, TheMenusTapSparksLandUnderTheFinger) {
    // With the tutorial marked as played, the splash leads straight to the game scene, where the
    // menu is.
    store.SetInt("TutorialStatus", 1);
    store.SetInt("HasPersonalizedAds", 1);  // a returning player has answered the ad question
    GameRun& r = NewRun();
    Start(r);
    ASSERT_TRUE(r.RunUntilScene(GameSceneBuilder::SceneName, 8.0f));
    r.Seconds(0.5f);
    engine::SceneObject* settings = r.engine.Scenes().Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    // ScreenRect and the injected touches share the same screen coordinates, so this point serves
    // both as the tap and as the place where the sparks are expected.
    const glm::vec2 finger = settings->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    r.input.InjectTouchDown(1, finger);
    // Press and release are given a frame each, so the interface sees the finger down before it
    // sees it lifted.
    r.engine.StepFrames(1);
    r.input.InjectTouchUp(1, finger);
    r.engine.StepFrames(1);
    ASSERT_TRUE(r.engine.Scenes().Find("SettingsWindow")->ActiveInHierarchy()) << "the tap pressed the button";
    int bursts = 0;
    for (UiParticleBurst* burst : r.engine.Scenes().FindObjectsOfType<UiParticleBurst>()) {
        if (burst->GetSceneObject().Name() != "TapParticles") continue;
        ++bursts;
        const glm::vec2 at = burst->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        EXPECT_NEAR(at.x, finger.x, 2.0f);
        EXPECT_NEAR(at.y, finger.y, 2.0f);
    }
    // One burst for the whole tap: the release adds none, and neither does the button that was
    // pressed.
    EXPECT_EQ(bursts, 1);
}

}  // namespace
}  // namespace game::test
