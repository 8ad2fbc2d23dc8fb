/*
 * Drives SkinManager inside a test scene backed by a key-value store, and checks the skin
 * catalogue as plain data. A scene test seeds the store if it needs saved state, builds the
 * manager through the fixture, which runs one frame, and then compares the getters with what the
 * store holds. The catalogue tests need no scene: they hold the rules on names, prices and unlock
 * levels that a new entry must keep.
 */
#include "game/progression/SkinManager.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "game/content/SkinCatalogue.h"

using game::PlayerSkin;
using game::SkinManager;

namespace {

class Skins : public progressiontests::ProgressionScene {
protected:
    // Base damage 1, 2, 1, unlocking at player levels 1, 3, 3.
    static std::vector<PlayerSkin> ThreeSkins() {
        return {PlayerSkin({}, 1, 0, 1, "a"), PlayerSkin({}, 2, 500, 3, "b"), PlayerSkin({}, 1, 100, 3, "c")};
    }
    // Saved values must be in the store before this call, because tests expect them in effect as
    // soon as it returns.
    SkinManager& Manager(std::vector<PlayerSkin> skins = ThreeSkins()) {
        SkinManager* m = scene().CreateObject("SkinManager")->AddComponent<SkinManager>(std::move(skins), save);
        Frames(1);
        return *m;
    }
};

}  // namespace

TEST_F(Skins, UpgradesAddDamageAndTheCurrentSkinFollowsAtOnce) {
    SkinManager& m = Manager();
    EXPECT_EQ(m.GetPlayerDamage(), 1) << "the saved skin (0 on a fresh install) is in use from the start";
    m.UpgradeSkin(0);
    EXPECT_EQ(m.GetPlayerDamage(), 2);
    m.UpgradeSkin(0);
    EXPECT_EQ(m.GetSkinDamage(0), 3);
    EXPECT_EQ(m.GetPlayerDamage(), 3);
    m.UpgradeSkin(1);
    EXPECT_EQ(m.GetPlayerDamage(), 3) << "another skin's upgrade leaves the rock as it is";
    // Nothing here calls SaveSkinUpgrades, so UpgradeSkin must reach the store by itself. The
    // array position is the skin's ID.
    EXPECT_EQ(store.GetString("SkinUpgrades"), "[2,1,0]");
}

TEST_F(Skins, LoadingAShorterSavedArrayLeavesNewSkinsAtZero) {
    store.SetString("SkinUpgrades", "[1,1]");
    store.SetInt("CurrentSkin", 1);
    SkinManager& m = Manager();
    EXPECT_EQ(m.GetSkinUpgrade(1), 1);
    EXPECT_EQ(m.GetSkinUpgrade(2), 0);
    // Base damage 2 plus one saved upgrade gives 3.
    EXPECT_EQ(m.GetPlayerDamage(), 3) << "the saved skin 1 with its upgrades";
    m.SaveSkinUpgrades();
    EXPECT_EQ(store.GetString("SkinUpgrades"), "[1,1,0]");
}

TEST_F(Skins, AnUnknownSkinIsRefusedAndLogged) {
    SkinManager& m = Manager();
    m.ChangePlayerSkin(1);
    // Capture starts after the valid change, so the exact comparison covers just the two refusals:
    // one past the last ID, and one below 0.
    engine::LogCapture log;
    m.ChangePlayerSkin(3);
    m.ChangePlayerSkin(-1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Skin not found. ID: 3", "Skin not found. ID: -1"}));
    EXPECT_EQ(m.CurrentSkinID(), 1);
    EXPECT_EQ(m.GetPlayerDamage(), 2);
}

TEST_F(Skins, UnlockLevelsAreReadInCatalogueOrder) {
    SkinManager& m = Manager();
    // The given level itself counts: 1 answers 1, while 2 moves on to 3. Level 4 lies past the
    // highest unlock and gets the sentinel.
    const std::pair<int, int> next[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, SkinManager::NoFurtherUnlockLevel}};
    for (const auto& [level, unlock] : next) EXPECT_EQ(m.GetNextUnlockLevel(level), unlock) << "level " << level;
    // Only skins unlocking exactly at the level are listed, so "a" from level 1 is absent here.
    EXPECT_EQ(m.GetUnlockedSkins(3), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(m.GetUnlockedSkins(2).empty());
}

TEST_F(Skins, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    SkinManager& first = Manager();
    // A Ref can be tested after its object is destroyed; a raw pointer would dangle once
    // AddComponent returns.
    engine::Ref<engine::SceneObject> second = scene().CreateObject("SkinManager2");
    second->AddComponent<SkinManager>(ThreeSkins(), save);
    EXPECT_EQ(SkinManager::Instance(), &first);
    EXPECT_FALSE(second) << "the copy destroys its own object at once";
    engine.Scenes().LoadSceneNow("Test");
    EXPECT_EQ(SkinManager::Instance(), &first);
}

TEST(SkinCatalogue, StartsWithTheDefaultRockAndRisesInUnlockLevelAndPrice) {
    const std::vector<PlayerSkin> skins = game::content::SkinCatalogue();
    ASSERT_GE(skins.size(), 3u);
    EXPECT_EQ(skins[0].Damage(), 1);
    int previousOnSale = skins[0].UnlockAtLevel();
    std::set<std::string> names;
    for (size_t i = 1; i < skins.size(); ++i) {
        EXPECT_TRUE(names.insert(skins[i].Name()).second) << "two rocks are called " << skins[i].Name();
        if (skins[i].SoldInShop()) {
            EXPECT_GE(skins[i].UnlockAtLevel(), previousOnSale) << "skin " << i;
            // Only skins on sale move the mark, so one kept out of the shop may sit anywhere in
            // the order.
            previousOnSale = skins[i].UnlockAtLevel();
        }
        EXPECT_GE(skins[i].Damage(), 1);
        EXPECT_LE(skins[i].Damage(), 3);
        // Indexed by damage, so a skin of damage 2 must cost 500; slot 0 merely shifts the others
        // into place.
        const int classPrice[] = {0, 100, 500, 1000};
        EXPECT_EQ(skins[i].Price(), classPrice[skins[i].Damage()]) << "skin " << i;
    }
}

// A player levelling up should keep meeting new rocks: never three level-ups in a row without one,
// as far as the last levels take a player.
TEST(SkinCatalogue, ARockOnSaleUnlocksAtLeastEveryThirdPlayerLevel) {
    // The set sorts the levels and merges duplicates, so the loop below measures gaps between
    // neighbouring distinct levels. From 4, the next may be 7 but not 8.
    std::set<int> unlocks;
    for (const PlayerSkin& skin : game::content::SkinCatalogue()) {
        if (skin.SoldInShop()) unlocks.insert(skin.UnlockAtLevel());
    }
    int last = 1;
    for (const int level : unlocks) {
        EXPECT_LE(level - last, 3) << "no rock unlocks between player levels " << last << " and " << level;
        last = level;
    }
    EXPECT_GE(last, 50) << "the last rock unlocks before the late levels are played";
}

TEST_F(Skins, TheWheelsRockIsNeitherALevelUpRewardNorTheNextUnlock) {
    std::vector<PlayerSkin> skins{PlayerSkin({}, 1, 0, 1, "a"), PlayerSkin({}, 2, 500, 3, "wheel"),
                                  PlayerSkin({}, 2, 500, 5, "b")};
    skins[1].OnlyFromTheWheel();
    const SkinManager& manager = Manager(std::move(skins));
    // The wheel's skin at level 3 is passed over, so the answer from level 2 is 5.
    EXPECT_EQ(manager.GetNextUnlockLevel(2), 5);
    EXPECT_TRUE(manager.GetUnlockedSkins(3).empty());
    EXPECT_EQ(manager.GetUnlockedSkins(5), std::vector<std::string>{"b"});
}
