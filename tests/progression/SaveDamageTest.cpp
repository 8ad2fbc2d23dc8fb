// The store file and its values damaged in every way we know of, each followed by a start of the game's
// save and skin managers: the progress must come back whole (the full state, which the last good copy
// also holds), the player must be told, and nothing may crash or hang.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/DailySpinCalendar.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SaveNotices.h"
#include "game/progression/SavedJson.h"
#include "game/progression/SkinManager.h"
#include "support/StoreFiles.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using testsupport::ReadBytes;
using testsupport::RunSql;
using testsupport::WriteBytes;

struct Progress {
    int maxLevel = 0;
    int coins = 0;
    int xpLevel = 0;
    int xpAmount = 0;
    std::vector<LevelStatus> results;
    int skin = 0;
    int skinUpgrade = 0;
    int owned = 0;  // rocks owned
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* out) {
    *out << "MaxLevel " << p.maxLevel << ", Coin " << p.coins << ", XP " << p.xpLevel << "/" << p.xpAmount << ", "
         << p.results.size() << " results, skin " << p.skin << " upgraded " << p.skinUpgrade << ", " << p.owned
         << " owned";
}

// Three levels won, each its own change, as the game saves them.
const Progress Full{3, 60, 2, 15, {{1, 3, 5, 2, 2, 10}, {2, 3, 5, 2, 2, 20}, {3, 3, 5, 2, 2, 30}}, 1, 1, 2};

class SaveDamage : public testsupport::StoreFolder {
protected:
    // Appends to the string, because joining with / would name a file inside a folder; SQLite
    // keeps its log beside the store under this suffix.
    fs::path Wal() const { return StorePath().string() + "-wal"; }

    // Writes the full state; the WAL as it stood after the first level is kept for the stale-WAL case.
    void WriteFullState() {
        KeyValueStore store = KeyValueStore::Open(StorePath());
        std::vector<LevelStatus> results;
        int coins = 0;
        for (int level = 1; level <= 3; ++level) {
            KeyValueStore::Transaction change(store);
            results.push_back(Full.results[static_cast<size_t>(level) - 1]);
            coins += results.back().Coins;
            store.SetString("LevelStatus", LevelStatusListToJson(results));
            store.SetInt("MaxLevel", level);
            store.SetInt("Coin", coins);
            store.SetInt("XPLevel", 2);
            store.SetInt("XPAmount", 5 * level);
            if (level == 3) {
                store.SetInt("CurrentSkin", 1);
                store.SetString("SkinUpgrades", "[0,1,0]");
                store.SetString("BoughtSkinStatus", "[true,true,false]");
            }
            if (level == 1) staleWal_ = ReadBytes(Wal());
        }
    }

    // A start of the game on the damaged folder: the store opened, the managers awoken and started.
    Progress Start(double& seconds) {
        SaveNotices::Clear();
        const auto begin = std::chrono::steady_clock::now();
        KeyValueStore store = KeyValueStore::Open(StorePath());
        SaveNotices::RaiseForStore(store);
        KeyValueStore::SetShared(&store);
        Progress p;
        {
            engine::Engine game{engine::EngineConfig{}};
            game.Scenes().Register("Test", [](engine::Scene&) {});
            game.Scenes().LoadSceneNow("Test");
            engine::Scene& scene = game.Scenes().ActiveScene();
            auto* saves = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
            // Base damage 1, 2, 1: skin 1 takes one upgrade at most.
            std::vector<PlayerSkin> skins{PlayerSkin({}, 1, 0, 1, "a"), PlayerSkin({}, 2, 500, 3, "b"),
                                          PlayerSkin({}, 1, 100, 3, "c")};
            auto* skinManager = scene.CreateObject("SkinManager")->AddComponent<SkinManager>(std::move(skins), saves);
            game.StepFrames(1);
            SaveManager& save = *SaveManager::Instance;
            p.maxLevel = save.GetMaxLevelPast();
            p.coins = save.GetCoinAmount();
            p.xpLevel = save.GetXPLevel();
            p.xpAmount = save.GetXPAmount();
            for (int level = 1; level <= p.maxLevel + 1 && level <= 10; ++level) {
                const LevelStatus result = save.GetLevelStatus(level);
                if (result.LevelNumber != -1) p.results.push_back(result);
            }
            p.skin = skinManager->CurrentSkinID();
            p.skinUpgrade = skinManager->GetSkinUpgrade(1);
            const std::vector<bool> owned = save.GetSkinBoughtStatus().value_or(std::vector<bool>{});
            p.owned = static_cast<int>(std::count(owned.begin(), owned.end(), true));
        }
        KeyValueStore::SetShared(nullptr);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return p;
    }

    std::string staleWal_;
};

// The files a damage works on.
struct Files {
    fs::path store;
    fs::path wal;
    fs::path folder;
    std::string staleWal;  // the WAL as it stood after the first level
};

// A plain function pointer takes lambdas without captures, so a case gets its paths and bytes
// through Files. The name becomes part of the test name and must be unique and made of letters,
// digits or underscores.
struct DamageCase {
    const char* name;
    void (*damage)(const Files& files);
};

// Works on a copy and changes the bytes in [from, to), cut off at the end of the data. XOR with a
// non-zero value leaves no byte there as it was: 0x00 becomes 0x5A.
std::string Flipped(std::string bytes, size_t from, size_t to) {
    for (size_t i = from; i < to && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    return bytes;
}

std::string Patched(std::string bytes, size_t at, std::string_view with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

// Another player's store, further on than this one, whose journal is left beside this store's file.
void PutForeignJournal(const Files& f, int wins) {
    const fs::path other = f.folder / "other.sqlite3";
    KeyValueStore store = KeyValueStore::Open(other);
    for (int i = 1; i <= wins; ++i) {
        KeyValueStore::Transaction change(store, true);
        store.SetInt("MaxLevel", 119 + i);
        store.SetInt("Coin", 16000 + 100 * i);
    }
    store.FlushLastGoodCopy();
    WriteBytes(f.wal, ReadBytes(other.string() + "-wal"));
}

class SaveDamageTable : public SaveDamage, public ::testing::WithParamInterface<DamageCase> {};

const DamageCase DamageCases[] = {
    {"ZeroBytes", [](const Files& f) { fs::resize_file(f.store, 0); }},
    {"Truncated", [](const Files& f) { fs::resize_file(f.store, fs::file_size(f.store) / 2 + 100); }},
    {"FlippedHeader", [](const Files& f) { WriteBytes(f.store, Flipped(ReadBytes(f.store), 0, 100)); }},
    {"FlippedTablePages", [](const Files& f) { WriteBytes(f.store, Flipped(ReadBytes(f.store), 4096, 3 * 4096)); }},
    {"StaleWal", [](const Files& f) { WriteBytes(f.wal, f.staleWal); }},
    {"ForeignWal",
     [](const Files& f) {
         const fs::path other = f.folder / "other.sqlite3";
         KeyValueStore store = KeyValueStore::Open(other);
         for (int i = 0; i < 3; ++i) store.SetString("Notes" + std::to_string(i), std::string(300, 'n'));
         WriteBytes(f.wal, ReadBytes(other.string() + "-wal"));
     }},
    // SQLite opens such a file read-only or not at all, though the system would let it be written.
    {"HeaderMarkedReadOnly", [](const Files& f) { WriteBytes(f.store, Patched(ReadBytes(f.store), 18, "\x03")); }},
    {"HeaderOfUnknownFormat",
     [](const Files& f) { WriteBytes(f.store, Patched(ReadBytes(f.store), 44, std::string("\0\0\0\x09", 4))); }},
    {"ForeignWalFurtherOn", [](const Files& f) { PutForeignJournal(f, 3); }},
    // Damage that reads as progress never made.
    {"OwnedRocksRenamed", [](const Files& f) { RunSql(f.store, "UPDATE entries SET key = 'BoughtSkinStatuq' WHERE key = 'BoughtSkinStatus';"); }},
    {"LevelReachedRenamed", [](const Files& f) { RunSql(f.store, "UPDATE entries SET key = 'MaxLeveL' WHERE key = 'MaxLevel';"); }},
    {"ResultsEmptied", [](const Files& f) { RunSql(f.store, "UPDATE entries SET value = '[]' WHERE key = 'LevelStatus';"); }},
    {"ResultsShortened",
     [](const Files& f) {
         RunSql(f.store, "UPDATE entries SET value = '" + LevelStatusListToJson({Full.results[0]}) + "' WHERE key = 'LevelStatus';");
     }},
    {"ResultsOutOfRange",
     [](const Files& f) {
         std::vector<LevelStatus> results = Full.results;
         results[1].Nuggets = 7;
         results[2].Coins = -5;
         RunSql(f.store, "UPDATE entries SET value = '" + LevelStatusListToJson(results) + "' WHERE key = 'LevelStatus';");
     }},
    {"ExperienceGone", [](const Files& f) { RunSql(f.store, "DELETE FROM entries WHERE key IN ('XPLevel', 'XPAmount');"); }},
    {"WrongKinds",
     [](const Files& f) {
         RunSql(f.store,
                "UPDATE entries SET kind = 'text', value = '3' WHERE key = 'MaxLevel';"
                "UPDATE entries SET kind = 'float', value = 60.0 WHERE key = 'Coin';"
                "UPDATE entries SET kind = 'int', value = 7 WHERE key = 'LevelStatus';");
     }},
    {"WrongForms",
     [](const Files& f) {
         RunSql(f.store,
                "UPDATE entries SET value = 20.5 WHERE key = 'MaxLevel';"
                "UPDATE entries SET value = 'abc' WHERE key = 'Coin';"
                "UPDATE entries SET value = 1099511627776 WHERE key = 'XPAmount';"
                "UPDATE entries SET value = '[0,true,0]' WHERE key = 'SkinUpgrades';");
     }},
    {"OutOfRange",
     [](const Files& f) {
         RunSql(f.store,
                "UPDATE entries SET value = 2147483647 WHERE key = 'MaxLevel';"
                "UPDATE entries SET value = -100 WHERE key = 'Coin';"
                "UPDATE entries SET value = 2147483647 WHERE key = 'XPLevel';"
                "UPDATE entries SET value = 2147483647 WHERE key = 'XPAmount';"
                "UPDATE entries SET value = 99 WHERE key = 'CurrentSkin';"
                "UPDATE entries SET value = '[0,2147483647,0]' WHERE key = 'SkinUpgrades';");
     }},
    {"NegativeLevelReached",
     [](const Files& f) { RunSql(f.store, "UPDATE entries SET value = -2147483648 WHERE key = 'MaxLevel';"); }},
    {"DeepJson",
     [](const Files& f) {
         RunSql(f.store, "UPDATE entries SET value = '" + std::string(100000, '[') + std::string(100000, ']') +
                             "' WHERE key = 'LevelStatus';");
     }},
    {"BrokenJson",
     [](const Files& f) { RunSql(f.store, "UPDATE entries SET value = '[{\"LevelNumber\":1,' WHERE key = 'LevelStatus';"); }},
};

TEST_P(SaveDamageTable, EndsInTheFullStateWithThePlayerTold) {
    WriteFullState();
    GetParam().damage(Files{StorePath(), Wal(), folder_, staleWal_});
    engine::LogCapture log;
    double seconds = 0.0;
    const Progress p = Start(seconds);
    EXPECT_EQ(p, Full);
    EXPECT_TRUE(SaveNotices::Pending()) << "a repair the player is not told of is a silent one";
    // The time covers opening the store, one frame and shutting the engine down.
    EXPECT_LT(seconds, 1.0) << "the start froze";

    // A second start finds nothing left to repair.
    const Progress again = Start(seconds);
    EXPECT_EQ(again, Full);
    EXPECT_FALSE(SaveNotices::Pending()) << (SaveNotices::Pending() ? SaveNotices::Take().front() : "");
}

// Values read only later (the wheel's day and prize, the rating prompt's keys) are checked at start as
// well: a day in the future would lock the wheel for ever ("Next free spin in 2147462826 days").
TEST_F(SaveDamage, ValuesReadLaterAreCheckedAtStartToo) {
    WriteFullState();
    const int today = SystemDailyClock().Now().day;
    const int utcToday = static_cast<int>(engine::ReviewPrompt::SystemToday().time_since_epoch().count());
    RunSql(StorePath(), fmt::format("INSERT INTO entries VALUES ('DailyRewardDay', 'int', {});"
                                    "INSERT INTO entries VALUES ('DailyRewardPendingPrize', 'text', 'two');"
                                    "INSERT INTO entries VALUES ('ReviewLastRequestDay', 'int', {});"
                                    "INSERT INTO entries VALUES ('ReviewRequests', 'int', -4);",
                                    2000000000, utcToday + 900));
    double seconds = 0.0;
    Start(seconds);
    EXPECT_TRUE(SaveNotices::Pending());

    const KeyValueStore store = KeyValueStore::Open(StorePath());
    EXPECT_EQ(store.GetInt("DailyRewardDay", -1), today) << "a day after today reads as today";
    EXPECT_LE(DailySpinCalendar::SecondsUntilNextSpin(SystemDailyClock().Now(), store.GetInt("DailyRewardDay")),
              DailySpinCalendar::SecondsPerDay);
    EXPECT_FALSE(store.HasKey("DailyRewardPendingPrize"));
    EXPECT_EQ(store.GetString("DailyRewardPendingPrize.backup-1"), "two");
    EXPECT_EQ(store.GetInt("ReviewLastRequestDay", -1), utcToday);
    EXPECT_EQ(store.GetInt("ReviewRequests", -1), 0);
}

// A store brought over from elsewhere, with the journal of its last run, lands beside the copies of
// the store it replaces: its journal is its own and is replayed, never set aside.
TEST_F(SaveDamage, AStoreBroughtOverKeepsItsOwnJournal) {
    WriteFullState();
    const fs::path brought = folder_ / "brought" / "store.sqlite3";
    {
        KeyValueStore first = KeyValueStore::Open(brought);
        first.SetInt("MaxLevel", 0);
        first.SetInt("Coin", 5);
    }
    {
        KeyValueStore other = KeyValueStore::Open(brought);
        {
            // As the last run left it: the file on the disk, the newest commits only in the journal.
            KeyValueStore::Transaction change(other, false);
            other.SetInt("Coin", 77);
        }
        fs::copy_file(brought, StorePath(), fs::copy_options::overwrite_existing);
        WriteBytes(Wal(), ReadBytes(brought.string() + "-wal"));
    }
    const KeyValueStore store = KeyValueStore::Open(StorePath());
    EXPECT_EQ(store.Report().condition, engine::StoreCondition::Healthy) << store.Report().problem;
    EXPECT_EQ(store.GetInt("Coin", -1), 77);
}

// A huge damaged value kept whole as a backup key was copied with the store after every level won.
TEST_F(SaveDamage, AHugeDamagedValueIsKeptWholeBesideTheStoreNotInIt) {
    WriteFullState();
    const std::string huge = "[" + std::string(4 << 20, '{');
    RunSql(StorePath(), "UPDATE entries SET value = '" + huge + "' WHERE key = 'LevelStatus';");
    double seconds = 0.0;
    EXPECT_EQ(Start(seconds), Full);

    EXPECT_EQ(ReadBytes(StorePath().string() + ".LevelStatus.backup-1"), huge) << "the damaged value is kept whole";
    const KeyValueStore store = KeyValueStore::Open(StorePath());
    for (const std::string& key : store.Keys()) EXPECT_LE(store.GetString(key).size(), 64u * 1024) << key;
    EXPECT_LT(fs::file_size(StorePath()), 1u << 20) << "the file still carries the room of the removed value";
}

INSTANTIATE_TEST_SUITE_P(Damage, SaveDamageTable, ::testing::ValuesIn(DamageCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
