/*
 * Checks a store of integers, floats and texts under string keys, kept in memory or in an SQLite
 * file. The first tests use InMemory for the rules on values, kinds, deleting and renaming. The
 * file tests open a path, close the store by leaving a block and open it again, to see what
 * lasted. They also hand Open unusable files, which it must move aside unchanged with one warning,
 * and kill a process in the middle of writing. LogCapture catches the warnings, so an empty log is
 * how a test sees that an opening went smoothly.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using testsupport::ReadBytes;
using testsupport::RunSql;
using testsupport::StoreFolder;
using testsupport::WriteBytes;

// --- Values ---------------------------------------------------------------------------------------

TEST(KeyValueStore, RoundTripsEveryKindExactly) {
    KeyValueStore store = KeyValueStore::InMemory();
    const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.0f, 1.0f, 0.1f, -3.75e-12f, std::numeric_limits<float>::max()};
    // These are texts that careless storage would change: an empty one, SQL with quotes, a zero
    // byte in the middle and bytes beyond ASCII. The length of 10 is given because a plain C
    // string would end at the zero byte.
    const std::vector<std::string> texts = {"", "[{\"LevelNumber\":1}]", "it's; DROP TABLE entries;--",
                                            std::string("nul\0inside", 10), "gr\xc3\xbc\xc3\x9f"};
    for (const int value : ints) {
        store.SetInt("int", value);
        // The default 7 is not among the values, so a value that was not stored cannot pass for
        // one that was.
        EXPECT_EQ(store.GetInt("int", 7), value);
    }
    for (const float value : floats) {
        store.SetFloat("float", value);
        EXPECT_EQ(store.GetFloat("float", 7.0f), value);
    }
    for (const std::string& value : texts) {
        store.SetString("text", value);
        EXPECT_EQ(store.GetString("text", "default"), value);
    }
    // Keys come from outside too: quotes and wildcards are plain characters.
    store.SetInt("a'b%_\"", 5);
    EXPECT_EQ(store.GetInt("a'b%_\"", 0), 5);
    // Read as an SQL LIKE pattern this key would match the one just stored, so finding it would
    // mean that keys are not compared literally.
    EXPECT_FALSE(store.HasKey("a'b%%_\""));
}

TEST(KeyValueStore, GivesTheDefaultForAMissingKey) {
    KeyValueStore store = KeyValueStore::InMemory();
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Coin", 12), 12);
    EXPECT_EQ(store.GetFloat("AudioVolume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("LevelStatus", "none"), "none");
    // KindOf tells a missing key from one that holds the default value, which the getters cannot.
    EXPECT_EQ(store.KindOf("Coin"), std::nullopt);
}

TEST(KeyValueStore, GivesTheDefaultWithAWarningWhenAKeyHoldsAnotherKind) {
    KeyValueStore store = KeyValueStore::InMemory();
    store.SetInt("int", 3);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "4");

    // Started after the writes, so it holds only what the reads below log.
    LogCapture log;
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(log.Count("store: \"text\" holds a text, not an integer; using the default"), 1);
    // Six mismatched reads, one for each pairing of a stored kind with another kind asked for,
    // give one warning each.
    EXPECT_EQ(log.Lines().size(), 6u);
    // The mismatch reads nothing away: the value is still there in its own kind.
    EXPECT_EQ(store.GetString("text"), "4");
    EXPECT_EQ(store.KindOf("float"), ValueKind::Float);
}

TEST(KeyValueStore, AWriteReplacesAValueOfAnotherKind) {
    KeyValueStore store = KeyValueStore::InMemory();
    store.SetString("Coin", "lots");
    store.SetInt("Coin", 40);
    // A key has one value of one kind: the text is gone, not kept beside the integer.
    EXPECT_EQ(store.KindOf("Coin"), ValueKind::Int);
    EXPECT_EQ(store.GetInt("Coin", 0), 40);
}

// --- Removing and moving keys ---------------------------------------------------------------------

TEST(KeyValueStore, DeletesOneKeyAndLeavesTheOthers) {
    KeyValueStore store = KeyValueStore::InMemory();
    store.SetInt("Level", 4);
    store.SetInt("Coin", 9);
    EXPECT_TRUE(store.DeleteKey("Level"));
    // Deleting a key that is not there counts as success, so callers need not ask first.
    EXPECT_TRUE(store.DeleteKey("NeverThere"));
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 1), 1);
    EXPECT_EQ(store.GetInt("Coin", 0), 9);
}

TEST(KeyValueStore, DeletesEveryKey) {
    KeyValueStore store = KeyValueStore::InMemory();
    store.SetInt("Level", 4);
    store.SetFloat("AudioVolume", 0.3f);
    store.SetString("LevelStatus", "[]");
    EXPECT_TRUE(store.DeleteAll());
    for (const char* key : {"Level", "AudioVolume", "LevelStatus"}) EXPECT_FALSE(store.HasKey(key)) << key;
    // DeleteAll empties the store but leaves it open for new writes.
    store.SetInt("Level", 2);
    EXPECT_EQ(store.GetInt("Level", 0), 2);
}

TEST(KeyValueStore, RenamesAKeyButNeverOverAnExistingOne) {
    KeyValueStore store = KeyValueStore::InMemory();
    store.SetString("LevelStatus", "broken");
    store.SetString("LevelStatus.backup-1", "older");

    // The target exists, so the rename is refused and both values stay as they were; an older
    // backup is never lost to a newer one.
    EXPECT_FALSE(store.RenameKey("LevelStatus", "LevelStatus.backup-1"));
    EXPECT_EQ(store.GetString("LevelStatus.backup-1"), "older");
    EXPECT_EQ(store.GetString("LevelStatus"), "broken");

    EXPECT_TRUE(store.RenameKey("LevelStatus", "LevelStatus.backup-2"));
    EXPECT_FALSE(store.HasKey("LevelStatus"));
    EXPECT_EQ(store.GetString("LevelStatus.backup-2"), "broken");
    // A missing source is a failure too, unlike in DeleteKey.
    EXPECT_FALSE(store.RenameKey("Missing", "Elsewhere"));
}

TEST(KeyValueStore, SharedStoreIsClearedWhenThatStoreCloses) {
    {
        KeyValueStore store = KeyValueStore::InMemory();
        KeyValueStore::SetShared(&store);
        EXPECT_EQ(KeyValueStore::Shared(), &store);
    }
    // Shared is a plain pointer to a store owned elsewhere; left set, it would point at a
    // destroyed object.
    EXPECT_EQ(KeyValueStore::Shared(), nullptr);
}

// --- Files ----------------------------------------------------------------------------------------

using KeyValueStoreFile = StoreFolder;

TEST_F(KeyValueStoreFile, KeepsEveryKindAcrossReopening) {
    // The test does not create the nested folder; Open has to.
    const fs::path path = folder_ / "nested" / "store.sqlite3";
    {
        KeyValueStore store = KeyValueStore::Open(path);
        EXPECT_EQ(store.Path(), path);
        store.SetInt("Coin", 250);
        store.SetFloat("AudioVolume", 0.25f);
        store.SetString("SkinUpgrades", "[0,2,1]");
        store.SetInt("Seed", 5);
        // A deletion must last across reopening just as a write does.
        store.DeleteKey("Seed");
    }
    LogCapture log;
    KeyValueStore store = KeyValueStore::Open(path);
    EXPECT_EQ(store.GetInt("Coin", 0), 250);
    EXPECT_EQ(store.GetFloat("AudioVolume", 1.0f), 0.25f);
    EXPECT_EQ(store.GetString("SkinUpgrades"), "[0,2,1]");
    EXPECT_FALSE(store.HasKey("Seed"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(KeyValueStoreFile, KeepsValuesInMemoryWhenNoStoreCanBeCreated) {
    WriteBytes(folder_ / "file", "a file, not a folder");
    LogCapture log;
    // The parent of this path is a regular file, so neither the folder nor the database can be
    // made.
    KeyValueStore store = KeyValueStore::Open(folder_ / "file" / "store.sqlite3");
    // An empty path is how a caller can tell that the store lives in memory only.
    EXPECT_TRUE(store.Path().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("progress made now will not be saved"));
    // Writes still report success, so the game runs on as usual for this session.
    EXPECT_TRUE(store.SetInt("Coin", 5));
    EXPECT_EQ(store.GetInt("Coin", 0), 5);
    EXPECT_EQ(ReadBytes(folder_ / "file"), "a file, not a folder");
}

// One way for a file to be unusable: make writes it at the given path before the store is opened.
struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& path);
    const char* problem;  // part of the reason the warning gives
};

void WriteText(const fs::path& path) { WriteBytes(path, "Coin=250\nLevel=4\n"); }
// A valid SQLite database, so it opens without an error and only its tables show that it is not a
// store.
void WriteForeignDatabase(const fs::path& path) { RunSql(path, "CREATE TABLE scores (name TEXT, points INT);"); }
void WriteDamagedPages(const fs::path& path) {
    {
        // The inner block closes the store before its file is read back as bytes.
        KeyValueStore store = KeyValueStore::Open(path);
        for (int i = 0; i < 300; ++i) store.SetString(fmt::format("key{}", i), std::string(100, 'x'));
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites the second 4096 bytes and leaves the first alone, so the SQLite header stays
    // whole and the damage shows only further in. The pattern is computed, so each run damages the
    // file in the same way.
    for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteBytes(path, bytes);
}

class KeyValueStoreCorruptFile : public StoreFolder, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(KeyValueStoreCorruptFile, IsMovedAsideWithAWarningAndAFreshStoreWorks) {
    GetParam().make(StorePath());
    // Read before Open, which puts a new database in this place.
    const std::string original = ReadBytes(StorePath());
    {
        LogCapture log;
        KeyValueStore store = KeyValueStore::Open(StorePath());
        const std::vector<fs::path> moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_THAT(moved[0].filename().string(), ::testing::StartsWith("store.sqlite3.corrupt-"));
        EXPECT_EQ(ReadBytes(moved[0]), original) << "the moved file must be exactly what was there";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr(StorePath().string() + " is not a usable store"));
        EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().problem));
        EXPECT_THAT(log.Lines()[0], HasSubstr("moved it to " + moved[0].string()));

        EXPECT_EQ(store.Path(), StorePath());
        // The fresh store starts empty: even the text file's Coin=250 is not taken over.
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_TRUE(store.SetInt("Coin", 3));
    }
    // The second opening must find a healthy store: no warning, and still just the one file moved
    // earlier.
    LogCapture log;
    KeyValueStore reopened = KeyValueStore::Open(StorePath());
    EXPECT_EQ(reopened.GetInt("Coin", 0), 3);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(MovedAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreCorruptFile,
                         ::testing::Values(CorruptCase{"NotADatabase", WriteText, "file is not a database"},
                                           CorruptCase{"ForeignDatabase", WriteForeignDatabase, "tables of another program"},
                                           CorruptCase{"DamagedPages", WriteDamagedPages, "malformed"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(KeyValueStoreFile, NeverMovesOneCorruptFileOverAnother) {
    WriteText(StorePath());
    { KeyValueStore store = KeyValueStore::Open(StorePath()); }
    WriteBytes(StorePath(), "second broken file");
    { KeyValueStore store = KeyValueStore::Open(StorePath()); }
    const std::vector<fs::path> moved = MovedAside();
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(moved[0]), ReadBytes(moved[1])};
    // Sorted because the test does not rely on the order in which MovedAside lists the files.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"Coin=250\nLevel=4\n", "second broken file"}));
}

// A child process writes as fast as it can and is killed mid-stream: every commit it finished must
// survive, the file must open without being moved aside, and what was stored before must be intact.
TEST_F(KeyValueStoreFile, SurvivesTheWritingProcessBeingKilled) {
    {
        // Closed again before the fork, since an SQLite connection must not be carried into a
        // child process.
        KeyValueStore store = KeyValueStore::Open(StorePath());
        store.SetInt("Coin", 1234);
        store.SetString("LevelStatus", "[{\"LevelNumber\":1}]");
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        KeyValueStore store = KeyValueStore::Open(StorePath());
        // Has no end of its own: the child writes until it is killed. The number goes in before
        // "last", so "last" never names a round whose number is missing.
        for (int i = 1;; ++i) {
            store.SetInt(fmt::format("n{}", i), i);
            store.SetInt("last", i);
            // Reports once, after 200 full rounds, so that the parent does not kill before there
            // is something to lose.
            if (i == 200 && write(ready[1], "x", 1) != 1) _exit(2);
        }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 and the test fail instead of hanging.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // Lets the child go on writing past round 200, so the kill falls at an arbitrary point of its
    // work.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells death by the signal from the child's own _exit(2), which would mean that the report
    // failed.
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    KeyValueStore store = KeyValueStore::Open(StorePath());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(store.GetInt("Coin", 0), 1234);
    EXPECT_EQ(store.GetString("LevelStatus"), "[{\"LevelNumber\":1}]");
    const int last = store.GetInt("last", 0);
    EXPECT_GE(last, 200);
    // Each round up to "last" must be there without a gap, not just the newest one.
    for (int i = 1; i <= last; ++i) ASSERT_EQ(store.GetInt(fmt::format("n{}", i), 0), i) << "lost commit " << i;
    // The kill may fall between the two writes of one round, never later.
    EXPECT_FALSE(store.HasKey(fmt::format("n{}", last + 2)));
}

}  // namespace
}  // namespace engine
