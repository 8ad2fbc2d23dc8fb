// The level selector as a player uses it: the grid it opens on, its growth at either end, what a tap
// on each kind of button does, and the way back to it after a replay.

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/core/SwipeInput.h"
#include "game/levels/SwipePlanner.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelSelectorScroll.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/screens/GameHUDManager.h"

namespace game::test {
namespace {

// Sets up a levels folder and saved results, opens the level selector by tapping through the menu,
// and compares the buttons on show with lists of short strings such as "3OC" or "1B2". LevelFiles
// and Progress run before Open in each test, since Open builds the scene on the data they leave.
// Expect and Join write the wanted lists in the same form that Grid reads off the buttons, so a
// change to that form has to be made on both sides. The helpers that look into the selector need
// Open to have run.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// The stars stored for a level: 1, 2 and 3 in turn.
int Stars(int level) { return 1 + level % 3; }

// Levels `from` to `to` in one state, with their stars when asked.
std::vector<std::string> Expect(int from, int to, const std::string& state, bool withStars = false) {
    // The star digit comes last, as in Grid: Expect(1, 2, "B", true) gives "1B2" and "2B3", since
    // 1 + 1 % 3 is 2 and 1 + 2 % 3 is 3.
    std::vector<std::string> r;
    for (int i = from; i <= to; ++i) r.push_back(std::to_string(i) + state + (withStars ? std::to_string(Stars(i)) : ""));
    return r;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    // Keeps the parts in the order given and does not sort them, so callers list them by rising
    // level, as the grid is read.
    std::vector<std::string> r;
    for (auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

class LevelSelector : public MenuFixture {
protected:
    // Set before Load builds the scene. The drag test's middle point, (270, 480), is the centre of
    // this size, so the two change together.
    LevelSelector() { engine::Screen::SetSize({540, 960}); }

    void LevelFiles(int last) {
        // MenuFixture has already written levels 1 to 3, and nothing is removed here, so a `last`
        // below 3 still leaves three files.
        for (int level = 1; level <= last; ++level) {
            std::ofstream file(folder / (std::to_string(level) + ".txt"), std::ios::binary);
            file << "11111\n10001\n11111\n";
        }
    }
    // Results for `levels` (stars by level: 1, 2, 3, 1, ...) and the highest level passed. The saved
    // list holds one record per level from 1, with -1 for a level that has none.
    void Progress(int maxLevel, const std::vector<int>& levels) {
        // The list runs to the highest played level, not to `maxLevel`, so a test can have results
        // beyond the highest level passed. With no levels played the saved text is "[]".
        const int last = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
        std::string json = "[";
        for (int level = 1; level <= last; ++level) {
            // A gap keeps its place in the list: for {1, 2, 3, 4, 5, 7} the sixth record has
            // LevelNumber -1 and no nuggets, and level 7 stays seventh.
            const bool played = std::find(levels.begin(), levels.end(), level) != levels.end();
            if (level > 1) json += ",";
            json += "{\"LevelNumber\":" + std::to_string(played ? level : -1) +
                    ",\"Nuggets\":" + std::to_string(played ? Stars(level) : 0) +
                    ",\"Moves\":4,\"Enemies\":1,\"EnemiesKilled\":1,\"Coins\":10}";
        }
        store.SetString("LevelStatus", json + "]");
        store.SetInt("MaxLevel", maxLevel);
        store.SetInt("TutorialStatus", 1);
    }

    void Open() {
        Load();
        Seconds(0.3f);  // the menu takes taps 0.2 s in
        Tap("LevelSelectButton");
        Frames(2);
    }
    LevelSelectorScroll& Selector() { return *LevelSelectorScroll::Instance; }
    engine::ScrollRect& Scroll() { return *Find<engine::ScrollRect>("LevelSelectorScroll"); }
    // Scrolls as a finger leaving the list there would, once the layout has caught up with the grid.
    void ScrollTo(float normalized) {
        Frames(1);
        Scroll().SetVerticalNormalizedPosition(normalized);
        Frames(1);
    }
    // A finger taps only what the list shows: scrolled until the button lies in view, then tapped.
    void TapInView(const std::string& button) {
        // CanTap is asked before each scroll, so a button already in view is tapped without moving
        // the list. After the last scroll, to the bottom, nothing is asked again: Tap itself fails
        // the test if the button still cannot be reached.
        for (const float at : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
            if (ui.CanTap(button)) break;
            ScrollTo(at);
        }
        Tap(button);
    }
    // Grows as the list moves on to later levels and is 0 with the content at its top.
    float ContentY() { return Scroll().Content()->AnchoredPosition().y; }
    // Distance from the top of one row to the top of the next, which turns a number of rows into a
    // content offset.
    float RowPitch() {
        const auto* grid = Scroll().Content()->GetSceneObject().GetComponent<engine::GridLayoutGroup>();
        return grid->CellSize().y + grid->Spacing().y;
    }

    // Each button as the player reads it: number, then B(eaten), C(urrent), O(pen) or L(ocked), and its stars.
    std::vector<std::string> Grid() {
        std::vector<std::string> seen;
        for (LevelButton* b : Selector().Buttons()) {
            // A part that is missing counts as hidden, and so does one whose parent is inactive.
            const auto shown = [b](const char* part) {
                engine::Transform* t = b->GetTransform().FindDeep(part);
                return t && t->GetSceneObject().ActiveInHierarchy();
            };
            // The first part found showing decides the letter. A button showing none of the three
            // reads "?", which no expected list holds, so the comparison fails.
            std::string state = shown("FlattenedGoblin") ? "B" : shown("AliveGoblin") ? "O" : shown("CaveLock") ? "L" : "?";
            // "C" goes between the state and the stars, so a current level 5 that was beaten with
            // 3 stars reads "5BC3".
            if (shown("CurrentLevelParticles")) state += "C";
            const int stars = (shown("Pepa1") ? 1 : 0) + (shown("Pepa2") ? 1 : 0) + (shown("Pepa3") ? 1 : 0);
            if (stars > 0) state += std::to_string(stars);
            seen.push_back(std::to_string(b->LevelNumber()) + state);
            // Taps find buttons by name, so the name has to follow the number, also after the grid
            // has grown.
            EXPECT_EQ(b->GetSceneObject().Name(), "LevelButton" + std::to_string(b->LevelNumber()));
        }
        return seen;
    }

    void PlayToTheEnd() {
        Seconds(Constants::LevelStartTime + 0.2f);
        SwipePlanner planner;
        // At most 30 rounds of 0.45 s. A round in which the rock still moves or swipes are not
        // taken sends nothing but still uses up one of the 30.
        for (int i = 0; i < 30 && !GameManager::Instance->CompletedLevel(); ++i) {
            if (SwipeInput::Instance->CanSwipe() && !LevelGraphicsManager::Instance->IsMoving()) {
                // Planned afresh from the live grid before each swipe, so the move fits where the
                // last one left the level.
                const Direction d = planner.NextMove(LevelManager::Instance->Grid());
                SwipeInput::Instance->DelayedSwipe({d == Direction::Up     ? SwipeDirection::Up
                                                    : d == Direction::Down ? SwipeDirection::Down
                                                    : d == Direction::Left ? SwipeDirection::Left
                                                                           : SwipeDirection::Right,
                                                    d == Direction::Up     ? glm::vec2(0, 400)
                                                    : d == Direction::Down ? glm::vec2(0, -400)
                                                    : d == Direction::Left ? glm::vec2(-400, 0)
                                                                           : glm::vec2(400, 0)});
            }
            Seconds(0.45f);
        }
        // A failed ASSERT leaves this helper only; the calling test goes on, and its own checks
        // then fail too.
        ASSERT_TRUE(GameManager::Instance->CompletedLevel());
        for (int i = 0; i < 1800 && !GameHUDManager::Instance->Parts().card->ContinueButtonsShown(); ++i) Frames(1);
    }
};

struct GridCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    int files;
    int maxLevel;
    std::vector<int> played;
    std::vector<std::string> grid;
};

class OpeningGrid : public LevelSelector, public ::testing::WithParamInterface<GridCase> {};

TEST_P(OpeningGrid, ShowsTenLevelsEitherSideOfTheCurrentOne) {
    const GridCase& c = GetParam();
    LevelFiles(c.files);
    Progress(c.maxLevel, c.played);
    Open();
    EXPECT_EQ(Grid(), c.grid);
}

// The current level is the one after `maxLevel`, with up to ten levels on either side, cut off at
// level 1 and at the last file. For `maxLevel` 29 that is 20 to 29, 30, and 31 to 40; with 8 files
// and `maxLevel` 4 it stops at 8. Once the last file is beaten there is no current level and the
// grid is empty.
INSTANTIATE_TEST_SUITE_P(
    Progress, OpeningGrid,
    ::testing::Values(
        GridCase{"CurrentLevel3", 20, 2, {1, 2}, Join({Expect(1, 2, "B", true), {"3OC"}, Expect(4, 13, "L")})},
        GridCase{"CurrentLevel30", 45, 29, Range(1, 29), Join({Expect(20, 29, "B", true), {"30OC"}, Expect(31, 40, "L")})},
        GridCase{"FirstRun", 20, 0, {}, Join({{"1OC"}, Expect(2, 11, "L")})},
        GridCase{"FilesEndSoonAfter", 8, 4, Range(1, 4), Join({Expect(1, 4, "B", true), {"5OC"}, Expect(6, 8, "L")})},
        GridCase{"EveryFileBeaten", 3, 3, Range(1, 3), {}},
        // Levels after the current one that were played replay with their stars; the current level
        // played before opens the first later one never played, and only that one.
        GridCase{"LaterLevelsPlayedBefore",
                 20,
                 4,
                 {1, 2, 3, 4, 5, 7},
                 Join({Expect(1, 4, "B", true),
                       {"5BC" + std::to_string(Stars(5)), "6O", "7B" + std::to_string(Stars(7))},
                       Expect(8, 15, "L")})}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(LevelSelector, MarksTheLevelsWonInTheirPar) {
    // Level 1 won in its par, 2 won above it, 3 with its par met long ago on a level since replaced
    // (the mark stays), 4 with no par kept (a file from before pars).
    LevelFiles(8);
    Progress(4, {1, 2, 3, 4});
    store.SetString("LevelPars", R"({"1":{"par":4,"moves":4},"2":{"par":3,"moves":4},"3":{"par":5,"moves":5}})");
    Open();
    std::vector<int> marked;
    for (LevelButton* b : Selector().Buttons()) {
        engine::Transform* badge = b->GetTransform().FindDeep("ParBadge");
        ASSERT_NE(badge, nullptr);
        // Holds for levels 5 to 8 as well, which have no saved result and must show no badge.
        EXPECT_EQ(badge->GetSceneObject().ActiveInHierarchy(), b->ParMet());
        if (b->ParMet()) marked.push_back(b->LevelNumber());
    }
    EXPECT_EQ(marked, (std::vector<int>{1, 3}));
}

TEST_F(LevelSelector, ReachingTheTopAddsFiveEarlierLevelsAndKeepsTheSameButtonsInView) {
    LevelFiles(45);
    Progress(29, Range(1, 29));
    Open();
    // The current level's row at the top, half a cell down: ten buttons, five rows, above it.
    EXPECT_NEAR(ContentY(), RowPitch() * 5.0f - 150.0f, 0.5f);

    ScrollTo(1.0f);
    std::vector<std::string> grid = Grid();
    // The opening grid held levels 20 to 40, 21 buttons; five more in front make 26, and the old
    // first button is now at index 5.
    ASSERT_EQ(grid.size(), 26u);
    EXPECT_EQ(grid.front(), "15B" + std::to_string(Stars(15)));
    EXPECT_EQ(grid[5], "20B" + std::to_string(Stars(20)));
    EXPECT_NEAR(ContentY(), RowPitch() * 2.0f, 0.5f) << "five buttons fill two whole rows";

    // On up to level 1, then nothing more.
    for (int i = 0; i < 6; ++i) ScrollTo(1.0f);
    EXPECT_EQ(Grid().front(), "1B" + std::to_string(Stars(1)));
    // Levels 1 to 40: the top end grew down to level 1 while the bottom end stayed where it
    // opened.
    EXPECT_EQ(Grid().size(), 40u);
    EXPECT_EQ(Selector().GetPreviousLevels(), 0);
}

TEST_F(LevelSelector, NearTheBottomGrowsByFiveWhileTheLastButtonIsPlayable) {
    LevelFiles(30);
    Progress(5, Range(1, 25));  // later levels played through an older build
    Open();
    // The current level is 6, so the grid opens up to 16. That button was beaten and can be
    // played, which lets the list grow.
    EXPECT_EQ(Grid().back(), "16B" + std::to_string(Stars(16)));
    ScrollTo(0.0f);
    EXPECT_EQ(Grid().back(), "21B" + std::to_string(Stars(21)));
    // Close to the bottom is enough to grow: 21 becomes 26, the first level without a result.
    ScrollTo(0.1f);
    std::vector<std::string> grid = Grid();
    EXPECT_EQ(std::vector<std::string>(grid.end() - 2, grid.end()),
              (std::vector<std::string>{"25B" + std::to_string(Stars(25)), "26O"}))
        << "the first level never played opens";
    // Level 26 is open, so the list grows once more, but only by four. Its last button is then the
    // locked 30.
    ScrollTo(0.0f);
    grid = Grid();
    EXPECT_EQ(std::vector<std::string>(grid.end() - 4, grid.end()), Expect(27, 30, "L"))
        << "only one opens, and the files end at 30";
    ScrollTo(0.05f);
    EXPECT_EQ(Grid().size(), grid.size()) << "a locked last button stops the growth";
}

TEST_F(LevelSelector, TheWheelAndADragScrollTheGridAndAFlickGlidesOn) {
    LevelFiles(45);
    Progress(29, Range(1, 29));
    Open();
    const glm::vec2 middle(270.0f, 480.0f);
    const float before = ContentY();
    ui.InjectPointer({0, engine::PointerPhase::Scroll, middle, {0.0f, -1.0f}});
    Frames(1);
    EXPECT_GT(ContentY(), before) << "a wheel step down shows later levels";

    const float dragged = ContentY();
    ui.InjectPointer({1, engine::PointerPhase::Down, middle, {}});
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
        // Three moves of 40 add up to 120, one per frame, and the release follows at the same
        // point without a pause. The check below asks for more than 100 of it.
        ui.InjectPointer({1, engine::PointerPhase::Move, middle + glm::vec2(0.0f, 40.0f * static_cast<float>(i)), {}});
        Frames(1);
    }
    ui.InjectPointer({1, engine::PointerPhase::Up, middle + glm::vec2(0.0f, 120.0f), {}});
    EXPECT_GT(ContentY(), dragged + 100.0f) << "the content follows the finger";
    const float released = ContentY();
    // No pointer event is sent in these frames, so further movement can only come from the glide.
    Frames(10);
    EXPECT_GT(ContentY(), released) << "and glides on after a flick";
    EXPECT_TRUE(Shown("LevelSelector")) << "a drag over the buttons presses none of them";
}

TEST_F(LevelSelector, ALockedButtonDoesNothing) {
    LevelFiles(20);
    Progress(2, {1, 2});
    Open();
    int selected = 0;
    EventManager::StartListening(events::LevelSelected,
                                 EventListener::Function([&selected](const EventArgs&) { ++selected; }, this));
    Tap("LevelButton5");
    EXPECT_EQ(selected, 0);
    // Level 3 was already loaded behind the menu, as the one after the highest passed, and the tap
    // must not replace it.
    EXPECT_EQ(GameManager::Instance->LoadedLevel(), 3);
    EXPECT_TRUE(Shown("LevelSelector"));
    EXPECT_FALSE(Shown("GameUI"));
}

TEST_F(LevelSelector, ChoosingALevelPlaysItAsAReplayOnlyWhenItWasBeaten) {
    // Level 1 has a saved result and counts as a replay. Level 3 is the current level without one,
    // reached by its own button and by SelectMaxLevelButton.
    const struct {
        const char* button;
        int level;
        bool replay;
    } cases[] = {{"LevelButton1", 1, true}, {"LevelButton3", 3, false}, {"SelectMaxLevelButton", 3, false}};
    LevelFiles(20);
    Progress(2, {1, 2});
    for (const auto& c : cases) {
        // Loads the scene again, so each case starts from the menu and not from the level the last
        // case entered.
        Open();
        TapInView(c.button);
        EXPECT_EQ(GameManager::Instance->LoadedLevel(), c.level) << c.button;
        EXPECT_EQ(Menu().PlayedFromLevelSelect(), c.replay) << c.button;
        EXPECT_TRUE(Shown("GameUI")) << c.button;
        EXPECT_NE(LevelGraphicsManager::Instance->PlayerBall(), nullptr) << c.button;
    }
}

TEST_F(LevelSelector, AReplayFromTheSelectorEndsBackInTheSelector) {
    LevelFiles(20);
    Progress(2, {1, 2});
    Open();
    TapInView("LevelButton1");
    PlayToTheEnd();
    ASSERT_TRUE(Shown("SelectorButton")) << "the level-complete window offers the way back";
    EXPECT_FALSE(Shown("ContinueButton"));
    Tap("SelectorButton");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("MenuUI"));
    EXPECT_TRUE(Shown("LevelSelector"));
    EXPECT_FALSE(Shown("GameUI"));
}

}  // namespace
}  // namespace game::test
