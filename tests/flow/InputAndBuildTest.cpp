// Swipe input as the player's fingers and keys reach it, and the level's blocks as BuildLevel makes them.

#include <gmock/gmock.h>

#include "FlowFixture.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts with the rock landed at (1, 0) on a 2 x 4 floor without enemies. The events of
// loading and landing are dropped, so the recorded ones are the test's own.
class Input : public FlowFixture {
protected:
    void SetUp() override {
        WriteLevel(1, {"1111", "1111"});
        Load();
        ClearEnemies();
        Play();
        events.clear();
    }
};

TEST_F(Input, KeepsOnlySwipesLongerThanTheMagnitudeAlongTheirOwnDirection) {
    struct Case {
        SwipeGesture gesture;
        Direction published;
    };
    // The length along the gesture's own direction must be greater than 25: 25.0 is dropped and
    // 25.5 passes. The sign counts, so a Left gesture with x = 30 is dropped, while a sideways
    // drift of 3 does no harm. A diagonal or None publishes nothing, though 80 would be long
    // enough.
    const Case cases[] = {
        {{SwipeDirection::Right, {25.0f, 0.0f}}, Direction::NULL_}, {{SwipeDirection::Right, {25.5f, 0.0f}}, Direction::Right},
        {{SwipeDirection::Left, {-25.5f, 3.0f}}, Direction::Left},  {{SwipeDirection::Left, {30.0f, 0.0f}}, Direction::NULL_},
        {{SwipeDirection::Up, {0.0f, 40.0f}}, Direction::Up},       {{SwipeDirection::Down, {0.0f, -40.0f}}, Direction::Down},
        {{SwipeDirection::Down, {0.0f, -25.0f}}, Direction::NULL_}, {{SwipeDirection::UpRight, {80.0f, 80.0f}}, Direction::NULL_},
        {{SwipeDirection::None, {80.0f, 0.0f}}, Direction::NULL_},
    };
    for (const Case& c : cases) {
        events.clear();
        SwipeInput::Instance->DelayedSwipe(c.gesture);
        const auto swiped = Named("Swiped");
        if (c.published == Direction::NULL_) {
            EXPECT_THAT(swiped, IsEmpty()) << c.gesture.vector.x << "," << c.gesture.vector.y;
        } else {
            ASSERT_EQ(swiped.size(), 1u);
            EXPECT_EQ(swiped[0].args.GetDirection("swipeDir"), c.published);
        }
        // Longer than the 0.4 s roll that a published swipe starts, so the next case finds the
        // rock at rest.
        Seconds(0.5f);
    }
}

TEST_F(Input, StoppingDuringAPauseKeepsInputOffAndResumingTurnsItOnAtOnce) {
    SwipeInput& input = *SwipeInput::Instance;
    input.PauseInputFor(2.5f);
    input.StopSwipeCatch();
    // Runs past the end of the 2.5 s pause, which must not turn input back on after the stop.
    Seconds(3.0f);
    EXPECT_FALSE(input.CanSwipe());
    Swipe(Direction::Up);
    EXPECT_THAT(Named("Swiped"), IsEmpty());

    // Input is still off from the stop above, so resuming has to lift both that and the new pause.
    input.PauseInputFor(2.5f);
    input.ResumeSwipeCatch();
    EXPECT_TRUE(input.CanSwipe());
    Seconds(3.0f);
    EXPECT_TRUE(input.CanSwipe());
}

TEST_F(Input, AnArrowKeyMovesTheRockDirectlyAndPausesInputForPointThreeTwoSeconds) {
    std::string down;  // the key that went down in this frame, if any
    // The lambda holds the string by reference, so the test presses and releases a key by changing
    // it between frames.
    SwipeInput::Instance->SetKeyboard([&down](std::string_view key) { return key == down; }, true);
    down = "up";
    Frames(1);
    down.clear();
    EXPECT_THAT(Names(), ElementsAre("PlayerMoved"));  // no "Swiped": keys skip the controller's buffer
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{0, 0}));
    EXPECT_FALSE(SwipeInput::Instance->CanSwipe());
    Seconds(0.32f);
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe());
    Seconds(1.0f);  // held, not pressed again: no second move
    EXPECT_EQ(Named("PlayerMoved").size(), 1u);
}

class Building : public FlowFixture {};

TEST_F(Building, AOneCellLevelHasOneTileAtTheReferenceCellEightFrameBlocksAndItsCentreThere) {
    WriteLevel(1, {"1"});
    Load();
    const glm::vec3 ref = engine::FindObject("RefCubeTemplate")->GetTransform().Position();
    const auto blocks = engine::Engine::Current()->Scenes().FindObjectsWithTag("LevelBlock");
    EXPECT_EQ(engine::FindObject("FrameHolder")->GetTransform().ChildCount(), 8);
    EXPECT_EQ(engine::FindObject("LevelHolder")->GetTransform().ChildCount(), 1);
    // One tile plus the 3 x 3 ring around it without its middle: 1 + 8 = 9.
    EXPECT_GE(blocks.size(), 9u);  // a torch, when one was drawn, carries the tag as well
    EXPECT_EQ(engine::FindObject("0.0")->GetTransform().Position(), ref);
    EXPECT_EQ(Graphics().LevelCenterPos(), ref);
}

TEST_F(Building, NamesCellsByRowAndColumnAndAnnouncesEnemyCellsRowsFirst) {
    // With 14 columns but only 4 rows, the 12 in the name 3.12 can only be a column, so swapped
    // indices would be caught.
    WriteLevel(1, {"11111111111111", "10000000000001", "10000000000001", "11111111111111"});
    Load();
    ASSERT_NE(engine::FindObject("3.12"), nullptr);
    EXPECT_EQ(engine::FindObject("3.12")->Tag(), "LevelBlock");
    EXPECT_EQ(engine::FindObject("3.12")->GetTransform().Position(), Graphics().PositionToXYZ({3, 12}));
    // Columns run along +x and rows along -y, one unit a cell.
    EXPECT_NEAR(Graphics().PositionToXYZ({3, 12}).x, 12.0f, 1e-5f);
    EXPECT_NEAR(Graphics().PositionToXYZ({3, 12}).y, -3.0f, 1e-5f);
    const auto spawns = Named("Spawn Enemy");
    int enemyCells = 0;
    std::vector<std::pair<int, int>> expected;
    const LevelGrid& grid = Levels().Grid();
    // The expected cells are read from the loaded grid, row by row, because the order of the
    // events is under test too. This has to happen before the rock rolls, since a roll changes the
    // state of the enemy cells it crosses.
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Columns(); ++c) {
            if (grid.State({r, c}) == BlockState::EmptyEnemy) expected.emplace_back(r, c), ++enemyCells;
        }
    }
    ASSERT_GT(enemyCells, 0);
    ASSERT_EQ(spawns.size(), expected.size());
    for (size_t i = 0; i < spawns.size(); ++i) {
        // gridX carries the row and gridY the column.
        EXPECT_EQ(spawns[i].args.GetInt("gridX"), expected[i].first);
        EXPECT_EQ(spawns[i].args.GetInt("gridY"), expected[i].second);
        EXPECT_EQ(spawns[i].args.GetVector("position"), Graphics().PositionToXYZ({expected[i].first, expected[i].second}));
    }
}

TEST_F(Building, TearingDownRemovesEveryBlockAndTheRock) {
    WriteLevel(1, {"111", "111"});
    Load();
    Play();
    Graphics().DestroyLevel();
    EXPECT_THAT(engine::Engine::Current()->Scenes().FindObjectsWithTag("LevelBlock"), IsEmpty());
    EXPECT_EQ(engine::FindWithTag("Player"), nullptr);
}

TEST(EnemyTurns, TakeTheShortWayExceptAHalfTurnWhoseSignFollowsTheDirections) {
    using D = Direction;
    // Positive angles turn counter-clockwise: Right to Up is 90, Up to Right is -90. A half turn
    // has no shorter side, so both of its signs are listed. Equal directions and a NULL_ start
    // give 0.
    const std::tuple<D, D, int> cases[] = {{D::Up, D::Right, -90}, {D::Left, D::Up, -90},  {D::Right, D::Up, 90},
                                           {D::Up, D::Left, 90},   {D::Up, D::Down, -180}, {D::Down, D::Up, 180},
                                           {D::Left, D::Left, 0},  {D::NULL_, D::Up, 0}};
    for (const auto& [from, to, angle] : cases) {
        EXPECT_EQ(LevelGraphicsManager::GetRotationFromDirections(from, to), angle) << ToString(from) << "->" << ToString(to);
    }
}

}  // namespace
}  // namespace game::test
