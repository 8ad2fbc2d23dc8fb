/*
 * Runs ExpManager against an in-memory store and checks the threshold curve, the carry of XP over
 * several levels, and the rewards for finished levels. The usual path seeds the saved level and
 * XP, lets one frame pass so that the manager takes them up, makes an award, then compares the
 * manager's getters and often the stored keys. An award may cross thresholds, and the level and XP
 * from before it stay readable as the past values.
 */
#include "game/progression/ExpManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/core/Objects.h"
#include "game/content/ExperienceTuning.h"

using game::EnemyType;
using game::ExpManager;

namespace {

class Experience : public progressiontests::ProgressionScene {
protected:
    // A manager that starts from this saved state (on its first frame, as in the game).
    ExpManager& Manager(int level, int xp, const game::ExperienceValues& values = Values()) {
        // Both keys must be written before the component's first frame, because the manager takes
        // its starting state from them then. Without that frame a test would award XP to a manager
        // that has not loaded yet.
        store.SetInt("XPLevel", level);
        store.SetInt("XPAmount", xp);
        ExpManager* m = scene().CreateObject("ExpManager")->AddComponent<ExpManager>(values, save);
        Frames(1);
        return *m;
    }
    static game::ExperienceValues Values() {
        return {.coinBagXP = 1, .soldierXP = 2, .shieldXP = 3, .royalXP = 5, .tileXP = 1.5f, .extraXPFactorPerNugget = 0.1f};
    }
};

}  // namespace

// Each pair gives the XP needed to leave that level, not a running total. The steps between levels
// are uneven: 40 from level 6 to 7, but 30 from 7 to 8.
TEST(ExperienceCurve, ThresholdsRiseAsTheTableSays) {
    const std::pair<int, int> table[] = {{0, 10},   {1, 30},    {2, 50},    {3, 70},    {4, 90},   {5, 120},
                                         {6, 150},  {7, 190},   {8, 220},   {9, 260},   {10, 300}, {15, 520},
                                         {20, 770}, {30, 1390}, {50, 2920}, {100, 8130}};
    for (const auto& [level, xp] : table) EXPECT_EQ(ExpManager::CalculateXPFromLevel(level), xp) << "level " << level;
}

TEST_F(Experience, AFreshInstallStartsAtLevelOneAndSavesIt) {
    // Built without the Manager helper, which would write both keys and so hide the case of an
    // empty store.
    ExpManager* m = scene().CreateObject("ExpManager")->AddComponent<ExpManager>(Values(), save);
    Frames(1);
    EXPECT_EQ(m->CurrentXPLevel(), 1);
    EXPECT_EQ(m->CurrentXPAmount(), 0);
    EXPECT_EQ(m->GetLevelProgression(), 0.0f);
    EXPECT_EQ(m->NextLevelXPAmount(), 30);
    EXPECT_EQ(store.GetInt("XPLevel"), 1);
    EXPECT_TRUE(store.HasKey("XPAmount"));
}

TEST_F(Experience, AddingXPCarriesTheSurplusAcrossLevels) {
    struct Case {
        int level, xp, add;
        int endLevel, endXP;
    };
    const Case cases[] = {
        {1, 0, 100, 3, 20},                         // 30 to level 2, 50 to level 3, 20 left
        {1, 0, 30, 2, 0},                           // exactly the threshold: a level-up with nothing left
        {1, 0, 29, 1, 29},  {1, 10, 70, 3, 0},      // 20 + 50 land exactly on level 3
        {2, 49, 1, 3, 0},   {4, 0, 8000, 22, 360},  // eighteen levels in one award
        {5, 7, 0, 5, 7},
    };
    for (const Case& c : cases) {
        ExpManager& m = Manager(c.level, c.xp);
        m.AddXP(c.add);
        EXPECT_EQ(m.CurrentXPLevel(), c.endLevel) << c.level << "/" << c.xp << " + " << c.add;
        EXPECT_EQ(m.CurrentXPAmount(), c.endXP) << c.level << "/" << c.xp << " + " << c.add;
        // The past values hold the state before the award, even when the award is zero or crosses
        // many levels.
        EXPECT_EQ(m.PastXPLevel(), c.level);
        EXPECT_EQ(m.PastXPAmount(), c.xp);
        EXPECT_EQ(m.NextLevelXPAmount(), ExpManager::CalculateXPFromLevel(c.endLevel));
        EXPECT_EQ(store.GetInt("XPLevel"), c.endLevel);
        EXPECT_EQ(store.GetInt("XPAmount"), c.endXP);
        // Each case adds its own manager to the same scene, so the old one goes before the next is
        // seeded.
        engine::DestroyImmediate(&m.GetSceneObject());
    }
}

TEST_F(Experience, ALevelsRewardCountsTilesEnemiesAndNuggets) {
    struct Case {
        int tiles;
        std::vector<EnemyType> enemies;
        int nuggets;
        int xp;
    };
    const Case cases[] = {
        {7, {}, 0, 10},                                                             // 10.5 truncated
        {10, {EnemyType::Soldier, EnemyType::Soldier, EnemyType::CoinBag}, 0, 20},  // 15 + 2 + 2 + 1
        {10, {EnemyType::Royal, EnemyType::Shield}, 3, 29},                         // 23 + truncate(0.1 x 23 x 3 = 6.9)
        {2, {}, 3, 3},                                                              // a bonus of 0.9 adds nothing
    };
    for (const Case& c : cases) {
        ExpManager& m = Manager(1, 0);
        EXPECT_EQ(m.AddLevelFinishedXP(c.tiles, c.enemies, c.nuggets), c.xp) << c.tiles << " tiles";
        EXPECT_EQ(m.CurrentLevelXPAmount(), c.xp);
        engine::DestroyImmediate(&m.GetSceneObject());
    }
}

TEST_F(Experience, DoublingGrantsTheLastRewardAgainFromTheNewSnapshot) {
    ExpManager& m = Manager(1, 0, {.tileXP = 1.0f});
    // Leaving level 1 takes 30 of the 45, so 15 remain. The doubling returns the whole reward, 90,
    // but adds just the missing 45: 15 + 45 = 60, less 50 for level 2, gives level 3 with 10.
    EXPECT_EQ(m.AddLevelFinishedXP(45, {}, 0), 45);  // level 2 with 15
    EXPECT_EQ(m.MultiplyLevelXP(2.0f), 90);
    EXPECT_EQ(m.PastXPLevel(), 2);
    EXPECT_EQ(m.PastXPAmount(), 15);
    EXPECT_EQ(m.CurrentXPLevel(), 3);
    EXPECT_EQ(m.CurrentXPAmount(), 10);
    EXPECT_EQ(store.GetInt("XPAmount"), 10);
}

TEST_F(Experience, NegativeXPIsIgnored) {
    ExpManager& m = Manager(3, 20, {.tileXP = 1.0f});
    m.AddLevelFinishedXP(10, {}, 0);
    // Halving the reward of 10 would mean granting 5 - 10 = -5. The XP stays at 20 + 10 = 30
    // instead of dropping.
    m.MultiplyLevelXP(0.5f);
    EXPECT_EQ(m.CurrentXPLevel(), 3);
    EXPECT_EQ(m.CurrentXPAmount(), 30);
}

TEST_F(Experience, TheShippedValuesLiftANewPlayerAfterTheFirstLevels) {
    ExpManager& m = Manager(1, 0, game::content::PlayerExperienceValues);
    m.AddLevelFinishedXP(25, {EnemyType::Soldier, EnemyType::Soldier}, 2);
    // Holds while the tuned reward is at least 30 and below 80, since 30 + 50 would already reach
    // level 3.
    EXPECT_EQ(m.CurrentXPLevel(), 2);
}

TEST_F(Experience, StopsAtTheHighestPlayerLevelInsteadOfClimbingForever) {
    ExpManager& m = Manager(ExpManager::MaxPlayerLevel - 1, 0);
    m.AddXP(2147483647);
    EXPECT_EQ(m.CurrentXPLevel(), ExpManager::MaxPlayerLevel);
    // At the cap the XP rests one short of the threshold, so no level-up is ever due.
    EXPECT_EQ(m.CurrentXPAmount(), ExpManager::CalculateXPFromLevel(ExpManager::MaxPlayerLevel) - 1);
    // The second award meets a non-zero amount, so a plain int sum would overflow here.
    m.AddXP(2147483647);
    EXPECT_EQ(m.CurrentXPLevel(), ExpManager::MaxPlayerLevel);
    EXPECT_EQ(store.GetInt("XPLevel"), ExpManager::MaxPlayerLevel);
}
