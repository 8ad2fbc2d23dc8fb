// The whole loop a player goes round: the menu, a level with its HUD, the level-complete window, the
// next level by its continue button, and back to the menu with the next unplayed level behind it.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class GameLoop : public ScreensFixture {
protected:
    GameLoop() {
        for (int level = 1; level <= 3; ++level) WriteLevel(level, {"1111", "1000"});
    }
    void WaitForContinue() {
        for (int i = 0; i < 600 && !Hud().ContinueButtonsShown(); ++i) Frames(1);
        ASSERT_TRUE(Hud().ContinueButtonsShown());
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

}  // namespace
}  // namespace game::test
