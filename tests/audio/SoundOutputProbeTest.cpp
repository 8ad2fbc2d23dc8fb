/*
 * Checks how HasSoundOutput decides whether a machine can play sound, using a temporary folder
 * instead of the real system. Machine writes the card list and socket files there and returns the
 * places to look, which go straight into the probe.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/SoundOutputProbe.h"

namespace {

// A fake machine: a card list with the given text and a runtime folder with the given sockets.
class SoundOutputProbeTest : public ::testing::Test {
protected:
    // Named after the running test, so tests run side by side don't share a folder.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("sound-probe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        // Clears what a run that broke off may have left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "run");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Null `cards` writes no card list at all, which differs from a list saying there are none.
    // The sockets are plain empty files, and one such as "pulse/native" needs its parent folder
    // made first.
    engine::SoundOutputPlaces Machine(const char* cards, std::initializer_list<const char*> sockets, bool named = false) {
        if (cards) std::ofstream(root_ / "cards") << cards;
        for (const char* socket : sockets) {
            const auto path = root_ / "run" / socket;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "";
        }
        return {root_ / "cards", root_ / "run", named};
    }
};

TEST_F(SoundOutputProbeTest, NothingToPlayOnOnlyWithoutCardsAndServers) {
    EXPECT_FALSE(engine::HasSoundOutput(Machine("--- no soundcards ---\n", {})));
    EXPECT_FALSE(engine::HasSoundOutput(Machine(nullptr, {})));
}

TEST_F(SoundOutputProbeTest, ACardASocketOrANamedServerIsSomethingToPlayOn) {
    EXPECT_TRUE(engine::HasSoundOutput(Machine(
        " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000 irq 32\n", {})));
    // From here on the list has no cards, so the socket or the named server alone must decide.
    EXPECT_TRUE(engine::HasSoundOutput(Machine("--- no soundcards ---\n", {"pipewire-0"})));
    EXPECT_TRUE(engine::HasSoundOutput(Machine("--- no soundcards ---\n", {"pulse/native"})));
    EXPECT_TRUE(engine::HasSoundOutput(Machine("--- no soundcards ---\n", {}, true)));
}

}  // namespace
