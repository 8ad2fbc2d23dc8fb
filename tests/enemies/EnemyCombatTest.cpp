/*
 * Plays the rock's part against spawned enemies by calling the roster's reactions in sequence: a
 * Pre call that starts the enemy's reaction, then the damage or elimination, then in some tests a
 * splat. Each test builds a roster, spawns from it and reads the effects from the enemy script,
 * its parts, the scene or the coin event. Several reactions run over time, so Seconds and Frames
 * move the clock between a call and its check.
 */
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "EnemySceneFixture.h"
#include "engine/core/Objects.h"
#include "game/presentation/GlyphLabel.h"

using namespace enemytests;
using game::Direction;

namespace {

class EnemyCombat : public EnemyScene {
protected:
    EnemyCombat() {
        // One entry per event, so the size of the list tells how often coins were paid, not only
        // how much.
        game::EventManager::StartListening(
            "Changed Coin Amount",
            game::EventListener::Function([this](const game::EventArgs& a) { coins.push_back(a.GetInt("coinAmount")); }, this));
    }
    std::vector<std::string> DamageTexts() {
        std::vector<std::string> texts;
        for (auto* t : scene().FindObjectsOfType<game::GlyphLabel>()) texts.push_back(t->Text());
        return texts;
    }
    std::vector<int> coins;
};

}  // namespace

TEST_F(EnemyCombat, TheRockFlattensWhenItsDamageReachesTheHealth) {
    auto& r = Roster({{{Goblin(2)}, 0}});
    engine::SceneObject* goblin = Spawn(1, 1);
    // Health 2: damage 1 falls short, 2 is just enough and 3 is more than enough.
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& [damage, flattens] : cases) {
        RockDamage(damage);
        EXPECT_EQ(r.CanFlattenEnemy(goblin), flattens) << "damage " << damage;
    }
}

TEST_F(EnemyCombat, AHitStunsTheGoblinUntilItRecovers) {
    auto& r = Roster({{{Goblin(10, 3, true)}, 0}});
    engine::SceneObject* goblin = Spawn(1, 1);
    game::Enemy& e = Script(goblin);
    RockDamage(3);
    r.StopMovingEnemy(goblin);
    // The rock comes rolling to the right, so it hits from the left; the enemy turns to the
    // opposite of the direction passed in.
    r.PreDamageEnemy(goblin, Direction::Right, 0.1f);
    EXPECT_EQ(e.Facing(), Direction::Left) << "it turns to face the rock";
    r.DamageEnemy(goblin, Direction::Right);

    EXPECT_EQ(e.CurrentHP(), 7);
    game::EnemyHealthBar& bar = *e.Parts().hpSlider;
    EXPECT_TRUE(bar.GetSceneObject().ActiveSelf());
    EXPECT_EQ(e.Parts().animator->TriggerCount("Damaged"), 1);
    EXPECT_EQ(DamageTexts(), std::vector<std::string>{"-3"});
    // The waits in this test add up to 0.1, 0.22 and 0.42 s: halfway through the bar's 0.2 s fall,
    // just after it, and past the recovery at 0.4 s.
    Seconds(0.1f);
    EXPECT_GT(bar.Value(), 0.7f);
    EXPECT_FALSE(e.CanMove());
    EXPECT_TRUE(e.Parts().animator->GetBool("HasShield"));
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.7f) << "reached over 0.2 s";
    Seconds(0.2f);
    EXPECT_TRUE(e.CanMove()) << "moving again 0.4 s after the hit";
    EXPECT_FALSE(e.Parts().animator->GetBool("HasShield"));
    EXPECT_FALSE(e.Parts().damageHide->ActiveSelf());
}

TEST_F(EnemyCombat, AKillLaysTheGoblinFlatAndPaysItsCoinsOnce) {
    auto& r = Roster({{{Goblin(1, 4)}, 0}});
    engine::SceneObject* goblin = Spawn(2, 2);
    game::Enemy& e = Script(goblin);
    const glm::vec3 cell = CellToWorld({2, 2});
    r.PreEliminateEnemy(goblin, Direction::Down, 0.1f);
    EXPECT_EQ(r.AliveEnemies(), 0) << "dying enemies leave the alive list at once";
    EXPECT_EQ(e.Parts().animator->TriggerCount("Death"), 1);
    // No time passes after the Pre call, so its 0.1 s have not run; EliminateEnemy itself must
    // bring the goblin from its standing place 0.3 below the cell onto the cell and leave it
    // unturned.
    r.EliminateEnemy(goblin, Direction::Down);

    EXPECT_EQ(coins, std::vector<int>{4});
    EXPECT_TRUE(e.Eliminated());
    const glm::vec3 p = goblin->GetTransform().Position();
    EXPECT_NEAR(glm::distance(p, cell), 0.0f, 1e-5f) << "back on the cell";
    // Facing Up (the opposite of the rock's Down) is no turn: flat means no rotation at all.
    EXPECT_GT(std::abs(glm::dot(goblin->GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
    EXPECT_FALSE(e.Parts().model->ActiveSelf());
    EXPECT_TRUE(e.Parts().flattenedSprite->ActiveSelf());
    ASSERT_NE(goblin->GetTransform().Find("DroppedCoin"), nullptr);
    EXPECT_EQ(DamageTexts(), std::vector<std::string>{"-1"});

    // Captures from here on, so the one expected line belongs to the second call; cell (2, 2) lies
    // at world (2, -2, 0).
    engine::LogCapture log;
    r.EliminateEnemy(goblin, Direction::Down);
    EXPECT_EQ(coins.size(), 1u);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Tried to eliminate an eliminated enemy at (2.00, -2.00, 0.00)"});

    Seconds(0.9f);
    EXPECT_EQ(goblin->GetTransform().Find("DroppedCoin"), nullptr) << "the coin spins 0.8 s and vanishes";
    EXPECT_NE(scene().Find("DroppedCoinParticle"), nullptr);
}

TEST_F(EnemyCombat, AKillMidStepFinishesTheStepFirst) {
    auto& r = Roster({{{Goblin(1)}, 0}});
    engine::SceneObject* goblin = Spawn(5, 5);
    Frames(1);
    ASSERT_TRUE(r.TryMoveEnemy(goblin, 0.4f));
    // The script already holds the cell the step leads to although no frame has moved the goblin,
    // so the elimination has to put it there rather than back where it started.
    const game::GridPosition target = Script(goblin).MatrixPos();
    r.PreEliminateEnemy(goblin, Direction::Left, 0.0f);
    r.EliminateEnemy(goblin, Direction::Left);
    EXPECT_NEAR(glm::distance(goblin->GetTransform().Position(), CellToWorld(target)), 0.0f, 1e-5f);
}

TEST_F(EnemyCombat, ACoinBagVanishesWithoutTurningAndPays) {
    auto& r = Roster({{{Bag(15)}, 0}});
    engine::SceneObject* bag = Spawn(0, 0);
    const glm::quat before = bag->GetTransform().Rotation();
    r.PreEliminateEnemy(bag, Direction::Left, 0.1f);
    // Waits past the 0.1 s given to the Pre call, so a turn would be finished and visible by now.
    Seconds(0.2f);
    EXPECT_EQ(bag->GetTransform().Rotation(), before);
    EXPECT_EQ(Script(bag).Parts().animator->TriggerCount("Death"), 0);
    r.EliminateEnemy(bag, Direction::Left);
    EXPECT_FALSE(bag->ActiveSelf());
    EXPECT_EQ(coins, std::vector<int>{15});
    r.SplatEnemy(bag, Direction::Left);
    EXPECT_EQ(scene().Find("SplatParticle"), nullptr) << "a coin bag leaves nothing to splat";
}

TEST_F(EnemyCombat, ACoinBagTooStrongForTheRockTurnsToFaceItAndTakesTheHit) {
    auto& r = Roster({{{game::content::EnemyFigure("Bag", {game::EnemyType::CoinBag, 3, 20, false}, nullptr)}, 0}});
    engine::SceneObject* bag = Spawn(0, 0);
    r.PreDamageEnemy(bag, Direction::Up, 0.0f);
    r.DamageEnemy(bag, Direction::Up);
    EXPECT_EQ(Script(bag).Facing(), Direction::Down);
    // 3 health less the damage of 1 that applies while RockDamage is not called.
    EXPECT_EQ(Script(bag).CurrentHP(), 2);
    EXPECT_TRUE(coins.empty());
}

TEST_F(EnemyCombat, ATemplateWithoutHealthBarOrDamagePartSurvivesHits) {
    auto& r = Roster({{{Goblin(3)}, 0}});
    engine::SceneObject* goblin = Spawn(0, 0);
    game::Enemy& e = Script(goblin);
    engine::DestroyImmediate(&e.Parts().hpSlider->GetSceneObject());
    engine::DestroyImmediate(e.Parts().damageHide.Get());
    r.DamageEnemy(goblin, Direction::Up);
    // Longer than the 0.4 s stun, so the hit runs through to its recovery without the two parts.
    Seconds(0.5f);
    EXPECT_EQ(e.CurrentHP(), 2);
    r.PreEliminateEnemy(goblin, Direction::Up, 0.0f);
    r.EliminateEnemy(goblin, Direction::Up);
    EXPECT_EQ(coins.size(), 1u);
}

namespace {

// Writes down the calls in order and drops position and enemy type, so a test can compare the
// whole sequence at once.
struct HeardSounds final : game::IEnemySounds {
    std::vector<std::string> heard;
    void PlayEnemySplat(const glm::vec3&) override { heard.push_back("splat"); }
    void PlayCoinBagSpill(const glm::vec3&) override { heard.push_back("spill"); }
    void PlayEnemyKill(int variant, game::EnemyType, const glm::vec3&) override {
        heard.push_back("kill " + std::to_string(variant));
    }
    void PlayCoinSound() override { heard.push_back("coin"); }
};

}  // namespace

TEST_F(EnemyCombat, EachReactionPlaysItsSound) {
    HeardSounds sounds;
    // Level 0 can only draw the goblins; on level 1 the bags take the whole weight.
    auto& r = Roster({{{Bag()}, 1, 1.0f}, {{Goblin(2)}, 0, 0.0f}}, nullptr, &sounds);
    // Only the goblin pool is open at level 0 and its weight is 0; with no weight at all the draw
    // falls to the first pool.
    engine::SceneObject* goblin = Spawn(0, 0, 0);
    engine::SceneObject* bag = Spawn(0, 5, 1);
    ASSERT_TRUE(goblin && !r.EnemyIsCoinBag(goblin));
    ASSERT_TRUE(bag && r.EnemyIsCoinBag(bag));
    r.DamageEnemy(goblin, Direction::Up);
    r.EliminateEnemy(goblin, Direction::Up);
    r.SplatEnemy(goblin, Direction::Up);
    r.EliminateEnemy(bag, Direction::Up);
    // Outlasts the 0.8 s spin of a dropped coin, so late sounds are in the list too.
    Seconds(0.9f);
    EXPECT_EQ(sounds.heard, (std::vector<std::string>{"splat", "kill 0", "splat", "spill", "coin"}));
}
