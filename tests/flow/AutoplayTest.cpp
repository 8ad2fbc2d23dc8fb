// The headless autoplayer over the scene: levels won through swipes, one JSON line each, and a failure
// when a level cannot be won.

#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "game/autoplay/Autoplayer.h"

namespace game::test {
namespace {

// Runs the autoplayer on small levels written by the test and reads its report back from a string
// stream. The return value gives the overall result, 0 or 1, while the parsed lines give the
// details per level and a closing summary. Load is not called here; RunAutoplay is handed the
// engine with the scene only registered.
class Autoplay : public FlowFixture {
protected:
    std::vector<nlohmann::json> Lines(const std::string& text) const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        // A line that is not valid JSON makes parse throw, which fails the test, so stray text in
        // the report is caught as well.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(Autoplay, WinsEachLevelThroughTheControllerAndReportsItAsOneJsonLine) {
    WriteLevel(1, {"1111", "1000"});
    WriteLevel(2, {"11111", "10001", "11111"});
    WriteLevel(3, {"111", "101", "111", "100"});
    std::ostringstream out;
    EXPECT_EQ(RunAutoplay(engine, 3, false, out), 0) << out.str();
    const auto lines = Lines(out.str());
    // Three level lines plus the summary, which is why lines[3] is read as the totals below.
    ASSERT_EQ(lines.size(), 4u) << out.str();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[static_cast<size_t>(i)]["level"], i + 1);
        EXPECT_GE(lines[static_cast<size_t>(i)]["moves"].get<int>(), 1);
    }
    // From (1, 0) the rock rolls up to (0, 0) and then right to (0, 3), which covers all five
    // cells.
    EXPECT_EQ(lines[0]["moves"], 2);
    EXPECT_EQ(lines[0]["stars"], 3);
    EXPECT_EQ(lines[3]["completed"], 3);
    EXPECT_EQ(lines[3]["ok"], true);
    // The highest level won is 3, while the current level has already moved on to 4.
    EXPECT_EQ(store.GetInt("MaxLevel"), 3);
    EXPECT_EQ(store.GetInt("Level"), 4);
}

TEST_F(Autoplay, FailsOnALevelNotWonInTheTimeAllowed) {
    WriteLevel(1, {"1111", "1000"});  // two rolls: 0.8 s
    std::ostringstream out;
    AutoplayOptions options;
    options.maxSecondsPerLevel = 0.5f;
    EXPECT_EQ(RunAutoplay(engine, options, out), 1);
    const auto lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines.front().contains("error")) << out.str();
    EXPECT_EQ(lines.back()["ok"], false);
}

TEST_F(Autoplay, SpendsCoinsNoRockWillNeedOnTheWheelAndAccountsForEveryOne) {
    // Enough to buy every rock and upgrade with plenty over: the free spin first, then a bought one.
    store.SetInt("Coin", 2'000'000);
    WriteLevel(1, {"1111", "1000"});
    WriteLevel(2, {"11111", "10001", "11111"});
    std::ostringstream out;
    EXPECT_EQ(RunAutoplay(engine, 2, true, out), 0) << out.str();
    const nlohmann::json summary = Lines(out.str()).back();
    // The run checks after each level that the balance moved by the levels' coins, less what the shop
    // and the wheel took, plus what the wheel paid: a spin paid twice or a prize lost fails it.
    EXPECT_EQ(summary["ok"], true) << out.str();
    EXPECT_EQ(summary["spins"], 2) << out.str();
    EXPECT_EQ(summary["held"], store.GetInt("Coin"));
}

}  // namespace
}  // namespace game::test
