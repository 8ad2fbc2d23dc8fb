/*
 * Covers player input and the platform services around it: keys, touches, pausing, haptic feedback
 * and the window size option. The key and touch tests inject events, run a frame and then query
 * Input's static functions, since a frame is what turns queued events into state. The pause and
 * haptics tests register listeners through static calls and remove them before they end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformOptions.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineFixture {
protected:
    InputTest() { engine.AddSystem(input); }
    Input input;
};

TEST_F(InputTest, KeyIsDownOnlyInTheFrameItWasPressed) {
    input.InjectKeyDown(Key::Right);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Right));
    EXPECT_TRUE(Input::GetKey(Key::Right));
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Right)) << "holding a key is not pressing it again";
    EXPECT_TRUE(Input::GetKey(Key::Right));
    input.InjectKeyUp(Key::Right);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
    EXPECT_FALSE(Input::GetKey(Key::Right));
}

// Both events are handled in the same frame, so the key reports its press through GetKeyDown while
// GetKey already shows it released.
TEST_F(InputTest, PressAndReleaseWithinOneFrameIsStillAPress) {
    input.InjectKeyPress(Key::Up);
    input.InjectKeyPress(Key::Down);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Up));
    EXPECT_TRUE(Input::GetKeyDown(Key::Down));
    EXPECT_FALSE(Input::GetKey(Key::Up));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    input.InjectTouchDown(42, {10, 20});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The platform's id 42 is not passed on; the first finger gets 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.InjectTouchMove(42, {30, 25});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the change since the previous position: (30 - 10, 25 - 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 5));
    input.InjectTouchUp(42, {31, 25});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(31, 25));
    // An ended touch stays listed for one frame so that its phase can be read, then it is dropped.
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SecondFingerGetsTheNextFreeId) {
    input.InjectTouchDown(100, {0, 0});
    input.InjectTouchDown(200, {5, 5});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, LosingTheWindowPausesGameTimeAndComingBackResumesIt) {
    LogCapture log;
    bool heard = false;
    const int id = AppPause::Subscribe([&](bool paused) { heard = paused; });
    // A scale other than 1 shows that resuming restores the earlier value instead of resetting it
    // to 1.
    Time::SetTimeScale(0.5f);
    AppPause::SetPaused(true);
    // No frame has run yet, so the handler must be called from within SetPaused.
    EXPECT_TRUE(heard);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double before = Time::Now();
    Frames(10);
    EXPECT_EQ(Time::Now(), before);
    AppPause::SetPaused(false);
    EXPECT_FALSE(heard);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(log.Count("Application paused"), 1);
    EXPECT_EQ(log.Count("Application resumed"), 1);
    // The handler holds a reference to a local variable and must be gone before the test returns.
    // The time scale is static too, so it is put back to 1 for whatever runs next.
    AppPause::Unsubscribe(id);
    Time::SetTimeScale(1.0f);
}

TEST(Haptics, ImpactWithoutAnyDeviceDoesNothingAndRaisesNoError) {
    HeadlessPlatform platform;
    LogCapture log;
    // Starts at a style other than the one sent, so the check below proves that the listener was
    // called.
    HapticStyle last = HapticStyle::Light;
    const int id = Haptics::AddListener([&](HapticStyle s) { last = s; });
    Haptics::Impact(HapticStyle::Failure);
    EXPECT_EQ(last, HapticStyle::Failure);
    EXPECT_TRUE(log.Lines().empty());
    Haptics::RemoveListener(id);
}

TEST(PlatformOptions, WindowSizeParsesWidthByHeightAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        int width;
        int height;
    };
    // Either case of x separates the numbers. 10x10 is well formed but still refused, so the size
    // itself is checked as well as the syntax.
    const Case cases[] = {{"540x960", true, 540, 960}, {"1080X1920", true, 1080, 1920}, {"540", false, 0, 0},
                          {"x960", false, 0, 0},       {"540x", false, 0, 0},           {"54ax960", false, 0, 0},
                          {"10x10", false, 0, 0},      {"-540x960", false, 0, 0}};
    for (const Case& c : cases) {
        int w = 0;
        int h = 0;
        std::string error;
        EXPECT_EQ(ParseWindowSize(c.text, w, h, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        } else {
            EXPECT_NE(error.find(c.text), std::string::npos) << "the message should quote the bad value";
        }
    }
}

}  // namespace
