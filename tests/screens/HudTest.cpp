// The HUD during play: the compact coin counter, the timer's stages and markers, pausing, and the bar
// that turns see-through over the rock.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/platform/AppPause.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/menus/CoinFormat.h"

namespace game::test {
namespace {

// Checks the coin formatter against a table, then the HUD in a running scene. The play tests that
// depend on time begin with StartPlaying, whose first swipe sets the timer going, and then step to
// moments measured from that swipe. Pausing stops the timer and the swipes but not the marker
// animations, so the tests check these apart. Saved values, level files and scene settings are
// written before Load, because the scene is built from them.
TEST(CompactCoins, ShortensThousandsAndMillionsWithOneDecimalUnlessItIsZero) {
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1000"},
                                                 {1001, "1K"},
                                                 {1050, "1K"},
                                                 {1500, "1.5K"},
                                                 {2000, "2K"},
                                                 {12345, "12.3K"},
                                                 {999999, "1000K"},
                                                 {1000000, "1000K"},
                                                 {1000001, "1M"},
                                                 {2500000, "2.5M"},
                                                 {-40, "-40"},
                                                 // exact halves in binary round away from zero
                                                 {1250, "1.3K"},
                                                 {12250, "12.3K"},
                                                 {1250000, "1.3M"},
                                                 {2250, "2.3K"}};
    // The short forms begin just above each limit: 1000 stays "1000" while 1001 becomes "1K", and
    // 1000000 is still "1000K" while 1000001 is "1M". 999999 rounds up to 1000.0 thousands and
    // keeps the K. 1250 is exactly 1.25 in binary and gives "1.3K", but 1.05 has no exact binary
    // form, and 1050 must give "1K". Negative amounts stay plain.
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatCompactCoins(amount), text) << amount;
}

class HudScreen : public ScreensFixture {
protected:
    // Leaves the level running with its clock just started. The swipe is what starts the timer, so
    // the time is read right after it and not after Play.
    void StartPlaying() {
        WriteLevel(1, {"1111111111", "1111111111"});  // 20 walkable cells: stages of 7, 7 and 10 s
        Load();
        ClearEnemies();
        Play();
        Swipe(Direction::Up);
        started = engine::Time::Now();
    }
    // Engine time of the first swipe, the zero point for the timer checks.
    double started = 0.0;
};

TEST_F(HudScreen, ShowsTheLevelAndTheSavedCoinsInTheCompactFormat) {
    store.SetInt("Coin", 1500);
    WriteLevel(3, {"111"});
    // Level 2 as the highest passed makes level 3 the one that loads.
    store.SetInt("MaxLevel", 2);
    Load();
    Frames(1);
    EXPECT_EQ(TextOf("LevelText"), "Level 3");
    EXPECT_EQ(TextOf("CoinCounterText"), "1.5K");
}

// The goal is readable before the clock runs: under each star, the second its stage ends.
TEST_F(HudScreen, EachStarOfTheTimerSaysWhenItsStageEndsBeforeTheFirstSwipe) {
    WriteLevel(1, {"1111111111", "1111111111"});  // 20 walkable cells: the stages end at 7, 14 and 24 s
    Load();
    const struct {
        const char* marker;
        const char* seconds;
    } markers[] = {{"FirstTimerItem", "7 s"}, {"SecondTimerItem", "14 s"}, {"ThirdTimerItem", "24 s"}};
    for (const auto& m : markers) {
        // Looks among the marker's own children, since each of the three markers has a label
        // called StageEnd.
        const engine::Transform* label = Find(m.marker)->GetTransform().Find("StageEnd");
        ASSERT_NE(label, nullptr) << m.marker;
        EXPECT_EQ(label->GetSceneObject().GetComponent<engine::Text>()->GetText(), m.seconds) << m.marker;
    }
}

// A level played from a file is not the player's level N: the bar and the card name the file.
TEST_F(HudScreen, ALevelPlayedFromAFileIsNamedByTheFileInTheBarAndOnTheCard) {
    const std::filesystem::path file = folder / "cave_draft.txt";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the scene reads it.
    std::ofstream(file) << "1111\n1000\n";
    GameSceneConfig config;
    config.levelFile = file;
    // Has to come before Load, so that the scene is built with the file as its level.
    GameSceneBuilder::Register(engine.Scenes(), config);
    Load();
    Play();
    // The name and extension alone, without the folder.
    EXPECT_EQ(TextOf("LevelText"), "cave_draft.txt");
    WinTwoMoveLevel();
    Frames(1);
    EXPECT_EQ(Card().Parts().title->GetText(), "cave_draft.txt complete!");
}

TEST_F(HudScreen, TheTimerRunsThroughItsStagesLosesAMarkerAtEachEndAndIsFullOnlyAfterTheLastRise) {
    StartPlaying();
    const struct {
        double at;
        float fill;
        bool first, second, third;
    } cases[] = {{3.5, 0.1f, true, true, true},    {7.0, 0.2f, true, true, true},    {8.6, 0.2571f, false, true, true},
                 {14.0, 0.45f, false, true, true}, {24.0, 0.7f, false, false, true}, {25.6, 1.0f, false, false, false}};
    // One run passes through all the moments, so they must stay in rising order. The fill reaches
    // 0.2, 0.45 and 0.7 at the stage ends: at 8.6 s, 1.6 s into the 7 s second stage, it is 0.2 +
    // 0.25 * 1.6 / 7 = 0.2571. A marker is still there at its stage's end and shrinks for 1.5 s,
    // so the first is gone by 8.6 s. The final rise from 0.7 to 1 is over by 25.6 s.
    for (const auto& c : cases) {
        SecondsAfter(started, c.at);
        EXPECT_NEAR(TimerFill(), c.fill, 0.004f) << c.at;
        EXPECT_EQ(Shown("FirstTimerItem"), c.first) << c.at;
        EXPECT_EQ(Shown("SecondTimerItem"), c.second) << c.at;
        EXPECT_EQ(Shown("ThirdTimerItem"), c.third) << c.at;
    }
    // Exact, unlike the loop's tolerance: the bar has to end completely full.
    EXPECT_EQ(TimerFill(), 1.0f);
    Timer().ResetTimer();
    EXPECT_EQ(TimerFill(), 0.0f);
    EXPECT_TRUE(Shown("FirstTimerItem") && Shown("SecondTimerItem") && Shown("ThirdTimerItem"));
    // Being active again is not enough, because the shrinking changed the marker's scale; the
    // reset must restore that too.
    EXPECT_EQ(Find("ThirdTimerItem")->GetTransform().LocalScale(), TimerBar::MarkerScale);
}

TEST_F(HudScreen, PausingFreezesTheTimerAndInputWhileALostMarkerStillShrinks) {
    StartPlaying();
    SecondsAfter(started, 8.0);  // stage 2; the first marker shrinks until 8.5 s
    Click("OpenPauseWindowButton");
    EXPECT_TRUE(Shown("PauseWindow"));
    // Taken 1 s into the second stage, at about 0.236. The later comparison is exact, since a
    // paused timer may not gain even one frame.
    const float fill = TimerFill();
    Seconds(5.0f);
    EXPECT_EQ(TimerFill(), fill);
    // The 0.5 s of shrinking left at the pause runs out during these 5 s, so the marker animation
    // does not depend on the timer.
    EXPECT_FALSE(Shown("FirstTimerItem"));
    EXPECT_FALSE(SwipeInput::Instance->CanSwipe());
    // Counted before the swipe, so that any move made under the pause window shows as a
    // difference.
    const int moves = Game().LevelPlayerMoves();
    Swipe(Direction::Down);
    Seconds(0.5f);
    EXPECT_EQ(Game().LevelPlayerMoves(), moves);

    Click("ClosePauseWindowButton");
    const double resumed = engine::Time::Now();
    EXPECT_FALSE(Shown("PauseWindow"));
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    SecondsAfter(resumed, 6.0);  // stage 2 goes on with the 6 s it had left
    EXPECT_NEAR(TimerFill(), 0.45f, 0.004f);
}

TEST_F(HudScreen, ComingBackToTheWindowDuringALevelOpensThePauseWindowButNotInTheMenu) {
    WriteLevel(1, {"11111", "11111"});
    Load();
    // The pause state is static and shared, so each SetPaused(true) is paired with a false; a
    // leftover pause would carry over into what runs next.
    engine::AppPause::SetPaused(true);  // the window loses focus over the menu
    engine::AppPause::SetPaused(false);
    EXPECT_FALSE(Shown("PauseWindow"));

    Play();
    engine::AppPause::SetPaused(true);
    Seconds(1.0f);
    engine::AppPause::SetPaused(false);
    EXPECT_TRUE(Shown("PauseWindow"));
    EXPECT_FALSE(SwipeInput::Instance->CanSwipe()) << "play goes on when the player closes the window";
    Seconds(1.0f);  // the window has grown in
    Click("ClosePauseWindowButton");
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
}

TEST_F(HudScreen, TheBarTurnsSeeThroughWhileTheRockIsInTheTopFifthOfTheScreen) {
    StartPlaying();
    engine::SceneObject* eye = Hud().GetScene().CreateObject("TestCamera");
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    camera->depth = -100;
    camera->SetPixelSize({540, 960});
    // The first of the bar's graphics stands for the whole bar.
    const engine::Graphic& part = *Hud().Parts().rockHUDBarCanvases.front().Get();
    const struct {
        float height;  // world y at 10 units in front of the camera; 60 degrees show about +-5.77
        float alpha;
    } cases[] = {{0.0f, 1.0f}, {3.0f, 1.0f}, {4.5f, 0.4f}, {-5.0f, 1.0f}};
    // The top fifth starts at 0.6 of the half height, about 3.46 here: 3.0 is just below it and
    // stays opaque, 4.5 is inside and drops to 0.4. The last case follows the see-through one, so
    // it also shows that the bar turns opaque again.
    for (const auto& c : cases) {
        Hud().UpdateGameHUDBarTransparency({0.0f, c.height, 10.0f});
        EXPECT_FLOAT_EQ(part.Tint().a, c.alpha) << c.height;
    }
}

}  // namespace
}  // namespace game::test
