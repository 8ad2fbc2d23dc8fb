// The level-complete window as the player meets it: what shows when, the stars and bonus line, the
// experience bar and its level-up popup, the panels, and going on, replaying or leaving by its buttons.

#include <gmock/gmock.h>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/menus/UiParticleBurst.h"
#include "game/screens/RockPicture.h"

namespace game::test {
namespace {

// Wins the two-move level in a running game, or opens the window directly through the HUD, and
// then reads the level-complete window from the scene objects by name. Tests that depend on saved
// progress write it to the store before the level is loaded. Timing checks step the game to
// instants counted from the win, in rising order, because the clock only runs forward. The
// parameterised fixtures below derive from this one, so they share its helpers and its winTime.
class LevelComplete : public ScreensFixture {
protected:
    // Half-way through player level 1 (30 points), with room for the level's few points.
    void StartWithRoomInTheLevel() {
        store.SetInt("XPLevel", 1);
        // 15 of 30 points makes the bar start at 15 / 30 = 0.5, the start value the timing test
        // expects.
        store.SetInt("XPAmount", 15);
    }
    void WinOnce() {
        WriteTwoMoveLevel();
        Load();
        Play();
        // Kept so that later checks can name an instant after the win, such as winTime + 2.45,
        // instead of adding up the waits made so far.
        winTime = WinTwoMoveLevel();
    }
    // The bar has finished and the continue buttons are in.
    void WaitForContinue() {
        // The limit of 600 frames turns buttons that never come in into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 600 && !Card().ContinueButtonsShown(); ++i) Frames(1);
        ASSERT_TRUE(Card().ContinueButtonsShown());
    }
    double winTime = 0.0;
};

TEST_F(LevelComplete, OpensWithStarsThenCountsUpAtPointSixAndFillsTheBarAtTwoAndAHalfBeforeContinueShows) {
    StartWithRoomInTheLevel();
    WinOnce();
    const ExpManager& exp = *ExpManager::Instance();
    // The times below hold only for a single fill. A level-up would fill the bar to its end, empty
    // it and start again, so this stops the test if the win's points reached level 2.
    ASSERT_EQ(exp.PastXPLevel(), exp.CurrentXPLevel());
    const float start = 0.5f;
    const float end = static_cast<float>(exp.CurrentXPAmount()) / static_cast<float>(ExpManager::CalculateXPFromLevel(1));
    const char* stats[] = {"LevelEndCoinsText", "LevelEndFlattenedEnemies", "LevelEndMoves", "LevelEndXPCounter"};

    Frames(1);
    EXPECT_TRUE(Shown("LevelCompleteWindow"));
    EXPECT_TRUE(Shown("PerfectLevelAnimation"));
    EXPECT_FALSE(Shown("ImperfectLevelAnimation"));
    EXPECT_EQ(TextOf("LevelEndBonusText"), "+30% coins");
    for (const char* star : {"LevelCompleteStar1", "LevelCompleteStar2", "LevelCompleteStar3"}) EXPECT_TRUE(Shown(star)) << star;
    for (const char* stat : stats) EXPECT_EQ(TextOf(stat), "0") << stat;

    // Just short of 0.6 s, when the counting starts, so the counters must still read zero.
    SecondsAfter(winTime, 0.55);
    for (const char* stat : stats) EXPECT_EQ(TextOf(stat), "0") << stat;
    EXPECT_EQ(Find("RockHUDBar")->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 280.0f) << "the bar slid away";
    SecondsAfter(winTime, 1.0);
    // Read in mid-count and compared below: a counter on its way to 2 moves must not have run past
    // 2.
    const int midway = std::stoi(TextOf("LevelEndMoves"));
    EXPECT_GT(std::stoi(TextOf("LevelEndXPCounter")), 0);
    SecondsAfter(winTime, 1.65);
    EXPECT_LE(midway, 2);
    EXPECT_EQ(TextOf("LevelEndCoinsText"), std::to_string(Game().LevelCoinAmount()));
    EXPECT_EQ(TextOf("LevelEndMoves"), "2");
    EXPECT_EQ(TextOf("LevelEndXPCounter"), std::to_string(Game().LastLevelXP()));

    // The last look before the fill starts at 2.5 s; the bar must still stand at its old share.
    SecondsAfter(winTime, 2.45);
    EXPECT_FLOAT_EQ(XPBar(), start) << "the bar waits for 2.5 s";
    EXPECT_FALSE(Card().ContinueButtonsShown());
    // A whole bar takes 1.4 s to fill, so a part takes its share of that. If the win brought the
    // bar from 0.5 to 0.7, the fill would last 0.2 * 1.4 = 0.28 s, with this check at 2.64 s and
    // the next at 2.98 s.
    SecondsAfter(winTime, 2.5 + (end - start) * 1.4 * 0.5);
    EXPECT_GT(XPBar(), start);
    EXPECT_LT(XPBar(), end);
    EXPECT_FALSE(Card().ContinueButtonsShown());
    SecondsAfter(winTime, 2.5 + (end - start) * 1.4 + 0.2);
    EXPECT_FLOAT_EQ(XPBar(), end);
    EXPECT_EQ(TextOf("LevelEndCurrentXPAmount"), std::to_string(exp.CurrentXPAmount()));
    EXPECT_TRUE(Card().ContinueButtonsShown());
}

// The card says which level it was, and the shop buttons beside the bar go with the bar instead of
// peeking out from behind the card; the next level brings them back.
TEST_F(LevelComplete, TheCardNamesItsLevelAndTheShopButtonsWaitBehindItUntilTheNextLevel) {
    const auto shopButtonsShown = [] {
        int shown = 0;
        for (const engine::Ref<engine::SceneObject>& button : Hud().Parts().shopButtons) shown += button->ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    WinOnce();
    // Without this, a HUD with an empty list of shop buttons would also count as none shown, and
    // the check for 0 would prove nothing.
    ASSERT_EQ(Hud().Parts().shopButtons.size(), 2u);
    Frames(1);
    EXPECT_EQ(Card().Parts().title->GetText(), "Level 1 complete!");
    EXPECT_EQ(shopButtonsShown(), 0);
    WaitForContinue();
    Click("ContinueButton");
    Seconds(Constants::LevelStartTime + 2.5f);
    EXPECT_EQ(TextOf("LevelText"), "Level 2");
    EXPECT_EQ(shopButtonsShown(), 2);
}

// An empty bar is all dark track: its amounts are white there, not the grey meant for over the fill.
TEST_F(LevelComplete, TheExperienceAmountsReadWhiteOnAnEmptyBar) {
    WinOnce();
    SecondsAfter(winTime, 1.0);
    // The colour check means something only while the bar is empty. No points were stored before
    // this win, and at 1.0 s the fill has not begun.
    ASSERT_EQ(XPBar(), 0.0f);
    for (const char* amount : {"LevelEndCurrentXPAmount", "LevelEndXPAmountSlash", "LevelEndNextLevelXPAmount"}) {
        EXPECT_EQ(Find(amount)->GetComponent<engine::Text>()->GetColor(), ExperienceBar::XPLabelWhite) << amount;
    }
}

TEST_F(LevelComplete, ShowsTheEarnedStarsAndTheirBonusLine) {
    const struct {
        int stars;
        bool first, second, third;
        const char* bonus;
    } cases[] = {{0, false, false, false, "No bonus!"},
                 {1, true, false, false, "+10% coins"},
                 {2, true, true, false, "+20% coins"},
                 {3, true, true, true, "+30% coins"}};
    WriteTwoMoveLevel();
    Load();
    for (const auto& c : cases) {
        // Opens the window with a chosen star count, without playing. The cases share one window
        // and rise from 0 to 3, so each adds one star to those of the case before.
        Hud().LevelComplete(c.stars, false, false);
        EXPECT_EQ(Shown("LevelCompleteStar1"), c.first) << c.stars;
        EXPECT_EQ(Shown("LevelCompleteStar2"), c.second) << c.stars;
        EXPECT_EQ(Shown("LevelCompleteStar3"), c.third) << c.stars;
        EXPECT_EQ(TextOf("LevelEndBonusText"), c.bonus) << c.stars;
    }
    Card().SetLevelEndStars(7);  // out of range: the stars stay as they were
    // The last case left three stars showing, so a third star that is still there means the 7 did
    // not clear it.
    EXPECT_TRUE(Shown("LevelCompleteStar3"));
}

// The two-move level won in its two swipes, against the par its file gives: met, or not when the file
// asks for fewer; a file without a par shows no par line and keeps none.
struct ParCase {
    // Written as the third line of the level file; null writes the plain two-move level, which has
    // no par.
    const char* parLine;
    const char* shown;
    // Two moves meet a par of 2 but not a par of 1. Not read when there is no par line.
    bool met;
};

class LevelCompletePar : public LevelComplete, public ::testing::WithParamInterface<ParCase> {};

TEST_P(LevelCompletePar, ShowsTheMovesBesideTheParAndKeepsAParMetWithTheResult) {
    const ParCase& c = GetParam();
    if (c.parLine) {
        WriteLevel(1, {"1111", "1000", c.parLine});
    } else {
        WriteTwoMoveLevel();
    }
    Load();
    Play();
    winTime = WinTwoMoveLevel();
    Frames(1);
    ASSERT_TRUE(Shown("LevelCompleteWindow"));
    // An optional, so that a level without a par can be told from one whose par was missed: the
    // first has no value, the second has one whose Met() is false.
    const std::optional<LevelPar> kept = Save().GetLevelPar(1);
    EXPECT_EQ(Save().GetLevelStatus(1).Moves, 2) << "the result itself is kept as before";
    if (!c.parLine) {
        EXPECT_FALSE(Shown("LevelEndPar"));
        EXPECT_FALSE(kept.has_value());
        return;
    }
    EXPECT_TRUE(Shown("LevelEndPar"));
    EXPECT_EQ(TextOf("LevelEndPar"), c.shown);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Met(), c.met);
}

INSTANTIATE_TEST_SUITE_P(Files, LevelCompletePar,
                         ::testing::Values(ParCase{"par 2", "Moves 2 \u00b7 par 2: in par!", true},
                                           ParCase{"par 1", "Moves 2 \u00b7 par 1", false}, ParCase{nullptr, nullptr, false}));

TEST_F(LevelComplete, GoingOnStoresAFreshSeedAndBuildsTheNextLevel) {
    // A seed other than 0 is stored first, so that reading 0 after the tap shows that going on has
    // replaced it. The replay test stores the same 77 and expects it to survive.
    store.SetInt("Seed", 77);
    WinOnce();
    WaitForContinue();
    Click("ContinueButton");
    EXPECT_EQ(store.GetInt("Seed"), 0);
    EXPECT_FALSE(Shown("LevelCompleteWindow"));
    // The seed and the closed window are checked right after the tap, but the next level is built
    // only after a delay, so the test waits just past LevelEndTime.
    Seconds(Constants::LevelEndTime + 0.1f);
    EXPECT_EQ(Game().LoadedLevel(), 2);
    EXPECT_FLOAT_EQ(TimerFill(), 0.0f);
    EXPECT_TRUE(Shown("FirstTimerItem"));
}

TEST_F(LevelComplete, ReplayingKeepsTheLevelAndItsStoredSeed) {
    store.SetInt("Seed", 77);
    WinOnce();
    WaitForContinue();
    Click("RestartLevelButton");
    Seconds(Constants::LevelEndTime + 0.1f);
    EXPECT_EQ(Game().LoadedLevel(), 1);
    EXPECT_EQ(store.GetInt("Seed"), 77);
    EXPECT_FALSE(Game().CompletedLevel());
}

TEST_F(LevelComplete, LeavingForTheMenuStoresTheSeedOfTheLevelLeft) {
    WinOnce();
    // Read while the level is still the current one, to have the value that leaving must store.
    const int seed = Levels().CurrentLevelSeed();
    WaitForContinue();
    Click("BackToMenuButton");
    EXPECT_EQ(store.GetInt("Seed"), seed);
    EXPECT_FALSE(Shown("LevelCompleteWindow"));
    EXPECT_FALSE(Shown("GameUI"));
}

TEST_F(LevelComplete, TheFirstInterstitialFollowsTheFourthLevelThenEveryFourToSevenLevels) {
    WriteTwoMoveLevel();
    Load();
    std::vector<int> adAfter;
    // Forty levels are enough even with the longest gaps: ads after 4, 11, 18, 25, 32 and 39 make
    // six, one more than the assertion below asks for.
    for (int level = 1; level <= 40; ++level) {
        Hud().LevelComplete(3, false, false);
        Hud().OnNextLevelTap(false);
        if (ads.Overlay()) {
            adAfter.push_back(level);
            Seconds(3.1f);  // the ad may be closed after 3 s
            // The overlay has to be gone before the next round, or the same ad would be counted
            // again after the next level.
            ASSERT_TRUE(ads.CloseOverlay());
        }
    }
    ASSERT_GE(adAfter.size(), 5u);
    EXPECT_EQ(adAfter[0], 4);
    for (size_t i = 1; i < adAfter.size(); ++i) {
        EXPECT_GE(adAfter[i] - adAfter[i - 1], 4) << i;
        EXPECT_LE(adAfter[i] - adAfter[i - 1], 7) << i;
    }
}

TEST_F(LevelComplete, RewardedDoublingIsOfferedOncePerWindow) {
    WinOnce();
    const int levelCoins = Game().LevelCoinAmount();
    engine::Button& rewarded = *Card().Parts().rewardedButton.Get();
    EXPECT_TRUE(rewarded.Interactable());
    Click("RewardedButton");
    EXPECT_FALSE(rewarded.Interactable());
    Card().RewardSuccess();  // as the ad's completion reports it
    EXPECT_EQ(Game().LevelCoinAmount(), 2 * levelCoins);
    // Goes to the UI directly because this tap is meant to fail, and its result says whether it
    // reached the button.
    EXPECT_FALSE(ui.Click("RewardedButton").ok);
    Card().RewardFailed();
    EXPECT_TRUE(Shown("RewardedFailWindow"));
    Click("HideRewardedWindowButton");
    EXPECT_FALSE(Shown("RewardedFailWindow"));
}

TEST_F(LevelComplete, ALevelUpFillsBurstsAndOpensThePopupThenFillsAgainFromTheNewLevel) {
    store.SetInt("XPLevel", 1);
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(1) - 1);  // one point short
    WinOnce();
    const ExpManager& exp = *ExpManager::Instance();
    ASSERT_EQ(exp.CurrentXPLevel(), 2);
    // With 29 of 30 points the bar starts at about 0.967, so the first fill lasts only about 0.047
    // s. The checks below are counted from the end of that fill.
    const float start = static_cast<float>(exp.PastXPAmount()) / static_cast<float>(ExpManager::CalculateXPFromLevel(1));
    const double firstFill = (1.0 - start) * 1.4;
    const UiParticleBurst& burst = *Experience().Parts().levelEndLVLUpEffect.Get();

    // The burst comes as soon as the bar is full, while the label still shows the old level and
    // the popup is not yet open.
    SecondsAfter(winTime, 2.5 + firstFill + 0.05);
    EXPECT_EQ(burst.Plays(), 1);
    EXPECT_EQ(TextOf("LevelEndXPLevel"), "1");
    EXPECT_FALSE(Shown("LevelUpPopup"));
    SecondsAfter(winTime, 2.5 + firstFill + 0.2);
    EXPECT_TRUE(Shown("LevelUpPopup"));
    EXPECT_EQ(TextOf("LevelUpPopupLevelText"), "2");
    EXPECT_FLOAT_EQ(XPBar(), 0.0f) << "emptied while it waits";
    EXPECT_FALSE(Card().ContinueButtonsShown());
    SecondsAfter(winTime, 2.5 + firstFill + 0.55);
    EXPECT_EQ(TextOf("LevelEndXPLevel"), "2");
    Frames(12);
    EXPECT_TRUE(Card().ContinueButtonsShown()) << "continue comes in as the last fill starts";
    Click("HideLevelUpPopupButton");
    EXPECT_FALSE(Shown("LevelUpPopup"));
}

TEST_F(LevelComplete, ThePopupPutsTheUnlockedRocksIntoItsSlotsInOrderAndHidesTheSlotsLeftOver) {
    const struct {
        std::vector<std::string> unlocks;
        const char* first;
        const char* second;  // null: the slot is hidden, not showing an older rock
        bool more, noUnlocks;
        const char* line;  // over the rocks: one rock is no "rocks"
    } cases[] = {{{}, "skin_pebble", nullptr, false, true, ""},
                 {{"skin_iron"}, "skin_iron", nullptr, false, false, "New rock unlocked!"},
                 {{"skin_magma", "skin_moss", "skin_cobalt"}, "skin_magma", "skin_moss", true, false, "New rocks unlocked!"},
                 {{"skin_moss"}, "skin_moss", nullptr, false, false, "New rock unlocked!"}};
    WriteTwoMoveLevel();
    Load();
    // One popup serves all the cases, so what an earlier case left behind would show: the last one
    // has a single rock right after a case that filled both slots.
    for (const auto& c : cases) {
        Experience().ShowLevelUpPopup(c.unlocks, 9);
        EXPECT_EQ(Shown("LevelUpPopupNoUnlocks"), c.noUnlocks);
        if (c.noUnlocks) continue;
        EXPECT_EQ(Find("LevelUpPopupRock1")->GetComponent<RockPicture>()->Sprite(), c.first);
        EXPECT_EQ(Shown("LevelUpPopupRock2"), c.second != nullptr);
        if (c.second) {
            EXPECT_EQ(Find("LevelUpPopupRock2")->GetComponent<RockPicture>()->Sprite(), c.second);
        }
        EXPECT_EQ(Shown("LevelUpPopup2MoreText"), c.more);
        EXPECT_EQ(Experience().Parts().lvlUpPopupUnlocksText->GetText(), c.line);
        EXPECT_EQ(TextOf("LevelUpPopupNextUnlockLevelText"), "9");
    }
}

struct LevelUpCase {
    const char* name;
    // The level before the win, which raises it by one: a case with 5 shows the popup for level 6.
    int fromLevel;
    std::vector<std::string> rocks;  // the pictures shown
    const char* nextRock;            // null: no next rock is announced
};

class LevelUpPopup : public LevelComplete, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpPopup, ShowsTheRocksTheLevelUnlockedAndANextRockStillAhead) {
    const LevelUpCase& c = GetParam();
    store.SetInt("XPLevel", c.fromLevel);
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(c.fromLevel) - 1);  // one point short
    WinOnce();
    ASSERT_EQ(ExpManager::Instance()->CurrentXPLevel(), c.fromLevel + 1);
    // A fill from an empty bar would take the whole 1.4 s, so 2.5 + 1.4 + 0.3 = 4.2 s is late
    // enough for the popup from whatever share the bar starts at.
    SecondsAfter(winTime, 2.5 + 1.4 + 0.3);
    ASSERT_TRUE(Shown("LevelUpPopup"));
    std::vector<std::string> rocks;
    for (const char* slot : {"LevelUpPopupRock1", "LevelUpPopupRock2"}) {
        if (Shown(slot)) rocks.push_back(Find(slot)->GetComponent<RockPicture>()->Sprite());
    }
    // The slots count only while the group that announces unlocks is showing; without it the
    // player sees no rocks, and the list must be empty.
    if (!Shown("LevelUpPopupUnlocks")) rocks.clear();
    EXPECT_EQ(rocks, c.rocks);
    EXPECT_EQ(Shown("LevelUpPopupNextUnlockLevelText"), c.nextRock != nullptr);
    EXPECT_EQ(Shown("NextUnlockCaption"), c.nextRock != nullptr);
    if (c.nextRock) {
        EXPECT_EQ(TextOf("LevelUpPopupNextUnlockLevelText"), c.nextRock);
    }
}

// Rocks of the catalogue unlock at player levels 6 (iron), 8 (jade) and 56 (eclipse, the last on sale).
INSTANTIATE_TEST_SUITE_P(Catalogue, LevelUpPopup,
                         ::testing::Values(LevelUpCase{"ToARockLevel", 5, {"skin_iron"}, "8"},
                                           LevelUpCase{"ToALevelWithoutARock", 6, {}, "8"},
                                           LevelUpCase{"ToTheLastRock", 55, {"skin_eclipse"}, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelComplete, TheGoblinLaughsForOnePointOneSecondsWhenEnemiesAreLeftAndThePanelStartsOverNextTime) {
    WriteTwoMoveLevel();
    Load();
    DeadGoblinUIManager& panel = *Card().Parts().levelComplete2Controller.Get();
    engine::Transform& group = panel.Parts().group->GetTransform();
    // Both poses are taken before the first window opens, as the reference the panel must return
    // to after each window.
    const glm::vec3 groupPose = group.LocalScale();
    const glm::vec2 signPose = panel.Parts().sign->AnchoredPosition();
    const engine::Animator& goblin = *panel.Parts().deadGoblin->GetComponent<engine::Animator>();
    // The second round repeats every check on the same panel, so a pose or a laugh left over from
    // the first would fail it.
    for (int window = 0; window < 2; ++window) {
        EventManager::TriggerEvent("Spawn Enemy", EventArgs{}.Set("position", glm::vec3(0.0f)).Set("gridX", 0).Set("gridY", 3));
        ASSERT_EQ(EnemyManager::Instance()->AliveEnemies(), 1);
        const double opened = engine::Time::Now();
        Hud().LevelComplete(1, true, false);
        EXPECT_TRUE(Shown("ImperfectLevelAnimation"));
        // The laugh starts between 1.7 s and 1.8 s. Lasting 1.1 s, it ends between 2.8 s and 2.9
        // s, so it must be over at the check at 2.95 s.
        SecondsAfter(opened, 1.7);
        EXPECT_FALSE(goblin.GetBool("laughin"));
        EXPECT_LT(group.LocalScale().x, 1.5f);
        SecondsAfter(opened, 1.8);
        EXPECT_TRUE(goblin.GetBool("laughin")) << window;
        EXPECT_FLOAT_EQ(group.LocalScale().x, 1.5f);
        SecondsAfter(opened, 2.0);
        EXPECT_EQ(panel.Parts().sign->AnchoredPosition(), DeadGoblinUIManager::SignDropPosition);
        SecondsAfter(opened, 2.95);
        EXPECT_FALSE(goblin.GetBool("laughin"));
        Hud().OnNextLevelTap(true);
        EXPECT_EQ(glm::vec2(group.LocalScale()), glm::vec2(groupPose));
        EXPECT_EQ(panel.Parts().sign->AnchoredPosition(), signPose);
        EXPECT_EQ(panel.Parts().continueElement->GetTransform().LocalScale().x, 0.0f);
        // Lets the change of level run its course before the window is opened again.
        Seconds(2.5f);
    }
}

}  // namespace
}  // namespace game::test
