// Transactions and the last good copy of the key-value store, checked on real files and against a
// second reader, the way a kill or another process would see them.

#include <chrono>
#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::RunSql;

// Lets a test compare two views of one file: what its own store answers, open change included, and
// what has really been committed.
class StoreTransaction : public testsupport::StoreFolder {
protected:
    // What another process reading the file sees right now.
    int ReadFromOutside(const char* key) {
        // A new snapshot is opened for each call, so the answer is never left over from an earlier
        // look. A missing key reads as -1, which none of these tests stores.
        std::unique_ptr<KeyValueStore> outside = KeyValueStore::ReadOnlySnapshot(StorePath(), "test");
        return outside->GetInt(key, -1);
    }
};

TEST_F(StoreTransaction, NothingOfAChangeIsVisibleOutsideUntilItEndsAndThenAllOfIt) {
    KeyValueStore store = KeyValueStore::Open(StorePath());
    // Outside a transaction a write commits by itself, so 10 is what the outside reader finds
    // while the change below is open.
    store.SetInt("Coin", 10);
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 50);
        store.SetInt("MaxLevel", 4);
        {
            // A transaction inside another joins it: when this scope ends, XPLevel waits for the
            // outer change to commit.
            KeyValueStore::Transaction inner(store);
            store.SetInt("XPLevel", 2);
        }
        EXPECT_EQ(store.GetInt("Coin"), 50) << "the change reads its own writes";
        EXPECT_EQ(ReadFromOutside("Coin"), 10);
        EXPECT_EQ(ReadFromOutside("XPLevel"), -1) << "an inner change does not commit on its own";
    }
    // Nothing calls a commit: leaving the scope of the outer transaction is what writes all three
    // values.
    EXPECT_EQ(ReadFromOutside("Coin"), 50);
    EXPECT_EQ(ReadFromOutside("MaxLevel"), 4);
    EXPECT_EQ(ReadFromOutside("XPLevel"), 2);
}

TEST_F(StoreTransaction, CancellingUndoesItsOwnWritesOnly) {
    KeyValueStore store = KeyValueStore::Open(StorePath());
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 50);
        {
            KeyValueStore::Transaction inner(store);
            store.SetInt("XPLevel", 2);
            // Takes back XPLevel but not the Coin written before the inner change began, so the
            // outer change still commits 50.
            inner.Cancel();
        }
        EXPECT_FALSE(store.HasKey("XPLevel"));
    }
    EXPECT_EQ(ReadFromOutside("Coin"), 50);
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 70);
        {
            KeyValueStore::Transaction inner(store);
            store.SetInt("Level", 3);
        }
        // The inner change ended normally, but it was only part of this one: cancelling drops its
        // Level too, and Coin goes from 70 back to the committed 50.
        change.Cancel();
    }
    EXPECT_EQ(store.GetInt("Coin"), 50);
    EXPECT_FALSE(store.HasKey("Level"));
}

TEST_F(StoreTransaction, OneFailedWriteUndoesTheWholeChangeAndIsCounted) {
    { KeyValueStore store = KeyValueStore::Open(StorePath()); }
    // The trigger needs the entries table, so a store was opened and closed first to create it. It
    // refuses the key Owned alone, which makes one write of the purchase fail inside SQLite while
    // the others go through.
    RunSql(StorePath(),
           "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'Owned' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    KeyValueStore store = KeyValueStore::Open(StorePath());
    store.SetInt("Coin", 500);
    LogCapture log;
    {
        KeyValueStore::Transaction purchase(store);
        // True says only that this write was accepted. It is still undone when a later write of
        // the same transaction fails.
        EXPECT_TRUE(store.SetInt("Coin", 400));
        EXPECT_FALSE(store.SetString("Owned", "[true,true]"));
    }
    EXPECT_EQ(store.GetInt("Coin"), 500) << "coins spent on a purchase that was not saved";
    EXPECT_EQ(ReadFromOutside("Coin"), 500);
    // Only the refused write counts as failed, not the coin write undone along with it.
    EXPECT_EQ(store.FailedWrites(), 1);
    EXPECT_NE(store.LastFailure().find("refused"), std::string::npos) << store.LastFailure();
}

// A child begins a change, writes half of it and is killed: none of it may be in the file.
TEST_F(StoreTransaction, AKillInsideAChangeLeavesNoneOfIt) {
    {
        // Closed again before the fork, because an SQLite connection must not be carried into a
        // child process. Parent and child each open their own.
        KeyValueStore store = KeyValueStore::Open(StorePath());
        store.SetInt("Coin", 10);
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store = KeyValueStore::Open(StorePath());
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 99);
        // About 100,000 bytes of values, so the kill meets a change of some size and not a single
        // small entry.
        for (int i = 0; i < 500; ++i) store.SetString(fmt::format("pad{}", i), std::string(200, 'x'));
        // The byte tells the parent that all the writes are done and the change is still open.
        // _exit runs no destructors; a normal return would end the transaction and commit it.
        if (write(ready[1], "x", 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    close(ready[1]);

    KeyValueStore store = KeyValueStore::Open(StorePath());
    // The open change is simply dropped on opening: the store counts as healthy and needs no last
    // good copy.
    EXPECT_EQ(store.Report().condition, StoreCondition::Healthy);
    EXPECT_EQ(store.GetInt("Coin"), 10);
    EXPECT_FALSE(store.HasKey("pad0"));
}

TEST_F(StoreTransaction, ACommittedChangeRefreshesTheLastGoodCopyAndKeepsTheOneBefore) {
    const fs::path newest = KeyValueStore::LastGoodCopyPath(StorePath(), 1);
    const fs::path older = KeyValueStore::LastGoodCopyPath(StorePath(), 2);
    KeyValueStore store = KeyValueStore::Open(StorePath());
    store.SetInt("Coin", 5);
    EXPECT_FALSE(fs::exists(newest)) << "a single write is not a change of progress";
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 10);
    }
    // Flushed before each next step, so that the copy of this change is finished and can become
    // the older one. After this Coin is 10 in the newest copy; after the next flush it is 20 there
    // and 10 in the older.
    ASSERT_TRUE(store.FlushLastGoodCopy());
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 20);
    }
    ASSERT_TRUE(store.FlushLastGoodCopy());
    { KeyValueStore::Transaction change(store); }
    {
        // The first of these three changes writes nothing, this one passes false and the last is
        // cancelled. None may refresh the copies: had this one done so, they would hold 30 and 20
        // instead of 20 and 10.
        KeyValueStore::Transaction change(store, false);
        store.SetInt("Coin", 30);
    }
    {
        KeyValueStore::Transaction change(store);
        store.SetInt("Coin", 40);
        change.Cancel();
    }
    ASSERT_TRUE(store.FlushLastGoodCopy());
    EXPECT_EQ(KeyValueStore::ReadOnlySnapshot(newest, "test")->GetInt("Coin"), 20);
    EXPECT_EQ(KeyValueStore::ReadOnlySnapshot(older, "test")->GetInt("Coin"), 10);
    // No temporary file may be left beside the store once the copies are in place.
    EXPECT_FALSE(fs::exists(StorePath().string() + ".last-good.tmp"));
}

// A level won while the disk is full: the whole win stays readable as the screen shows it, and the
// next commit that finds room writes it, counted as progress, its copy refreshed.
TEST_F(StoreTransaction, AChangeThatFindsNoRoomIsKeptWholeAndSavedByTheNextCommitThatCanBe) {
    KeyValueStore store = KeyValueStore::Open(StorePath());
    {
        KeyValueStore::Transaction earlier(store);
        store.SetInt("Coin", 100);
        store.SetInt("MaxLevel", 3);
    }
    ASSERT_TRUE(store.FlushLastGoodCopy());
    {
        // In WAL mode SQLite appends a commit to the -wal file first, so that is the file that
        // must not grow.
        testsupport::NoRoomOnDisk full(StorePath().string() + "-wal");
        {
            KeyValueStore::Transaction win(store);
            store.SetInt("MaxLevel", 4);
            store.SetString("LevelStatus", std::string(20000, 'r'));  // more than the WAL's slack
            store.SetInt("Coin", 160);
            {
                KeyValueStore::Transaction cancelled(store);
                store.SetInt("Seed", 99);
                // Cancelled inside a change that is itself kept for later: Seed must not come back
                // with the rest of the win.
                cancelled.Cancel();
            }
        }
        EXPECT_GE(store.FailedWrites(), 1);
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("Coin"), 160) << "the store must say what the screen shows";
        EXPECT_EQ(store.GetInt("MaxLevel"), 4);
        EXPECT_FALSE(store.HasKey("Seed"));
        // The two views part here: the store answers 4 and 160 from the waiting win, while the
        // file still holds 3 and 100.
        EXPECT_EQ(ReadFromOutside("MaxLevel"), 3) << "nothing of the win is in the file yet";
        EXPECT_EQ(ReadFromOutside("Coin"), 100);

        // A change that is cancelled while the win waits leaves the win waiting.
        {
            KeyValueStore::Transaction purchase(store);
            store.SetInt("Coin", 60);
            // Coin must fall back from 60 to the waiting 160, not to the 100 in the file.
            purchase.Cancel();
        }
        EXPECT_EQ(store.GetInt("Coin"), 160);
        full.RoomAgain();
    }
    // This write has nothing to do with the win, yet its commit carries the waiting values into
    // the file with it.
    store.SetInt("AudioVolume", 1);  // any commit
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(ReadFromOutside("MaxLevel"), 4);
    EXPECT_EQ(ReadFromOutside("Coin"), 160);
    EXPECT_EQ(ReadFromOutside("AudioVolume"), 1);
    ASSERT_TRUE(store.FlushLastGoodCopy());
    EXPECT_EQ(KeyValueStore::ReadOnlySnapshot(KeyValueStore::LastGoodCopyPath(StorePath(), 1), "test")->GetInt("MaxLevel"), 4)
        << "the win is progress: its copy must follow";
}

// A damaged store restores the newest copy that is sound: a copy of 0 bytes or of garbage is passed
// over for the one before it, and only when neither holds anything does the store start afresh.
struct CopyDamageCase {
    // Becomes the end of the test's name, where GoogleTest allows no spaces or punctuation.
    const char* name;
    bool newestBroken;
    bool olderBroken;
    StoreCondition condition;
    int coin;  // what the restored store holds; -1 for nothing
};

class StoreCopyDamage : public StoreTransaction, public ::testing::WithParamInterface<CopyDamageCase> {};

TEST_P(StoreCopyDamage, RestoresTheNewestSoundCopyOrSaysItStartsAfresh) {
    {
        KeyValueStore store = KeyValueStore::Open(StorePath());
        // Two flushed rounds leave 20 in the newest copy and 10 in the older one, so the value
        // restored tells which copy was used.
        for (const int coin : {10, 20}) {
            { KeyValueStore::Transaction change(store); store.SetInt("Coin", coin); }
            ASSERT_TRUE(store.FlushLastGoodCopy());
        }
    }
    const CopyDamageCase c = GetParam();
    if (c.newestBroken) fs::resize_file(KeyValueStore::LastGoodCopyPath(StorePath(), 1), 0);
    // Garbage with a real size, so a check for an empty file alone would not catch it.
    if (c.olderBroken) testsupport::WriteBytes(KeyValueStore::LastGoodCopyPath(StorePath(), 2), std::string(8192, '\x5a'));
    // The store above is closed by now, so nothing writes over this damage before the file is
    // opened again.
    testsupport::WriteBytes(StorePath(), "not a store any more");

    KeyValueStore store = KeyValueStore::Open(StorePath());
    EXPECT_EQ(store.Report().condition, c.condition);
    EXPECT_EQ(store.GetInt("Coin", -1), c.coin);
    EXPECT_TRUE(store.SetInt("Coin", 7)) << "the store must be usable afterwards";
}

// The newest copy is tried first, so a broken older one changes nothing (20). The older copy (10)
// counts only when the newest is empty, and with both broken the store is reset and Coin is
// missing.
INSTANTIATE_TEST_SUITE_P(Copies, StoreCopyDamage,
                         ::testing::Values(CopyDamageCase{"BothSound", false, false, StoreCondition::Restored, 20},
                                           CopyDamageCase{"NewestEmpty", true, false, StoreCondition::Restored, 10},
                                           CopyDamageCase{"OlderGarbage", false, true, StoreCondition::Restored, 20},
                                           CopyDamageCase{"NeitherUsable", true, true, StoreCondition::Reset, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// An outside program holding the write lock: the change is refused within a blink, counted and undone,
// rather than the frame waiting for the lock to go.
TEST_F(StoreTransaction, AStoreHeldByAnotherWriterRefusesAChangeAtOnce) {
    KeyValueStore store = KeyValueStore::Open(StorePath());
    store.SetInt("Coin", 10);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and holds it until
    // the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto begin = std::chrono::steady_clock::now();
    {
        KeyValueStore::Transaction change(store);
        EXPECT_FALSE(store.SetInt("Coin", 50));
    }
    // Measured after the scope has closed, so beginning the change, the refused write and ending
    // it all count towards the limit of one second.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_LT(seconds, 1.0) << "a busy store stalled the caller";
    EXPECT_GE(store.FailedWrites(), 1);
    EXPECT_EQ(store.GetInt("Coin"), 10);
}

}  // namespace
}  // namespace engine
