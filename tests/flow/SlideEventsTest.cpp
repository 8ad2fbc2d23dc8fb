// What one swipe does to the grid and which events it sends, as the player causes it.

#include <gmock/gmock.h>

#include "FlowFixture.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SlideEvents : public FlowFixture {
protected:
    // A 3 x 6 ring of floor: the rock starts at (2, 0), the bottom-left cell.
    void SetUpRoom() {
        WriteLevel(1, {"111111", "100001", "111111"});
        Load();
        ClearEnemies();
        Levels().SetEnemyRules(&enemies);
        Play();
        events.clear();
    }
    void Enemy(int row, int column, BlockState state = BlockState::EmptyEnemy) {
        Levels().ChangeBlockState({row, column}, state);
    }

    EnemyTable enemies;
};

TEST_F(SlideEvents, AWallRightBesideTheRockChangesNothingAndSendsNothing) {
    SetUpRoom();
    const BlockMatrix before = Levels().Grid().Blocks();
    Swipe(Direction::Left);
    Seconds(0.5f);
    EXPECT_EQ(Levels().Grid().Blocks(), before);
    EXPECT_THAT(Names(), ElementsAre("Swiped"));
    EXPECT_EQ(Game().LevelPlayerMoves(), 0);
}

TEST_F(SlideEvents, AStrongEnemyRightBesideTheRockIsHitAtOnceAndTheMoveDoesNotCount) {
    SetUpRoom();
    Enemy(2, 1);
    enemies.strong.insert({2, 1});
    Swipe(Direction::Right);
    EXPECT_THAT(Names(), ElementsAre("Swiped", "DamageEnemy"));
    const EventArgs hit = Named("DamageEnemy")[0].args;
    EXPECT_EQ(hit.GetInt("row"), 2);
    EXPECT_EQ(hit.GetInt("column"), 1);
    EXPECT_EQ(hit.GetFloat("delay"), 0.0f);
    EXPECT_EQ(hit.GetDirection("direction"), Direction::Right);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{2, 0}));
    // The rock shakes on the spot for 0.15 s and no "PlayerMoveEnded" follows.
    EXPECT_TRUE(Graphics().IsMoving());
    Seconds(0.15f);
    EXPECT_FALSE(Graphics().IsMoving());
    Seconds(0.5f);
    EXPECT_THAT(Named("PlayerMoveEnded"), IsEmpty());
    EXPECT_EQ(Game().LevelPlayerMoves(), 0);
}

TEST_F(SlideEvents, ARollIntoAStrongEnemyPaintsTheWayHitsItAtTheEndAndBouncesWithoutMoveEnded) {
    SetUpRoom();
    Enemy(2, 4);
    enemies.strong.insert({2, 4});
    Swipe(Direction::Right);
    EXPECT_THAT(Names(), ElementsAre("Swiped", "DamageEnemy", "PlayerMoved"));
    EXPECT_EQ(Named("DamageEnemy")[0].args.GetFloat("delay"), 0.4f);
    EXPECT_EQ(Named("PlayerMoved")[0].args.GetDirection("moveDirection"), Direction::Right);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{2, 3}));
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(Cell(2, c), BlockState::Painted) << c;
    EXPECT_EQ(Cell(2, 4), BlockState::EmptyEnemy);
    Seconds(0.4f);
    EXPECT_FALSE(Graphics().IsMoving());
    EXPECT_THAT(Named("PlayerMoveEnded"), IsEmpty());
    EXPECT_EQ(Game().LevelPlayerMoves(), 1);
}

TEST_F(SlideEvents, FlattenedEnemiesAreAnnouncedInRollOrderWithTheMomentTheRockReachesThem) {
    // A roll of 5 cells: a goblin on the 1st, a coin bag on the 3rd, an old body on the 4th.
    SetUpRoom();
    Enemy(2, 1);
    Enemy(2, 3);
    enemies.coinBags.insert({2, 3});
    Enemy(2, 4, BlockState::FlattenedEnemy);
    Swipe(Direction::Right);
    EXPECT_THAT(Names(), ElementsAre("Swiped", "PlayerMoved", "DestroyEnemy", "DestroyEnemy", "SplatEnemy"));
    const auto destroyed = Named("DestroyEnemy");
    EXPECT_EQ(destroyed[0].args.GetInt("column"), 1);
    EXPECT_FLOAT_EQ(destroyed[0].args.GetFloat("delay"), 0.08f);  // a cell every 0.08 s of the 0.4 s roll
    EXPECT_EQ(destroyed[1].args.GetInt("column"), 3);
    EXPECT_FLOAT_EQ(destroyed[1].args.GetFloat("delay"), 0.24f);
    EXPECT_FLOAT_EQ(Named("SplatEnemy")[0].args.GetFloat("delay"), 0.32f);
    EXPECT_EQ(Cell(2, 1), BlockState::FlattenedEnemy);
    EXPECT_EQ(Cell(2, 3), BlockState::Painted);
    EXPECT_EQ(Cell(2, 4), BlockState::FlattenedEnemy);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{2, 5}));
    // The controller counts the goblin, not the coin bag, and notes both kinds for the experience.
    EXPECT_EQ(Game().LevelGoblinsFlattened(), 1);
    EXPECT_EQ(Game().CurrentEliminatedEnemies().size(), 2u);
}

TEST_F(SlideEvents, TheLastUnpaintedCellSendsLevelCompleteWhenTheRollHasHadItsTime) {
    WriteLevel(1, {"1111"});
    Load();
    Play();
    events.clear();
    Swipe(Direction::Right);
    Seconds(0.4f - Frame);
    EXPECT_THAT(Named("Level Complete"), IsEmpty());
    Frames(1);
    EXPECT_EQ(Named("Level Complete").size(), 1u);
    EXPECT_FALSE(SwipeInput::Instance->CanSwipe());
}

TEST_F(SlideEvents, TheIdleHintComesThreeSecondsAfterTheLastCountedMoveOnceLittleFloorIsLeft) {
    // After Up the top row's 3 cells are left over 6 walls: 0.33, below the 0.4 of the hint.
    WriteLevel(1, {"1111", "1000", "1000"});
    Load();
    Play();
    Swipe(Direction::Up);
    Seconds(2.0f);
    Swipe(Direction::Down);  // counted again, nothing new painted: the wait starts over
    Seconds(3.0f - Frame);
    EXPECT_EQ(Graphics().HighlightCount(), 0);
    Frames(1);
    EXPECT_EQ(Graphics().HighlightCount(), 1);
}

TEST_F(SlideEvents, NoIdleHintWhileMuchFloorIsLeft) {
    // After Up 7 unpainted cells over 2 walls remain: 0.78.
    WriteLevel(1, {"1111", "1001", "1111"});
    Load();
    ClearEnemies();
    Play();
    Swipe(Direction::Up);
    Seconds(5.0f);
    EXPECT_EQ(Graphics().HighlightCount(), 0);
}

}  // namespace
}  // namespace game::test
