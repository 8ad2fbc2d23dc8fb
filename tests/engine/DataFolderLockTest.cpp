/*
 * Checks that a data folder has one lock holder at a time and that the lock ends with its holder,
 * whether by destructor or by a kill.
 */
#include "engine/store/DataFolderLock.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
protected:
    DataFolderLockTest() { fs::create_directories(folder_); }
    ~DataFolderLockTest() override { fs::remove_all(folder_); }
    // The process id keeps test processes running side by side out of each other's folders.
    fs::path folder_ = fs::temp_directory_path() / ("folder-lock-" + std::to_string(getpid()));
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndFreeAgainOnceItIsGone) {
    {
        DataFolderLock first(folder_);
        ASSERT_TRUE(first.Held()) << first.Problem();
        DataFolderLock second(folder_);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_NE(second.Problem().find("another copy of the game is using " + folder_.string()), std::string::npos);
    }
    DataFolderLock later(folder_);
    EXPECT_TRUE(later.Held());
}

// A killed holder leaves its lock file behind, but never the lock.
TEST_F(DataFolderLockTest, AKilledHolderDoesNotKeepTheFolder) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // folder_ was named before the fork, so the child locks the parent's folder although its
        // own id differs.
        DataFolderLock lock(folder_);
        if (!lock.Held() || write(ready[1], "x", 1) != 1) _exit(1);
        // Keeps the lock held until the signal comes; no destructor gets to release it.
        pause();
        _exit(0);
    }
    char byte = 0;
    // Blocks until the child reports that it holds the lock, so the next check cannot run too
    // early.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(DataFolderLock(folder_).HeldElsewhere());
    kill(child, SIGKILL);
    // Once the child is reaped its descriptors are closed, so the last check does not race with
    // its death.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(fs::exists(folder_ / "game.lock"));
    EXPECT_TRUE(DataFolderLock(folder_).Held());
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsNotMistakenForASecondCopy) {
    const DataFolderLock lock(folder_ / "missing" / "deeper");
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_FALSE(lock.Problem().empty());
}

}  // namespace
}  // namespace engine
