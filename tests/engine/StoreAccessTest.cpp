// A store the player's account may not write, or that a newer game wrote, is never moved or changed:
// the run says why, reads what it can and keeps its changes in memory.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/KeyValueStore.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::RunSql;

// Runs `check` as an ordinary user: root passes every permission check, so a test run as root drops
// to "nobody" in a child first. The check returns what went wrong, or nothing.
std::string AsOrdinaryUser(const std::function<std::string()>& check) {
    // Permission bits already bind an ordinary account, so the check runs right here, without a
    // child or a pipe.
    if (geteuid() != 0) return check();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // The group is changed before the user: once the process is user 65534 it no longer has
        // the right to change its group.
        std::string failure = (setgid(65534) == 0 && setuid(65534) == 0) ? check() : "cannot become nobody";
        // The failure text itself is the message to the parent. An empty string writes no bytes,
        // so the parent meets the end of the pipe at once and returns "" as well.
        if (write(pipeFds[1], failure.data(), failure.size()) < 0) _exit(2);
        // The child leaves by _exit so that it never returns into its copy of the test run, where
        // it would go on with the remaining tests and report them a second time.
        _exit(0);
    }
    // The parent has to close its own writing end before it reads. While that end is open the pipe
    // has no end of file, and the loop below would wait forever after the child is gone.
    close(pipeFds[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return failure;
}

// One way of shutting the player out: the permissions set on the file and its folder, the
// condition the store must report, and whether the saved value can still be read.
struct AccessCase {
    const char* name;
    fs::perms filePerms;
    fs::perms folderPerms;
    StoreCondition condition;
    bool valuesRead;
};

class StoreAccess : public testsupport::StoreFolder, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(StoreAccess, LeavesTheFileAsItIsAndSaysProgressCannotBeSaved) {
    {
        // The block ends before the bytes are read, so this store is destroyed first and the
        // comparison starts from a file that nobody has open.
        KeyValueStore store = KeyValueStore::Open(StorePath());
        store.SetInt("Coin", 250);
    }
    const std::string before = ReadBytes(StorePath());
    fs::permissions(StorePath(), GetParam().filePerms);
    fs::permissions(folder_, GetParam().folderPerms);

    const AccessCase c = GetParam();
    const fs::path path = StorePath();
    const fs::path folder = folder_;
    const std::string failure = AsOrdinaryUser([&]() -> std::string {
        KeyValueStore store = KeyValueStore::Open(path);
        if (store.Report().condition != c.condition)
            return "condition " + std::to_string(static_cast<int>(store.Report().condition));
        if (store.Persistent()) return "claims to save to the file";
        // The default of -1 tells the two outcomes apart: 250 means the value came out of the
        // file, -1 that the store holds no such key.
        if (store.GetInt("Coin", -1) != (c.valuesRead ? 250 : -1)) return "read Coin " + std::to_string(store.GetInt("Coin", -1));
        if (!store.SetInt("Coin", 5) || store.GetInt("Coin") != 5) return "cannot play on in memory";
        // Listing works for "nobody" too, because both folder settings, Open and Closed, let
        // others read and enter the folder.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return "moved the file aside";
        }
        return "";
    });
    EXPECT_EQ(failure, "");
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    // The permissions have to be back before the last comparison, as in the UnreadableFile case
    // not even the owner may read the file.
    fs::permissions(StorePath(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(StorePath()), before) << "the file was changed";
}

constexpr fs::perms ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms Open = fs::perms::all;
// This is mode 0755: others can list and enter the folder but create, rename or remove nothing in
// it. The owner keeps full rights.
constexpr fs::perms Closed =
    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// The case's name becomes the end of the test's name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Failures, StoreAccess,
                         ::testing::Values(AccessCase{"ReadOnlyFile", ReadOnly, Open, StoreCondition::ReadOnly, true},
                                           AccessCase{"ReadOnlyFolder", ReadOnly, Closed, StoreCondition::ReadOnly, true},
                                           AccessCase{"UnreadableFile", fs::perms::none, Open, StoreCondition::ReadOnly, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StoreVersion, AStoreOfANewerGameIsLeftUntouched) {
    // The process id keeps runs that happen side by side apart, and the removal clears what an
    // earlier process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("kvstore-newer-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const fs::path path = folder / "store.sqlite3";
    {
        KeyValueStore store = KeyValueStore::Open(path);
        store.SetInt("Coin", 250);
    }
    // SQLite keeps user_version in the file for the application's own use. Setting it changes the
    // file, so the bytes to compare with are read only after this.
    RunSql(path, "PRAGMA user_version = 7;");
    const std::string before = ReadBytes(path);
    {
        KeyValueStore store = KeyValueStore::Open(path);
        EXPECT_EQ(store.Report().condition, StoreCondition::NewerVersion);
        EXPECT_NE(store.Report().problem.find("schema version 7"), std::string::npos) << store.Report().problem;
        EXPECT_FALSE(store.Persistent());
        // The bytes are compared after this block has closed the store, so a write put off until
        // closing would be noticed too.
        store.SetInt("Coin", 5);
    }
    EXPECT_EQ(ReadBytes(path), before);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
