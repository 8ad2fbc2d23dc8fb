/*
 * Exercises the save manager against an in-memory key-value store, checking both what its getters
 * return and which keys and texts end up in the store. The fixture puts a manager on an object of
 * the running scene, makes its own store the shared one and captures the log, because several
 * messages are part of the expected behaviour. Single values sit under a key each, while per-skin
 * arrays and level results are kept as JSON texts. A value that cannot be read moves to a numbered
 * backup key and from then on counts as missing. The last test compares two readers of the level
 * list with each other.
 */
#include "game/progression/SaveManager.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The manager lives on an object of a running scene, as in the game; its Start runs on the first frame.
class SaveManagerTest : public testsupport::EngineFixture {
protected:
    // The body runs after the member initializers, so the manager is already on its object when
    // store_ becomes the shared store. That is early enough for its Start, which waits for the
    // first frame.
    SaveManagerTest() { KeyValueStore::SetShared(&store_); }
    // Clears the shared pointer while store_ still exists; members are destroyed only after this
    // body, and the pointer would otherwise outlive the store it points to.
    ~SaveManagerTest() override { KeyValueStore::SetShared(nullptr); }

    SaveManager& AddManager(const char* name) { return *scene().CreateObject(name)->AddComponent<SaveManager>(); }

    KeyValueStore store_ = KeyValueStore::InMemory();
    // A reference to a component that the scene owns. Once its object is destroyed, as in the
    // instance test, it must not be used again.
    SaveManager& save_ = AddManager("SaveManager");
    // Initialized after save_, so capturing begins once the manager has been added.
    LogCapture log_;
};

// Three completed levels, the third with two nuggets.
constexpr const char* ThreeLevels = R"([{"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31},)"
                                    R"({"LevelNumber":2,"Nuggets":1,"Moves":9,"Enemies":3,"EnemiesKilled":1,"Coins":12},)"
                                    R"({"LevelNumber":3,"Nuggets":2,"Moves":5,"Enemies":4,"EnemiesKilled":4,"Coins":40}])";

// --- Fresh install ----------------------------------------------------------------------------------

TEST_F(SaveManagerTest, StartsAFreshInstallWithTheTutorialAndTheFirstDefaults) {
    // Runs the manager's Start before the getters are called; the log compared below therefore
    // covers that frame as well as the reads.
    Frames(1);
    EXPECT_TRUE(save_.GetVibrationStatus());
    EXPECT_FALSE(save_.HasPlayedTutorial());
    EXPECT_EQ(save_.GetXPLevel(), 1);
    EXPECT_EQ(save_.GetXPAmount(), 0);
    EXPECT_EQ(save_.GetVolume(), 1.0f);
    EXPECT_EQ(save_.GetCurrentSkin(), 0);
    // The default skin is written back when it is first found missing, so reading again finds the
    // key. The expected log holds the skin message only once for that reason.
    EXPECT_EQ(save_.GetCurrentSkin(), 0);
    EXPECT_EQ(save_.GetCoinAmount(), 0);
    EXPECT_EQ(save_.GetMaxLevelPast(), 0);
    EXPECT_EQ(save_.GetCurrentLevel(), 1);
    EXPECT_EQ(save_.GetLevelSeed(), 0);
    // A LevelNumber of -1 marks a level without a result, and its other fields are then 0.
    EXPECT_EQ(save_.GetLevelStatus(1), (LevelStatus{-1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(save_.HasSkinBoughtStatus());
    EXPECT_FALSE(save_.HasSkinUpgrades());
    // nullopt means that no array was saved, which differs from a saved empty one, stored as "[]".
    EXPECT_EQ(save_.GetSkinNewStatus(), std::nullopt);

    EXPECT_THAT(log_.Lines(), ElementsAre("Getting tutorial played status: False",
                                          "Didn't find currently used skin. Using default", "Saved seed is 0"));
    // Only these readers write their default back, so a later presence test finds it.
    EXPECT_EQ(store_.GetInt("XPLevel", 0), 1);
    // The fallback given to each of these reads differs from the expected value, here -1 against
    // 0, so a missing key fails the check instead of passing through its fallback.
    EXPECT_EQ(store_.GetInt("XPAmount", -1), 0);
    EXPECT_EQ(store_.GetFloat("AudioVolume", 0.0f), 1.0f);
    EXPECT_EQ(store_.GetInt("VibrationStatus", 0), 1);
    EXPECT_EQ(store_.GetInt("CurrentSkin", -1), 0);
    for (const char* key : {"TutorialStatus", "HasPersonalizedAds", "Coin", "MaxLevel", "Level", "Seed", "LevelStatus",
                            "BoughtSkinStatus", "SkinUpgrades", "NewSkinStatus"}) {
        EXPECT_FALSE(store_.HasKey(key)) << key;
    }
}

TEST_F(SaveManagerTest, ResetErasesEveryKeyAndTheNextStartIsAFreshInstall) {
    save_.SetPlayedTutorial(true);
    save_.SaveCoinAmount(500);
    save_.SaveXPLevel(6);
    save_.SetLevelStatus(1, 3, 2, 2, 31, 7);
    save_.DeletePlayerProfile();
    // No frame runs after the reset, so it has to take effect at once. The values set above all
    // differ from the defaults expected here, for example 6 against an XP level of 1.
    EXPECT_FALSE(save_.HasPlayedTutorial());
    EXPECT_EQ(save_.GetCoinAmount(), 0);
    EXPECT_EQ(save_.GetXPLevel(), 1);
    EXPECT_EQ(save_.GetLevelStatus(1).LevelNumber, -1);
}

TEST_F(SaveManagerTest, DeletesOnlyTheLevelOrOnlyTheCoins) {
    save_.SaveCurrentLevel(7);
    save_.SaveCoinAmount(90);
    save_.SaveMaxLevelPast(6);
    save_.DeletePlayerLevel();
    // Without a stored level the current level is 1, not 0. The highest level passed has a key of
    // its own and keeps its 6 through both deletions.
    EXPECT_EQ(save_.GetCurrentLevel(), 1);
    EXPECT_EQ(save_.GetCoinAmount(), 90);
    save_.DeletePlayerCoins();
    EXPECT_EQ(save_.GetCoinAmount(), 0);
    EXPECT_EQ(save_.GetMaxLevelPast(), 6);
}

// --- Values and their keys --------------------------------------------------------------------------

TEST_F(SaveManagerTest, SavesEveryValueUnderItsOwnKey) {
    save_.SaveCurrentLevel(12);
    save_.SaveMaxLevelPast(11);
    // A negative amount is stored and read back as it is, with no clamping to 0.
    save_.SaveCoinAmount(-3);
    save_.SaveLevelSeed(987654);
    save_.SaveCurrentSkin(4);
    save_.SaveXPAmount(35);
    save_.SaveXPLevel(3);
    save_.SaveVolume(0.25f);
    save_.SaveVibrationStatus(false);
    const std::vector<std::pair<const char*, int>> ints = {{"Level", 12},    {"MaxLevel", 11},      {"Coin", -3},
                                                           {"Seed", 987654}, {"CurrentSkin", 4},    {"XPAmount", 35},
                                                           {"XPLevel", 3},   {"VibrationStatus", 0}};
    // The fallback of -100 matches none of the expected values, so a key that was never written
    // shows up as a failure.
    for (const auto& [key, value] : ints) EXPECT_EQ(store_.GetInt(key, -100), value) << key;
    // 0.25 has an exact binary form, so the float can be compared for equality after its trip
    // through the store.
    EXPECT_EQ(store_.GetFloat("AudioVolume", 1.0f), 0.25f);
    EXPECT_FALSE(save_.GetVibrationStatus());

    EXPECT_EQ(save_.GetCurrentLevel(), 12);
    EXPECT_EQ(save_.GetCoinAmount(), -3);
    EXPECT_EQ(save_.GetLevelSeed(), 987654);
    // Reading the seed logs it, and the single read above accounts for the count of 1.
    EXPECT_EQ(log_.Count("Saved seed is 987654"), 1);
    EXPECT_EQ(save_.GetVolume(), 0.25f);
}

TEST_F(SaveManagerTest, SavesThePerSkinArraysInTheirJsonForm) {
    save_.SaveSkinBoughtStatus({true, false, true});
    save_.SaveSkinUpgradeStatus({0, 2, 1});
    save_.SaveNewSkinStatus({});
    // Compared as exact text: a change in spacing or in how a bool is written fails here, even if
    // the value would still read back correctly.
    EXPECT_EQ(store_.GetString("BoughtSkinStatus"), "[true,false,true]");
    EXPECT_EQ(store_.GetString("SkinUpgrades"), "[0,2,1]");
    EXPECT_EQ(store_.GetString("NewSkinStatus"), "[]");
    EXPECT_TRUE(save_.HasSkinBoughtStatus());
    EXPECT_EQ(save_.GetSkinBoughtStatus(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(save_.GetSkinUpgrades(), (std::vector<int>{0, 2, 1}));
    // An empty array is an array: the shop must not mistake it for a first start.
    EXPECT_TRUE(save_.HasSkinNewStatus());
}

// --- Flags ------------------------------------------------------------------------------------------

struct FlagCase {
    std::optional<int> stored;  // nothing: the key is missing
    bool tutorialPlayed;
    // True for every stored value in the cases below, whereas hasPersonalizedAds needs a 1: a
    // stored 0 means that the player chose and declined, giving true here and false there.
    bool chosePersonalizedAds;
    bool hasPersonalizedAds;
    // The one flag that a missing key turns on. Once something is stored it follows the same rule
    // as the others, so 0, 2 and -1 all switch it off.
    bool vibration;
};

class SaveManagerFlags : public SaveManagerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SaveManagerFlags, CountOnlyAStoredOneAsTrue) {
    const FlagCase& c = GetParam();
    if (c.stored) {
        // The same number goes under all three keys, so one case covers the readers of all three
        // flags.
        for (const char* key : {"TutorialStatus", "HasPersonalizedAds", "VibrationStatus"}) store_.SetInt(key, *c.stored);
    }
    const auto text = [](bool value) { return std::string(value ? "True" : "False"); };
    // The order of these getters matters, because the log is compared as an ordered list. The
    // frame that runs after them must not add a line.
    EXPECT_EQ(save_.HasPlayedTutorial(), c.tutorialPlayed);
    EXPECT_EQ(save_.ChosePersonalizedAds(), c.chosePersonalizedAds);
    EXPECT_EQ(save_.HasPersonalizedAds(), c.hasPersonalizedAds);
    Frames(1);  // the manager's first frame loads the vibration setting
    // Looks at the member itself, so the check covers what the first frame loaded rather than the
    // result of another getter call.
    EXPECT_EQ(save_._vibrationStatus, c.vibration);
    EXPECT_THAT(log_.Lines(), ElementsAre("Getting tutorial played status: " + text(c.tutorialPlayed),
                                          "Chose Personalized Ads: " + text(c.chosePersonalizedAds),
                                          "Has Personalized Ads: " + text(c.hasPersonalizedAds)));
}

INSTANTIATE_TEST_SUITE_P(StoredValues, SaveManagerFlags,
                         ::testing::Values(FlagCase{std::nullopt, false, false, false, true}, FlagCase{1, true, true, true, true},
                                           FlagCase{0, false, true, false, false}, FlagCase{2, false, true, false, false},
                                           FlagCase{-1, false, true, false, false}),
                         [](const ::testing::TestParamInfo<FlagCase>& tested) {
                             const std::optional<int>& stored = tested.param.stored;
                             if (!stored) return std::string("Missing");
                             // A minus sign is not allowed in a test name, so -1 becomes
                             // Stored_minus1, while 2 becomes Stored2.
                             return *stored < 0 ? "Stored_minus" + std::to_string(-*stored) : "Stored" + std::to_string(*stored);
                         });

TEST_F(SaveManagerTest, LogsEachFlagChangeAndStoresItAsOneOrZero) {
    save_.SetPlayedTutorial(true);
    save_.SetPersonalizedAds(false);
    EXPECT_THAT(log_.Lines(),
                ElementsAre("Changing tutorial played status to True", "Changing Personalized Ads status to False"));
    EXPECT_EQ(store_.GetInt("TutorialStatus", -1), 1);
    EXPECT_EQ(store_.GetInt("HasPersonalizedAds", -1), 0);
    save_.SetPlayedTutorial(false);
    // Turning the flag off writes a 0 instead of erasing the key; an erased key would return the
    // fallback of -1.
    EXPECT_EQ(store_.GetInt("TutorialStatus", -1), 0);
}

// --- Level results ----------------------------------------------------------------------------------

TEST_F(SaveManagerTest, StoresAFirstResultInTheSavedJsonForm) {
    save_.SetLevelStatus(1, 3, 2, 2, 31, 7);  // level, nuggets, enemies, killed, coins, moves
    EXPECT_EQ(store_.GetString("LevelStatus"),
              R"([{"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])");
    // The record's order is level, nuggets, moves, enemies, killed, coins, which is not the
    // parameter order of SetLevelStatus: the 7 moves passed last come third here, and the 31 coins
    // come last.
    EXPECT_EQ(save_.GetLevelStatus(1), (LevelStatus{1, 3, 7, 2, 2, 31}));
}

TEST_F(SaveManagerTest, ReadsTheStoredRecordOfALevelAndNotPlayedBeyondTheList) {
    store_.SetString("LevelStatus", ThreeLevels);
    EXPECT_EQ(save_.GetLevelStatus(2), (LevelStatus{2, 1, 9, 3, 1, 12}));
    EXPECT_EQ(save_.GetLevelStatus(3), (LevelStatus{3, 2, 5, 4, 4, 40}));
    EXPECT_EQ(save_.GetLevelStatus(4), (LevelStatus{-1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(save_.GetLevelStatus(5), (LevelStatus{-1, 0, 0, 0, 0, 0}));
    // Levels count from 1, so level 1 is the first record of the list. Level 0 has no place in it
    // and reads as not played.
    EXPECT_EQ(save_.GetLevelStatus(0).LevelNumber, -1);
}

struct LevelResultCase {
    const char* name;
    int level, nuggets;
    const char* expectedTail;  // the saved list after the first two records
};

class SaveManagerLevelResult : public SaveManagerTest, public ::testing::WithParamInterface<LevelResultCase> {};

// Nuggets alone decide whether a stored record is replaced. Level 3 holds 2 of them, so a result
// with 2 or 0 changes nothing, although it brings 99 coins against the stored 40. A result with 3
// replaces the whole record, its moves rising from 5 to 20, and level 4, the next after the list,
// is appended.
TEST_P(SaveManagerLevelResult, KeepsOnlyABetterResultAndAppendsTheNextLevel) {
    const LevelResultCase& c = GetParam();
    store_.SetString("LevelStatus", ThreeLevels);
    // Enemies, killed, coins and moves all differ from the stored 4, 4, 40 and 5, so a record that
    // mixed old and new figures would not match either expected text.
    save_.SetLevelStatus(c.level, c.nuggets, 6, 5, 99, 20);
    // Cuts the text just before the third record and keeps the comma after the second. Adding the
    // tail gives the whole expected list, which also shows that the first two records come through
    // unchanged.
    const std::string firstTwo = std::string(ThreeLevels).substr(0, std::string(ThreeLevels).find(R"({"LevelNumber":3)"));
    EXPECT_EQ(store_.GetString("LevelStatus"), firstTwo + c.expectedTail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveManagerLevelResult,
    ::testing::Values(LevelResultCase{"EqualNuggetsKeepTheStoredRecord", 3, 2,
                                      R"({"LevelNumber":3,"Nuggets":2,"Moves":5,"Enemies":4,"EnemiesKilled":4,"Coins":40}])"},
                      LevelResultCase{"FewerNuggetsKeepTheStoredRecord", 3, 0,
                                      R"({"LevelNumber":3,"Nuggets":2,"Moves":5,"Enemies":4,"EnemiesKilled":4,"Coins":40}])"},
                      LevelResultCase{"MoreNuggetsReplaceTheWholeRecord", 3, 3,
                                      R"({"LevelNumber":3,"Nuggets":3,"Moves":20,"Enemies":6,"EnemiesKilled":5,"Coins":99}])"},
                      LevelResultCase{"TheNextLevelIsAppended", 4, 1,
                                      R"({"LevelNumber":3,"Nuggets":2,"Moves":5,"Enemies":4,"EnemiesKilled":4,"Coins":40},)"
                                      R"({"LevelNumber":4,"Nuggets":1,"Moves":20,"Enemies":6,"EnemiesKilled":5,"Coins":99}])"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveManagerTest, KeepsALaterLevelAtItsOwnPositionWhenEarlierResultsAreMissing) {
    // Saved into an empty list, level 3 still has to land in the third place. Levels 1 and 2 are
    // held before it as not played and read as -1.
    save_.SetLevelStatus(3, 0, 1, 1, 10, 4);
    EXPECT_EQ(save_.GetLevelStatus(1).LevelNumber, -1);
    EXPECT_EQ(save_.GetLevelStatus(3), (LevelStatus{3, 0, 4, 1, 1, 10}));
    // A level held as not played takes its first result, even one without nuggets.
    save_.SetLevelStatus(1, 0, 2, 0, 5, 9);
    // The held place counts 0 nuggets, so comparing nuggets alone, 0 against 0, would have refused
    // this result; the not-played mark has to be considered too.
    EXPECT_EQ(save_.GetLevelStatus(1), (LevelStatus{1, 0, 9, 2, 0, 5}));
    EXPECT_EQ(save_.GetLevelStatus(2).LevelNumber, -1);
}

TEST_F(SaveManagerTest, IgnoresAResultForALevelBelowOne) {
    // Refused before anything is written: the key is not even created, and the log names the
    // rejected level.
    save_.SetLevelStatus(0, 3, 1, 1, 10, 4);
    EXPECT_FALSE(store_.HasKey("LevelStatus"));
    EXPECT_TRUE(log_.Contains("no result is kept for level 0"));
}

// --- Unreadable saved values ------------------------------------------------------------------------

struct BrokenValueCase {
    const char* name;
    const char* key;
    const char* text;
    // Reads the value behind key through the manager and returns true if it counts as missing. The
    // call is also what moves an unreadable value to its backup, so it has to come before the
    // checks on the store.
    std::function<bool(SaveManager&)> readsAsMissing;
};

class SaveManagerBrokenValue : public SaveManagerTest, public ::testing::WithParamInterface<BrokenValueCase> {};

TEST_P(SaveManagerBrokenValue, IsKeptUnderABackupKeyAndReadsAsMissing) {
    const BrokenValueCase& c = GetParam();
    const std::string key = c.key;
    // Occupies the first backup number, so the new backup has to take the next free one, 2,
    // without touching the older text.
    store_.SetString(key + ".backup-1", "an older backup");
    store_.SetString(key, c.text);

    EXPECT_TRUE(c.readsAsMissing(save_));
    EXPECT_EQ(store_.GetString(key + ".backup-1"), "an older backup");
    EXPECT_EQ(store_.GetString(key + ".backup-2"), c.text);
    // The unreadable text is moved, not copied: its own key is gone afterwards, which is why the
    // value then reads as missing.
    EXPECT_FALSE(store_.HasKey(key));
    // Stops the test unless there is exactly one line, since the checks below index the first
    // entry.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_THAT(log_.Lines()[0], HasSubstr("Saved \"" + key + "\" cannot be read ("));
    EXPECT_THAT(log_.Lines()[0], HasSubstr("kept it as \"" + key + ".backup-2\""));

    // Reading again finds nothing more to keep; the game's next save leaves the backups alone.
    EXPECT_TRUE(c.readsAsMissing(save_));
    EXPECT_FALSE(store_.HasKey(key + ".backup-3"));
}

// These four functions give the cases one common signature. A level list has no presence check
// here, so the -1 in LevelNumber stands for a missing one.
bool LevelStatusMissing(SaveManager& save) { return save.GetLevelStatus(1).LevelNumber == -1; }
bool BoughtMissing(SaveManager& save) { return !save.HasSkinBoughtStatus(); }
// Goes through the getter itself, whose empty optional means missing, where the functions around
// it ask a Has method.
bool UpgradesMissing(SaveManager& save) { return !save.GetSkinUpgrades().has_value(); }
bool NewMissing(SaveManager& save) { return !save.HasSkinNewStatus(); }

// One bad record makes the whole list unreadable, and nothing is converted to fit: "3" is not
// taken as a number, [1,0,1] is not taken as bools and 2.5 is not rounded. The coin count
// 4294967296 is 2 to the power of 32, which would wrap to 0 if it were cut to 32 bits, so it has
// to be refused instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveManagerBrokenValue,
    ::testing::Values(
        BrokenValueCase{"TruncatedLevelList", "LevelStatus", R"([{"LevelNumber":1,"Nuggets":3)", LevelStatusMissing},
        BrokenValueCase{"LevelListNotAnArray", "LevelStatus", R"({"LevelNumber":1})", LevelStatusMissing},
        BrokenValueCase{"LevelRecordWithATextField", "LevelStatus",
                        R"([{"LevelNumber":1,"Nuggets":"3","Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])",
                        LevelStatusMissing},
        BrokenValueCase{"LevelRecordMissingAField", "LevelStatus", R"([{"LevelNumber":1,"Nuggets":3}])", LevelStatusMissing},
        BrokenValueCase{"LevelRecordBeyond32Bits", "LevelStatus",
                        R"([{"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":4294967296}])",
                        LevelStatusMissing},
        BrokenValueCase{"BoughtWithNumbers", "BoughtSkinStatus", "[1,0,1]", BoughtMissing},
        BrokenValueCase{"UpgradesWithFractions", "SkinUpgrades", "[0,2.5,1]", UpgradesMissing},
        BrokenValueCase{"NewStatusGarbage", "NewSkinStatus", "\xff\xfe garbage", NewMissing}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveManagerTest, StartsAFreshLevelListBesideTheBackupOfABrokenOne) {
    store_.SetString("LevelStatus", "[{\"LevelNumber\":1,");
    // Saving a result first reads the stored list, and that read moves the broken text to its
    // backup. The new record then starts a list of its own; without this step the save would
    // overwrite the only copy of the old text.
    save_.SetLevelStatus(1, 2, 3, 3, 20, 8);
    EXPECT_EQ(store_.GetString("LevelStatus.backup-1"), "[{\"LevelNumber\":1,");
    EXPECT_EQ(save_.GetLevelStatus(1), (LevelStatus{1, 2, 8, 3, 3, 20}));
}

TEST_F(SaveManagerTest, KeepsAValueOfTheWrongKindBeforeSavingOverIt) {
    store_.SetString("Coin", "250");
    store_.SetInt("LevelStatus", 3);
    // The text "250" is not converted, although it looks like a number: the read yields 0 and
    // moves the text away before the next save uses the key.
    EXPECT_EQ(save_.GetCoinAmount(), 0);
    save_.SaveCoinAmount(10);
    save_.SetLevelStatus(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(store_.GetString("Coin.backup-1"), "250");
    // The backup keeps the kind as well as the value, so the 3 is still read as an integer. Here
    // SetLevelStatus itself caused the move, with no getter call before it.
    EXPECT_EQ(store_.GetInt("LevelStatus.backup-1", 0), 3);
    EXPECT_EQ(save_.GetCoinAmount(), 10);
    EXPECT_TRUE(log_.Contains("Saved \"Coin\" cannot be read (it holds a text where an integer belongs)"));
}

// --- Instance ---------------------------------------------------------------------------------------

TEST_F(SaveManagerTest, TheFirstLiveManagerIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(SaveManager::Instance, &save_);
    AddManager("SecondSaveManager");
    EXPECT_EQ(SaveManager::Instance, &save_);
    scene().Destroy(&save_.GetSceneObject());
    // Lets a frame pass so that the destruction has taken effect before Instance is read.
    Frames(1);
    // Instance becomes null and does not pass to the second manager; only a manager added
    // afterwards takes the place.
    EXPECT_EQ(SaveManager::Instance, nullptr);
    SaveManager& third = AddManager("ThirdSaveManager");
    EXPECT_EQ(SaveManager::Instance, &third);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The direct reader of the written form gives exactly what a full JSON parse gives, on the written form
// and on everything near it that it must leave to the parse.
TEST(LevelStatusReader, AgreesWithTheFullParseOnEveryText) {
    const std::string one = R"({"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31})";
    // No expected result is listed, since the two readers only have to agree. The texts sit where
    // a simple digit reader could go wrong: -2147483648 and 2147483647 are the ends of a 32-bit
    // int and 2147483648 is one past them, while 01 is not valid JSON but -0, 1.0 and 1e2 are.
    const std::pair<const char*, std::string> texts[] = {
        {"written form", "[" + one + "," + one + "]"},
        {"empty list", "[]"},
        {"spaced", "[ " + one + " ]"},
        {"reordered", R"([{"Nuggets":3,"LevelNumber":1,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"int edges",
         R"([{"LevelNumber":-2147483648,"Nuggets":2147483647,"Moves":0,"Enemies":-1,"EnemiesKilled":2,"Coins":31}])"},
        {"past 32 bits", R"([{"LevelNumber":2147483648,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"minus zero", R"([{"LevelNumber":-0,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"leading zero", R"([{"LevelNumber":01,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"fraction", R"([{"LevelNumber":1.0,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"exponent", R"([{"LevelNumber":1e2,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2,"Coins":31}])"},
        {"missing property", R"([{"LevelNumber":1,"Nuggets":3,"Moves":7,"Enemies":2,"EnemiesKilled":2}])"},
        {"trailing text", "[" + one + "]x"},
        {"trailing comma", "[" + one + ",]"},
        {"cut short", "[" + one},
    };
    for (const auto& [name, text] : texts) {
        std::string error;
        // Both calls write to the same error string, in an order that C++ leaves open, so only the
        // resulting lists are compared and not the messages.
        EXPECT_EQ(LevelStatusListFromJson(text, error), LevelStatusListFromJsonTree(text, error)) << name;
    }
    std::string error;
    // Agreement alone would also hold if both readers refused everything, so the written form must
    // in addition yield its two records.
    EXPECT_EQ(LevelStatusListFromJson(texts[0].second, error)->size(), 2u);
}

}  // namespace
}  // namespace game
