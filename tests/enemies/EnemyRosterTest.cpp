/*
 * Checks how the roster picks and places enemies and how it finds them again: the level filters
 * the pools, a draw by weight picks one, and the spawned object gets a position, a facing and a
 * cell. The living are kept in a list apart from the full roster, and the lookup and clearing
 * tests show where the two differ. Tests that rest on chance make many draws or spawns, so that a
 * rare outcome does not decide them.
 */
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "EnemySceneFixture.h"
#include "game/content/EnemyRoster.h"

using namespace enemytests;
using game::Direction;
using game::EnemyType;

namespace {

class EnemyRoster : public EnemyScene {};

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

glm::quat Expected(float turnDegrees) {
    // The right factor applies first: the turn about z, then the 50 degree tilt about x.
    return glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0, 0, 1));
}

}  // namespace

TEST_F(EnemyRoster, OnlyPoolsUnlockedByTheLevelAreValid) {
    auto& r = Roster({{{Goblin(1)}, 0}, {{Goblin(2)}, 5}, {{Goblin(3)}, 6}});
    // The minimum levels are 0, 5 and 6: level 4 opens one pool, level 5 two, level 6 all three,
    // and -1 none.
    const std::pair<int, size_t> cases[] = {{-1, 0}, {0, 1}, {4, 1}, {5, 2}, {6, 3}, {100, 3}};
    for (const auto& [level, count] : cases) EXPECT_EQ(r.GetValidEnemyPools(level).size(), count) << "level " << level;
    EXPECT_EQ(r.GetValidEnemyPools(5).back()->MinLevelAppearance(), 5) << "a pool whose minimum equals the level is valid";
}

TEST_F(EnemyRoster, SeededDrawsFollowTheWeights) {
    struct Case {
        const char* what;
        std::vector<float> weights;
        std::vector<double> expectedShare;
    };
    const Case cases[] = {
        {"equal weights split evenly", {1, 1}, {0.5, 0.5}},
        {"all zero: always the first", {0, 0}, {1.0, 0.0}},
        {"a zero after the first never wins", {3, 0, 1}, {0.75, 0.0, 0.25}},
        {"weights in proportion", {1, 3}, {0.25, 0.75}},
    };
    for (const Case& c : cases) {
        std::vector<PoolSetup> setups;
        for (float w : c.weights) setups.push_back({{Goblin(1)}, 0, w});
        auto& r = Roster(std::move(setups));
        const auto pools = r.GetValidEnemyPools(0);
        // Seeding anew for each case gives the same draws on every run, whatever the cases before
        // it used.
        engine::Random::InitState(42);
        std::map<const game::EnemyPool*, int> wins;
        constexpr int draws = 20000;
        for (int i = 0; i < draws; ++i) ++wins[r.GetRandomEnemyPool(pools)];
        for (size_t i = 0; i < pools.size(); ++i) {
            // A share of 0.5 over 20000 draws has a standard deviation of about 0.0035, so 0.015
            // leaves room for more than four of them.
            EXPECT_NEAR(wins[pools[i]] / double(draws), c.expectedShare[i], 0.015) << c.what << ", pool " << i;
        }
    }
}

TEST_F(EnemyRoster, NoValidPoolSpawnsNothingAndSaysSo) {
    auto& r = Roster({{{Goblin(1)}, 3}});
    engine::LogCapture log;
    EXPECT_EQ(r.GetRandomEnemyPool({}), nullptr);
    // The third argument is the level: 2 is below the pool's minimum of 3.
    EXPECT_EQ(Spawn(1, 1, 2), nullptr);
    EXPECT_EQ(r.AliveEnemies(), 0);
    EXPECT_TRUE(log.Contains("No enemy pool can be used at level 2"));
}

TEST_F(EnemyRoster, ACoinBagStandsExactlyOnItsCellUnturned) {
    Roster({{{Bag()}, 0}});
    engine::SceneObject* bag = Spawn(2, 3);
    EXPECT_EQ(bag->GetTransform().Position(), CellToWorld({2, 3}));
    EXPECT_TRUE(SameRotation(bag->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(Script(bag).Facing(), Direction::Up);
    EXPECT_EQ(Script(bag).MatrixPos(), (game::GridPosition{2, 3}));
    EXPECT_EQ(bag->Tag(), "Enemy");
    EXPECT_EQ(bag->GetTransform().Parent(), &holder->GetTransform());
}

TEST_F(EnemyRoster, AGoblinStandsBelowItsCellTiltedWithOneOfFourFacings) {
    Roster({{{Goblin(1)}, 0}});
    const std::map<Direction, float> turnOf{
        {Direction::Up, 0}, {Direction::Left, 90}, {Direction::Down, 180}, {Direction::Right, 270}};
    std::set<Direction> seen;
    // Fills cells (0, 0) to (3, 9). If the four facings are equally likely, the chance that 40
    // spawns miss one is about 1 in 25000.
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject* goblin = Spawn(i / 10, i % 10);
        const Direction facing = Script(goblin).Facing();
        seen.insert(facing);
        EXPECT_EQ(goblin->GetTransform().Position(), CellToWorld({i / 10, i % 10}) + glm::vec3(0, -0.3f, 0));
        EXPECT_TRUE(SameRotation(goblin->GetTransform().Rotation(), Expected(turnOf.at(facing)))) << ToString(facing);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EnemyRoster, ClearingKeepsTheObjectsAndClearingTheAliveListKeepsTheRoster) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    engine::SceneObject* a = Spawn(0, 0);
    Spawn(0, 1);
    // Empties only the list of the living; both scripts stay until ClearEnemies, and even that
    // does not destroy the objects.
    r.ClearAliveEnemies();
    EXPECT_EQ(r.AliveEnemies(), 0);
    EXPECT_EQ(r.EnemyScripts().size(), 2u);
    r.ClearEnemies();
    EXPECT_TRUE(r.EnemyScripts().empty());
    EXPECT_TRUE(a->IsAlive());
    EXPECT_EQ(r.FindAliveEnemy({0, 0}), nullptr);
}

TEST_F(EnemyRoster, LookupsByCellPreferTheLivingAndKeepSpawnOrder) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    engine::SceneObject* flattened = Spawn(4, 4);
    engine::SceneObject* living = Spawn(4, 5);
    r.PreEliminateEnemy(flattened, Direction::Right, 0.0f);
    r.EliminateEnemy(flattened, Direction::Right);
    Script(living).SetMatrixPos({4, 4});  // it walked onto the body
    EXPECT_EQ(r.FindAliveEnemy({4, 4}), living);
    // FindEnemy takes the first spawned on the cell, here the body, while FindAliveEnemy passes it
    // over.
    EXPECT_EQ(r.FindEnemy({4, 4}), flattened);
    EXPECT_EQ(r.GetAliveEnemies(), std::vector<engine::SceneObject*>{living});

    engine::LogCapture log;
    EXPECT_EQ(r.FindEnemy({3, 4}), nullptr);
    EXPECT_EQ(r.FindAliveEnemy({3, 4}), nullptr);
    // Two lookups miss but only one of them writes a line.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Didn't find enemy at (3, 4)"});
}

TEST_F(EnemyRoster, TheShippedPoolsGiveTheTutorialOnlyItsOwnEnemies) {
    game::EnemyManager* r = game::content::BuildEnemyRoster(scene());
    std::set<int> tutorialCoins;
    // Gathers the coin values of all templates open at level 0; each of the 500 draws below must
    // give one of them.
    for (const game::EnemyPool* pool : r->GetValidEnemyPools(0)) {
        for (const auto& t : pool->EnemyTemplates()) tutorialCoins.insert(t.values.coinValue);
    }
    ASSERT_FALSE(tutorialCoins.empty());
    for (int i = 0; i < 500; ++i) EXPECT_EQ(tutorialCoins.count(r->GetRandomEnemyCoinAmount(0)), 1u);
    std::set<EnemyType> late;
    for (int i = 0; i < 2000; ++i) late.insert(r->GetRandomEnemyType(40));
    EXPECT_EQ(late.size(), 4u) << "every kind turns up in late levels";
}
