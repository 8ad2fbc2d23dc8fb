// A level won while the disk is full: the win is not saved, but the game goes on as if it were (the
// balance and the level reached on screen are what the store reads), the player is told, and the win
// reaches the file with the next save that finds room.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/core/Objects.h"
#include "game/progression/Wallet.h"
#include "game/progression/SaveNotices.h"
#include "support/StoreFiles.h"

namespace game::test {
namespace {

TEST_F(FlowFixture, AWinOnAFullDiskIsShownAsSavedToldAndSavedWhenThereIsRoom) {
    const std::filesystem::path path = folder / "data" / "store.sqlite3";
    engine::KeyValueStore file = engine::KeyValueStore::Open(path);
    engine::KeyValueStore::SetShared(&file);
    file.SetInt("HasPersonalizedAds", 0);
    file.SetInt("Coin", 20);
    SaveNotices::Clear();
    WriteLevel(1, {"1111", "1000"});
    Load();
    Play();
    {
        testsupport::NoRoomOnDisk full(path.string() + "-wal");
        engine::FindObject("Wallet", true)->GetComponent<Wallet>()->EarnLevelCoins(100);  // as a sack would pay
        Swipe(Direction::Up);
        Seconds(0.4f);
        Swipe(Direction::Right);
        Seconds(0.4f);
        ASSERT_TRUE(Game().CompletedLevel());
        EXPECT_GT(Game().CurrentCoinAmount(), 120) << "the win paid no bonus";
        EXPECT_EQ(file.GetInt("Coin"), Game().CurrentCoinAmount()) << "screen and store differ";
        EXPECT_EQ(file.GetInt("MaxLevel"), 1);
        EXPECT_EQ(Save().GetLevelStatus(1).LevelNumber, 1);
        SaveNotices::RaiseForFailedWrites(file);
        EXPECT_TRUE(SaveNotices::Pending()) << "the player is not told";
        EXPECT_EQ(engine::KeyValueStore::ReadOnlySnapshot(path, "test")->GetInt("MaxLevel", 0), 0);
    }
    const int coins = Game().CurrentCoinAmount();
    Save().SaveLevelSeed(0);  // the next save, with room again
    const auto saved = engine::KeyValueStore::ReadOnlySnapshot(path, "test");
    EXPECT_EQ(saved->GetInt("MaxLevel", 0), 1);
    EXPECT_EQ(saved->GetInt("Coin", 0), coins);
    EXPECT_NE(saved->GetString("LevelStatus"), "");
    SaveNotices::Take();
    SaveNotices::RaiseForFailedWrites(file);
    EXPECT_EQ(SaveNotices::Take(), std::vector<std::string>{"Your progress is saved again."});
    engine::KeyValueStore::SetShared(&store);
    SaveNotices::Clear();
}

}  // namespace
}  // namespace game::test
