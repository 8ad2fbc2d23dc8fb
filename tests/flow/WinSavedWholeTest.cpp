// A level won is saved whole wherever the process stops: the game is stopped just before each of its
// commits in turn (the first run stops before commit 1, the next before commit 2, ...) and the file it
// leaves must always hold a whole number of wins.

#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progression/SavedJson.h"

namespace game::test {
namespace {

class WinSavedWhole : public FlowFixture {
protected:
    std::filesystem::path StorePath() const { return folder / "store.sqlite3"; }
};

constexpr int Finished = 100;

TEST_F(WinSavedWhole, AtEveryCommitTheSavedWinsAreWhole) {
    // Goblins scattered by the loader pay coins, so the balance has something to be torn from.
    WriteLevel(1, {"11111", "10001", "11111"});
    WriteLevel(2, {"111111", "100001", "111111"});
    int stops = 0;
    for (int stopAt = 1; stopAt < 400; ++stopAt) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(StorePath().string() + suffix);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::KeyValueStore file = engine::KeyValueStore::Open(StorePath());
            engine::KeyValueStore::SetShared(&file);
            int commits = 0;
            file.SetCommitObserver([&commits, stopAt] {
                if (++commits == stopAt) _exit(0);
            });
            std::ostringstream out;
            RunAutoplay(engine, 2, false, out);
            _exit(Finished);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == Finished) break;
        ++stops;

        engine::KeyValueStore saved = engine::KeyValueStore::Open(StorePath());
        ASSERT_EQ(saved.Report().condition, engine::StoreCondition::Healthy) << "stopped before commit " << stopAt;
        std::string error;
        const std::string text = saved.GetString("LevelStatus");
        const std::vector<LevelStatus> results =
            text.empty() ? std::vector<LevelStatus>{} : LevelStatusListFromJson(text, error).value_or(std::vector<LevelStatus>{});
        const int maxLevel = saved.GetInt("MaxLevel");
        int paid = 0;
        for (const LevelStatus& result : results) paid += result.Coins;
        EXPECT_EQ(static_cast<int>(results.size()), maxLevel) << "stopped before commit " << stopAt;
        EXPECT_EQ(saved.GetInt("Coin") - saved.GetInt("CoinsAwaitingWin"), paid) << "stopped before commit " << stopAt;
        EXPECT_EQ(saved.HasKey("XPAmount") && saved.GetInt("XPAmount") > 0, maxLevel > 0 || saved.GetInt("XPLevel", 1) > 1)
            << "experience without its win, stopped before commit " << stopAt;
    }
    EXPECT_GT(stops, 5) << "the game stopped before every commit it makes";
}

}  // namespace
}  // namespace game::test
