// The enemy health warning over the levels that bring tougher goblins: who speaks when, what a tap
// does in every phase, the tier's enemy, and the rock held while the window is open.

#include <algorithm>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/EnemyRoster.h"
#include "game/content/EnemyWarnings.h"
#include "game/core/GameIcon.h"

namespace game::test {
namespace {

using Status = game::EnemyHPWarning::EnemyWarningStatus;

// Drives the enemy health warning through ScreensFixture, which supplies the scene, the store, the
// clock and the taps. Each test opens a level with PlayLevel, then taps, swipes or lets time run,
// and reads the window back by object name or through Warning(). Goblin and golem speak in turn
// and a tap counts only once the speaker has arrived, so the timings hang on the moment kept in
// opened. The fixture hides the game's class of the same name, which is why the tests spell that
// one game::EnemyHPWarning.
class EnemyHPWarning : public ScreensFixture {
protected:
    // Plays level `number` (a straight corridor) from the menu; the rock lands and the warning opens.
    void PlayLevel(int number) {
        WriteLevel(number, {"11111"});
        // The play button starts the level after the highest one passed, so number - 1 puts the
        // wanted level behind it. This and the level file must be in place before Load.
        store.SetInt("MaxLevel", number - 1);
        Load();
        ClearEnemies();
        Click("PlayButton");
        opened = engine::Time::Now();
    }
    bool TapTakesTaps() const { return Find("EnemyHPWarningTap")->GetComponent<engine::Button>()->IsInteractable(); }
    // A real press, not a look at the button: were it accepted, it would move the warning on and
    // shift the steps that follow. Use it where a refusal is expected, and TapTakesTaps to ask
    // without side effects.
    bool TapIsRefused() { return !ui.Click("EnemyHPWarningTap").ok; }
    std::string Typed(const char* label) const { return TextOf(label); }
    engine::Icon Photo() const { return Find("EnemyHPWarningEnemyPhoto")->GetComponent<engine::Image>()->Sprite(); }
    // Engine time just after the play button was pressed; the goblin's arrival and typing are
    // timed from it.
    double opened = 0.0;
};

TEST_F(EnemyHPWarning, FourTapsRightAfterEachArrivalHurryTheGoblinBringTheGolemHurryItAndClose) {
    PlayLevel(content::ShieldGoblinLevel);
    const std::string goblinSays = content::ShieldGoblinWarning().goblinText;
    const std::string golemSays = content::ShieldGoblinWarning().golemText;
    ASSERT_TRUE(Shown("EnemyHPWarningWindow"));
    EXPECT_EQ(Warning().WarningStatus(), Status::GoblinTalking);

    // The goblin slides in for 1 s (0.5 s wait, 0.5 s move); a tap meanwhile does nothing.
    SecondsAfter(opened, 0.9);
    EXPECT_TRUE(TapIsRefused());
    EXPECT_FALSE(Shown("EnemyHPWarningGoblinSpeechBubble"));
    // One frame past the full second: the arrival is over but typing has barely begun, so the text
    // must still be shorter than the whole.
    SecondsAfter(opened, 1.0 + Frame);
    ASSERT_TRUE(TapTakesTaps());
    EXPECT_TRUE(Shown("EnemyHPWarningGoblinSpeechBubble"));
    EXPECT_LT(Typed("EnemyHPWarningGoblinText").size(), goblinSays.size());

    Click("EnemyHPWarningTap");  // 1: the whole text and the picture row at once
    EXPECT_EQ(Typed("EnemyHPWarningGoblinText"), goblinSays);
    EXPECT_TRUE(Shown("EnemyHPWarningGoblinSpeechImages"));
    EXPECT_EQ(Warning().WarningStatus(), Status::GoblinTalking);

    Click("EnemyHPWarningTap");  // 2: the golem's turn
    EXPECT_EQ(Warning().WarningStatus(), Status::GolemTalking);
    EXPECT_FALSE(Shown("EnemyHPWarningGoblin"));
    EXPECT_FALSE(Shown("EnemyHPWarningGoblinSpeechBubble"));
    EXPECT_TRUE(Shown("EnemyHPWarningGolem"));
    EXPECT_TRUE(TapIsRefused());  // it arrives for 0.5 s
    // The golem's half second counts from the second tap, not from the opening, so the clock is
    // read afresh.
    const double golemCalled = engine::Time::Now();
    SecondsAfter(golemCalled, 0.5 + Frame);
    ASSERT_TRUE(TapTakesTaps());
    EXPECT_TRUE(Shown("EnemyHPWarningGolemSpeechBubble"));
    EXPECT_FALSE(Shown("EnemyHPWarningGolemSpeechImages"));

    Click("EnemyHPWarningTap");  // 3: the golem's whole text
    EXPECT_EQ(Typed("EnemyHPWarningGolemText"), golemSays);
    EXPECT_TRUE(Shown("EnemyHPWarningGolemSpeechImages"));
    // Completing the text must not close the window as well; that takes a tap of its own.
    EXPECT_TRUE(Shown("EnemyHPWarningWindow"));

    Click("EnemyHPWarningTap");  // 4: closed
    EXPECT_FALSE(Shown("EnemyHPWarningWindow"));
    EXPECT_EQ(Warning().WarningStatus(), Status::Inactive);
}

TEST_F(EnemyHPWarning, UntouchedTextsTypeInFourAndTwoAndAHalfSecondsWithoutEverCuttingATag) {
    PlayLevel(content::RoyalGoblinLevel);
    // Follows the angle brackets in the part typed so far: the depth may be 0 or 1 and must end at
    // 0. A text cut at "<b" ends at 1 and fails, and "b>" drops to -1 and fails. A missing closing
    // tag is accepted, since a half-typed phrase may have just its opening one.
    const auto tagsWhole = [](const std::string& s) {
        int open = 0;
        for (const char c : s) {
            if (c == '<') ++open;
            if (c == '>') --open;
            if (open < 0 || open > 1) return false;
        }
        return open == 0;
    };
    const struct {
        const char* label;
        float typingTime;
        std::string text;
    } turns[] = {{"EnemyHPWarningGoblinText", game::EnemyHPWarning::GoblinTextTime, content::RoyalGoblinWarning().goblinText},
                 {"EnemyHPWarningGolemText", game::EnemyHPWarning::GolemTextTime, content::RoyalGoblinWarning().golemText}};
    double typingFrom = opened + 1.0;
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.label);
        // Each frame until 0.05 s before the end must show a shorter text, and 0.05 s after the
        // end the whole one. With a typing time of 4 s the loop runs to 3.95 s and the last check
        // comes at 4.05 s, which leaves room for frame steps.
        while (engine::Time::Now() < typingFrom + turn.typingTime - 0.05) {
            Frames(1);
            const std::string typed = Typed(turn.label);
            ASSERT_TRUE(tagsWhole(typed)) << typed;
            ASSERT_LT(typed.size(), turn.text.size());
        }
        SecondsAfter(typingFrom, turn.typingTime + 0.05);
        EXPECT_EQ(Typed(turn.label), turn.text);
        // The text has finished by itself, so one tap moves on: after the goblin it calls the
        // golem, after the golem it closes the window, as the check below the loop expects.
        Click("EnemyHPWarningTap");
        typingFrom = engine::Time::Now() + 0.5;
    }
    EXPECT_FALSE(Shown("EnemyHPWarningWindow"));
}

TEST_F(EnemyHPWarning, TheRockTakesNoSwipeWhileTheWarningIsOpenAndRollsOnceItCloses) {
    PlayLevel(content::ShieldGoblinLevel);
    Seconds(Constants::LevelStartTime + 0.5f);  // landed long ago: landing switches input on, the warning holds it
    Swipe(Direction::Right);
    Frames(30);
    EXPECT_TRUE(Named("PlayerMoved").empty());
    // Taps whenever the button accepts it, so arrivals are simply waited out. The limit of 1800
    // frames turns a warning that never closes into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 60 * 30 && Warning().WarningStatus() != Status::Inactive; ++frame) {
        if (TapTakesTaps()) Click("EnemyHPWarningTap");
        Frames(1);
    }
    ASSERT_EQ(Warning().WarningStatus(), Status::Inactive) << "the warning never closed";
    Swipe(Direction::Right);
    Frames(2);
    // One event for both swipes together: the one made under the warning must not add a roll of
    // its own.
    EXPECT_EQ(Named("PlayerMoved").size(), 1u);
}

struct WarningLevel {
    // Becomes the last part of the test's name, so it must be unique and use only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    int level;
    bool warns;
    // This and hitMarks are read only when warns is true; a level without a warning can leave them
    // at None and 0.
    engine::Icon enemy;
    int hitMarks;  // stars in the goblin's picture row: the hits a plain rock needs
};

// Adds just the parameter interface, because the fixture is already a Test; TestWithParam would
// bring in a second Test base.
class EachLevel : public EnemyHPWarning, public ::testing::WithParamInterface<WarningLevel> {};

TEST_P(EachLevel, ShowsItsTiersEnemyOrNoWarningAtAll) {
    PlayLevel(GetParam().level);
    Frames(2);
    EXPECT_EQ(Shown("EnemyHPWarningWindow"), GetParam().warns);
    if (!GetParam().warns) return;
    EXPECT_EQ(Photo(), GetParam().enemy);
    int marks = 0;
    // Start the wrong way round, beyond any real position, so that the first visible picture sets
    // both ends.
    float left = 1e9f, right = -1e9f;
    engine::SceneObject* row = Find("EnemyHPWarningGoblinSpeechImages");
    for (const engine::Transform* child : row->GetTransform().Children()) {
        const engine::SceneObject& shown = child->GetSceneObject();
        // Hidden pictures must not count as marks or stretch the row's extent.
        if (!shown.ActiveSelf()) continue;
        const engine::Image* picture = shown.GetComponent<engine::Image>();
        if (picture && picture->Sprite() == game::GameIcon::Star) ++marks;
        const float x = shown.GetComponent<engine::RectTransform>()->AnchoredPosition().x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_EQ(marks, GetParam().hitMarks);
    // However many marks show, the row stays centred under the text.
    const float offset = row->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    // The middle of the visible pictures plus the row's own offset must cancel out. Pictures from
    // -60 to 100 have their middle at 20, so the row has to sit at -20, give or take 1.
    EXPECT_NEAR(offset + (left + right) * 0.5f, 0.0f, 1.0f);
}

// Three levels that open a warning, each with its own enemy and number of marks, and one right
// after the first of them, which shows that the warning belongs to that single level and does not
// repeat on the next.
INSTANTIATE_TEST_SUITE_P(
    WarningLevels, EachLevel,
    ::testing::Values(WarningLevel{"ShieldGoblinsFirstLevel", content::ShieldGoblinLevel, true, game::GameIcon::ShieldGoblin, 2},
                      WarningLevel{"RoyalsFirstLevel", content::RoyalGoblinLevel, true, game::GameIcon::RoyalGoblin, 3},
                      WarningLevel{"BrutesFirstLevel", content::BruteGoblinLevel, true, game::GameIcon::BruteGoblin, 5},
                      WarningLevel{"TheLevelAfter", content::ShieldGoblinLevel + 1, false, engine::Icon::None, 0}),
    [](const ::testing::TestParamInfo<WarningLevel>& tested) { return tested.param.name; });

TEST_F(EnemyHPWarning, ATierWithNoEnemyAnnouncesNothingAndLeavesThePlayerInControl) {
    PlayLevel(3);
    // Waits until the rock has landed and input is on; otherwise CanSwipe could be false for a
    // reason unrelated to the warning.
    Seconds(Constants::LevelStartTime + 0.2f);
    // Tiers count from 1, so 0 and size + 1 lie just outside either end. The cast keeps the whole
    // list int, as a braced list in a range-for needs one type.
    for (const int tier : {0, static_cast<int>(content::EnemyHPWarningLevels.size()) + 1, -1}) {
        SCOPED_TRACE(tier);
        Hud().EnableEnemyHPWarning(tier);
        Frames(2);
        EXPECT_FALSE(Shown("EnemyHPWarningWindow"));
        EXPECT_EQ(Warning().WarningStatus(), Status::Inactive);
        // A tier that opens nothing must not leave the input held, since no window would be there
        // to release it.
        EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    }
}

}  // namespace
}  // namespace game::test
