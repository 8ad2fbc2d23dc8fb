#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

using engine::FramePacer;
using engine::PaceMode;

// One frame of a timeline: when it ended, whether the window could be seen, whether anything moved.
struct Frame {
    double at;
    bool visible;
    bool activity;
    PaceMode expected;
};

struct Timeline {
    const char* name;
    std::vector<Frame> frames;
};

class FramePacerTimelines : public testing::TestWithParam<Timeline> {};

// Settings of 1/60 s, idle after 2 s, idle frames of a third of a second.
TEST_P(FramePacerTimelines, ModeFollowsActivityAndVisibility) {
    FramePacer pacer;
    for (const Frame& f : GetParam().frames) {
        SCOPED_TRACE("frame at " + std::to_string(f.at));
        EXPECT_EQ(pacer.Update(f.at, f.visible, f.activity), f.expected);
        EXPECT_EQ(pacer.ShouldDraw(), f.expected != PaceMode::Hidden);
        EXPECT_DOUBLE_EQ(pacer.Period(),
                         f.expected == PaceMode::Active ? pacer.Settings().displayPeriod : pacer.Settings().idlePeriod);
    }
}

constexpr PaceMode A = PaceMode::Active;
constexpr PaceMode I = PaceMode::Idle;
constexpr PaceMode H = PaceMode::Hidden;

INSTANTIATE_TEST_SUITE_P(
    Timelines, FramePacerTimelines,
    testing::Values(
        // A fresh window draws at full rate for a moment even if nothing moves.
        Timeline{"untouched_menu_goes_idle",
                 {{0.5, true, false, A}, {1.9, true, false, A}, {2.6, true, false, I}, {9.0, true, false, I}}},
        Timeline{
            "a_touch_wakes_it_at_once",
            {{0.1, true, false, A}, {3.0, true, false, I}, {3.2, true, true, A}, {5.1, true, false, A}, {5.3, true, false, I}}},
        Timeline{"steady_motion_never_idles", {{0.1, true, true, A}, {2.5, true, true, A}, {30.0, true, true, A}}},
        // Hidden wins over activity; coming back starts the idle clock again.
        Timeline{"hidden_draws_nothing",
                 {{0.1, true, false, A},
                  {0.5, false, true, H},
                  {10.0, false, false, H},
                  {10.5, true, false, A},
                  {12.6, true, false, I}}},
        // Uneven frames: a long stall does not count as activity.
        Timeline{"one_long_frame", {{0.016, true, true, A}, {1.5, true, false, A}, {2.1, true, false, I}}}),
    [](const testing::TestParamInfo<Timeline>& param) { return std::string(param.param.name); });

}  // namespace
