// The whole loop a player goes round: the menu, a level with its HUD, the level-complete window, the
// next level by its continue button, and back to the menu with the next unplayed level behind it.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/audio/GameAudioManager.h"
#include "engine/ui/Image.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class GameLoop : public ScreensFixture {
protected:
    GameLoop() {
        for (int level = 1; level <= 3; ++level) WriteLevel(level, {"1111", "1000"});
    }
    void WaitForContinue() {
        for (int i = 0; i < 600 && !Card().ContinueButtonsShown(); ++i) Frames(1);
        ASSERT_TRUE(Card().ContinueButtonsShown());
    }
    bool MenuUp() const { return Shown("MenuUI") && Shown("PlayButton") && !Shown("GameUI"); }
};

TEST_F(GameLoop, PlayGoesOnByContinueAndComesBackToTheMenuWithTheNextUnplayedLevelBehindIt) {
    Load();
    EXPECT_TRUE(MenuUp());
    EXPECT_EQ(TextOf("LevelText"), "Level 1") << "the HUD's label";

    Play();
    EXPECT_FALSE(Shown("MenuUI"));
    EXPECT_TRUE(Shown("GameUI") && Shown("RockHUDBar") && Shown("FirstTimerItem"));
    WinTwoMoveLevel();
    WaitForContinue();
    Click("ContinueButton");
    Seconds(Constants::LevelEndTime + 0.1f);
    EXPECT_EQ(Game().LoadedLevel(), 2);
    EXPECT_EQ(Hud().Parts().levelText->GetText(), "Level 2");
    EXPECT_TRUE(Shown("GameUI"));
    EXPECT_FALSE(Shown("MenuUI"));
    EXPECT_FALSE(Shown("MenuBars")) << "the menu's bars leave with the window";
    EXPECT_EQ(Find("RockHUDBar")->GetComponent<engine::RectTransform>()->AnchoredPosition().y, -40.0f) << "the bar is back";

    Seconds(Constants::LevelStartTime);  // the next rock drops in by itself
    WinTwoMoveLevel();
    WaitForContinue();
    Click("BackToMenuButton");
    Seconds(0.6f);  // the level is torn down and the next one built
    EXPECT_TRUE(MenuUp());
    EXPECT_EQ(Save().GetMaxLevelPast(), 2);
    EXPECT_EQ(Game().LoadedLevel(), 3);
    EXPECT_EQ(TextOf("MenuLevelText"), "-3") << "the menu's plate names the level behind it";
    EXPECT_FALSE(Graphics().IsMoving()) << "the rock waits for the play button";

    Play();
    EXPECT_TRUE(Shown("GameUI"));
    EXPECT_EQ(Hud().Parts().levelText->GetText(), "Level 3");
    WinTwoMoveLevel();
    EXPECT_EQ(Save().GetMaxLevelPast(), 3);
}

// A swipe made before the rock is in play is kept for the board it was made on, never dropped: while
// the rock drops in, and while the card closes and the next board comes. A pause forgets it.
TEST_F(GameLoop, ASwipeBeforeTheRockLandsIsPlayedWhenItLands) {
    Load();
    Click("PlayButton");
    Frames(3);
    ASSERT_FALSE(SwipeInput::Instance->CanSwipe()) << "the rock should still be dropping in";
    Swipe(Direction::Up);
    EXPECT_TRUE(Named("Swiped").empty()) << "played before the rock landed";
    Seconds(Constants::LevelStartTime + 0.6f);
    ASSERT_EQ(Named("Swiped").size(), 1u);
    EXPECT_EQ(Named("Swiped")[0].args.GetDirection("swipeDir"), Direction::Up);
    EXPECT_EQ(Levels().Grid().PlayerPos(), (GridPosition{0, 0})) << "the kept swipe rolled the rock up";

    // The card closes on Next Level; a swipe as the next board comes is played on it.
    Swipe(Direction::Right);
    for (int frame = 0; frame < 120 && !Game().CompletedLevel(); ++frame) Frames(1);
    WaitForContinue();
    Click("ContinueButton");
    Frames(5);
    Swipe(Direction::Up);
    Seconds(Constants::LevelEndTime + Constants::LevelStartTime + 0.6f);
    ASSERT_EQ(Game().LoadedLevel(), 2);
    EXPECT_EQ(Levels().Grid().PlayerPos(), (GridPosition{0, 0})) << "the swipe made as the card closed was lost";
}

TEST_F(GameLoop, ASwipeKeptBeforeAPauseIsNotPlayedAfterIt) {
    Load();
    Click("PlayButton");
    Frames(3);
    Swipe(Direction::Up);
    Pause().OpenPauseWindow();
    Seconds(Constants::LevelStartTime + 0.3f);
    Pause().ClosePauseWindow();
    Seconds(0.6f);
    EXPECT_TRUE(Named("Swiped").empty());
    EXPECT_EQ(Levels().Grid().PlayerPos(), (GridPosition{1, 0}));
}

// Restart in the pause window, by its button or the R key: the same level from its start, the
// attempt's painting and coins given up, a fresh timer; a roll under way cannot win it meanwhile.
TEST_F(GameLoop, RestartFromThePauseWindowStartsTheSameLevelOverAndCannotWinTheOldAttempt) {
    engine::Input input;
    engine.AddSystem(input);
    Load();
    Play();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the R key" : "RestartButton");
        Swipe(Direction::Up);
        Seconds(0.5f);
        ASSERT_EQ(Levels().Grid().PlayerPos(), (GridPosition{0, 0}));
        if (byKey) {
            Swipe(Direction::Right);  // the winning roll, still under way as the player pauses and restarts
            Frames(2);
            Pause().OpenPauseWindow();
            input.InjectKeyPress(engine::Key::R);
            Frames(1);
        } else {
            Pause().OpenPauseWindow();
            for (int i = 0; i < 60 && !ui.CanTap("RestartButton"); ++i) Frames(1);  // the card pops open
            Click("RestartButton");
        }
        EXPECT_FALSE(Shown("PauseWindow"));
        EXPECT_FLOAT_EQ(TimerFill(), 0.0f);
        Seconds(Constants::LevelEndTime + Constants::LevelStartTime + 0.3f);
        EXPECT_FALSE(Game().CompletedLevel());
        EXPECT_TRUE(Named("Level Complete").empty()) << "the old attempt's roll won the level";
        EXPECT_EQ(Save().GetMaxLevelPast(), 0);
        EXPECT_EQ(Game().LoadedLevel(), 1);
        EXPECT_EQ(Levels().Grid().PlayerPos(), (GridPosition{1, 0})) << "the rock is back on its start";
        EXPECT_EQ(Cell(0, 0), BlockState::Empty) << "the attempt's paint is gone";
        EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    }
    // The fresh attempt plays to its win as any other.
    WinTwoMoveLevel();
    EXPECT_EQ(Save().GetMaxLevelPast(), 1);
    engine.RemoveSystem(input);
}

// The pause window's Sound and Music buttons flip the settings' own switches: saved, applied and
// shown in both places; the buttons show the switches as they stand when the window opens.
TEST_F(GameLoop, ThePauseWindowsSoundButtonsFlipTheSettingsSwitches) {
    Load();
    Play();
    auto iconOf = [this](const char* button) {
        return Find(button)->GetTransform().Children().front()->GetSceneObject().GetComponent<engine::Image>()->Sprite();
    };
    auto* settingsMusic = GameHUDManager::Instance->GetScene().Find("MusicSlider", true)->GetComponent<engine::Slider>();
    Pause().OpenPauseWindow();
    for (int i = 0; i < 60 && !ui.CanTap("PauseMusicButton"); ++i) Frames(1);
    EXPECT_EQ(iconOf("PauseMusicButton"), engine::Icon::Music);
    Click("PauseMusicButton");
    EXPECT_FALSE(Save().MusicOn());
    EXPECT_FLOAT_EQ(settingsMusic->Value(), 0.0f);
    EXPECT_FALSE(GameAudioManager::Instance->MusicOn());
    EXPECT_EQ(iconOf("PauseMusicButton"), engine::Icon::MusicOff);
    Click("PauseSoundButton");
    EXPECT_FLOAT_EQ(Save().GetVolume(), 0.0f);
    EXPECT_EQ(iconOf("PauseSoundButton"), engine::Icon::SoundOff);
    Pause().ClosePauseWindow();

    // Changed in the settings meanwhile: the next pause shows it.
    settingsMusic->Flip();
    Pause().OpenPauseWindow();
    EXPECT_EQ(iconOf("PauseMusicButton"), engine::Icon::Music);
    EXPECT_TRUE(Save().MusicOn());
}

}  // namespace
}  // namespace game::test
