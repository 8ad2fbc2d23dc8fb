/*
 * Feeds touch events into Input and checks which swipes its gesture recognizer reports. The
 * fixture subscribes once and collects each reported swipe in a list, which the tests read after
 * running frames. Injected events take effect only when a frame runs, so the number of frames
 * between them is part of what is tested.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Strokes go through Input's event queue exactly as a player's finger would: down, a move, up.
class GestureRecognizerTest : public testsupport::EngineFixture {
protected:
    GestureRecognizerTest() {
        engine.AddSystem(input);
        id = input.Gestures().Subscribe([this](const SwipeGesture& g) { swipes.push_back(g); });
    }
    // One frame per event lets the touch pass through separate phases. The move stops halfway, so
    // a full-length vector can only come from the position given with the up event.
    void Stroke(glm::vec2 from, glm::vec2 to) {
        input.InjectTouchDown(7, from);
        Frames(1);
        input.InjectTouchMove(7, (from + to) * 0.5f);
        Frames(1);
        input.InjectTouchUp(7, to);
        Frames(1);
    }

    Input input;
    int id = 0;
    std::vector<SwipeGesture> swipes;
};

TEST_F(GestureRecognizerTest, StrokesAreReportedWithTheirDirectionAndVectorInPixels) {
    struct Case {
        glm::vec2 vector;
        SwipeDirection direction;
    };
    const Case cases[] = {
        {{120, 0}, SwipeDirection::Right},       {{-120, 10}, SwipeDirection::Left},  {{5, 200}, SwipeDirection::Up},
        {{0, -90}, SwipeDirection::Down},        {{25.5f, 0}, SwipeDirection::Right}, {{25, 0}, SwipeDirection::Right},
        {{100, 100}, SwipeDirection::UpRight},   {{-80, 70}, SwipeDirection::UpLeft}, {{-60, -60}, SwipeDirection::DownLeft},
        {{90, -100}, SwipeDirection::DownRight}, {{100, 41}, SwipeDirection::Right},  // 22.3 degrees: still along the axis
        {{100, 42}, SwipeDirection::UpRight},                                         // 22.8 degrees: a diagonal
    };
    const glm::vec2 start(500, 800);
    for (const Case& c : cases) {
        // The list is shared by all strokes of this test, so it must be emptied for the count of
        // one to refer to the current case.
        swipes.clear();
        Stroke(start, start + c.vector);
        ASSERT_EQ(swipes.size(), 1u) << c.vector.x << "," << c.vector.y;
        EXPECT_EQ(swipes[0].direction, c.direction) << c.vector.x << "," << c.vector.y;
        EXPECT_NEAR(swipes[0].vector.x, c.vector.x, 1e-4f);
        EXPECT_NEAR(swipes[0].vector.y, c.vector.y, 1e-4f);
    }
}

TEST_F(GestureRecognizerTest, TapsAndCancelledStrokesAreNoSwipes) {
    // The stroke is (4, 3), 5 pixels long, while the table above expects 25 pixels to count as a
    // swipe.
    Stroke({100, 100}, {104, 103});
    input.InjectTouchDown(3, {100, 100});
    Frames(1);
    // At 300 pixels this would be long enough for a swipe, so only the cancel keeps it from being
    // reported.
    input.InjectTouchMove(3, {400, 100});
    input.InjectTouchCancel(3);
    Frames(2);
    EXPECT_TRUE(swipes.empty());
}

TEST_F(GestureRecognizerTest, QuickFlickWithinOneFrameStillCounts) {
    input.InjectTouchDown(1, {100, 100});
    input.InjectTouchMove(1, {200, 100});
    input.InjectTouchUp(1, {300, 100});
    Frames(1);
    EXPECT_TRUE(swipes.empty()) << "the stroke should be seen as Began first";
    Frames(1);
    ASSERT_EQ(swipes.size(), 1u);
    // The vector runs from the down position to the up position: 300 - 100 = 200, not the 100
    // reached by the move.
    EXPECT_EQ(swipes[0].vector, glm::vec2(200, 0));
}

TEST_F(GestureRecognizerTest, UnsubscribedHandlersHearNothing) {
    input.Gestures().Unsubscribe(id);
    Stroke({0, 0}, {300, 0});
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(input.Gestures().SubscriberCount(), 0u);
}

}  // namespace
