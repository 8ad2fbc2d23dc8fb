/*
 * Feeds hand-picked frame times and draw-call counts to FrameStats and checks the figures it
 * reports. Times go in as seconds and come out as milliseconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FrameStats.h"

namespace {

// Nearest-rank percentiles, worked out by hand for each list.
struct PercentileCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<double> seconds;
    double medianMs;
    double p95Ms;
};

class FrameStatsPercentiles : public testing::TestWithParam<PercentileCase> {};

TEST_P(FrameStatsPercentiles, MedianAndP95AreNearestRankWhateverTheOrder) {
    engine::FrameStats stats;
    for (double s : GetParam().seconds) stats.Add(s);
    EXPECT_EQ(stats.Frames(), GetParam().seconds.size());
    EXPECT_NEAR(stats.MedianMs(), GetParam().medianMs, 1e-9);
    EXPECT_NEAR(stats.PercentileMs(95.0), GetParam().p95Ms, 1e-9);
}

// With 20 frames the 95th percentile is rank 0.95 * 20 = 19, so the one stall, sorted to rank 20,
// leaves it at 10 ms.
std::vector<double> OneLongFrameInTwenty() {
    std::vector<double> s(19, 0.010);
    s.insert(s.begin() + 7, 0.250);  // the stall lands mid-run, not at the end
    return s;
}

// For four frames the median is rank 2, a measured 2 ms and not the average 2.5, and the 95th
// percentile is rank 3.8 rounded up to 4. No frames at all gives zeros.
INSTANTIATE_TEST_SUITE_P(Lists, FrameStatsPercentiles,
                         testing::Values(PercentileCase{"none", {}, 0.0, 0.0}, PercentileCase{"one", {0.016}, 16.0, 16.0},
                                         PercentileCase{"unsorted_odd", {0.030, 0.010, 0.020}, 20.0, 30.0},
                                         PercentileCase{"even", {0.004, 0.001, 0.003, 0.002}, 2.0, 4.0},
                                         PercentileCase{"one_stall_in_twenty", OneLongFrameInTwenty(), 10.0, 10.0}),
                         [](const testing::TestParamInfo<PercentileCase>& param) { return std::string(param.param.name); });

TEST(FrameStats, SummaryNamesTheFieldsThePeersPrint) {
    engine::FrameStats stats;
    stats.Add(0.5);
    stats.Add(0.25);
    EXPECT_EQ(stats.Summary(), "frames=2 median_ms=250.00 p95_ms=500.00");
}

TEST(FrameStats, DrawCallsKeepTheBusiestFrame) {
    // The peak sits in the middle, so neither keeping the last count nor letting a zero reset it
    // would pass.
    engine::FrameStats stats;
    for (int calls : {12, 19, 0, 15}) stats.NoteDrawCalls(calls);
    EXPECT_EQ(stats.MostDrawCalls(), 19);
}

}  // namespace
