/*
 * Checks when routines resume, in what order, and what ends them. The tests start Timed's
 * coroutines through StartRoutine, advance the engine with Frames or with one Tick of a chosen
 * length, then look at the frame counts or marks the coroutines left in their component. The
 * expected frame numbers rest on frames of 1/60 s and on a frame count of 0 when the test body
 * begins.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Timed : public Component {
public:
    std::vector<uint64_t> stepFrames;  // frame count at each step

    Routine WaitThenMark(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await WaitForSeconds(seconds);
            stepFrames.push_back(Time::FrameCount());
        }
    }
    Routine Inner() {
        co_await WaitForSeconds(0.5f);
        stepFrames.push_back(Time::FrameCount());
    }
    Routine Outer() {
        stepFrames.push_back(Time::FrameCount());
        co_await Inner();
        stepFrames.push_back(Time::FrameCount());
        co_await NextFrame();
        stepFrames.push_back(Time::FrameCount());
    }
    std::vector<int> marks;  // the order in which WaitThenNote routines resumed
    Routine WaitThenNote(float seconds, int mark) {
        co_await WaitForSeconds(seconds);
        marks.push_back(mark);
    }
    Routine NextFrameThenNote(int mark) {
        co_await NextFrame();
        marks.push_back(mark);
    }
    // Takes a pointer so that a change made after the start is seen; the bool must outlive the
    // wait.
    Routine UntilThenNote(const bool* go, int mark) {
        co_await WaitUntil([go] { return *go; });
        marks.push_back(mark);
    }
    Routine Failing() {
        // Waiting a frame first makes the throw come from a later resume, not from inside
        // StartRoutine, which runs a routine up to its first wait.
        co_await NextFrame();
        throw std::runtime_error("routine fault");
    }
};

class Routines : public testsupport::EngineFixture {
protected:
    // The base is built before this initializer runs, so scene() is ready; the object's name is
    // what the logged fault must show.
    Timed* timed = scene().CreateObject("Timer")->AddComponent<Timed>();
};

}  // namespace

TEST_F(Routines, WaitForSecondsResumesOnTheFrameTheTimeIsReached) {
    timed->StartRoutine(timed->WaitThenMark(0.4f, 2));
    Frames(60);
    // 0.4 s at 60 frames a second is 24 frames, whatever the rounding of the summed frame times.
    EXPECT_EQ(timed->stepFrames, (std::vector<uint64_t>{24, 48}));
}

TEST_F(Routines, WaitsEndedByOneLongFrameResumeInTheOrderTheirMomentsCameThenInStartOrder) {
    timed->StartRoutine(timed->WaitThenNote(0.2f, 1));
    timed->StartRoutine(timed->WaitThenNote(0.1f, 2));
    timed->StartRoutine(timed->WaitThenNote(0.2f, 3));
    timed->StartRoutine(timed->WaitThenNote(0.05f, 4));
    timed->StartRoutine(timed->WaitThenNote(0.3f, 5));
    // One frame covers 0.25 s: the waits of 0.05, 0.1 and twice 0.2 s are over, marks 1 and 3 tie
    // and keep their start order, and the 0.3 s wait is still pending.
    engine.Tick(0.25f);
    EXPECT_EQ(timed->marks, (std::vector<int>{4, 2, 1, 3}));
}

TEST_F(Routines, AfterTheTimedWaitsALongFrameEndedOtherWaitsResumeInStartOrder) {
    bool go = false;
    timed->StartRoutine(timed->NextFrameThenNote(10));
    timed->StartRoutine(timed->WaitThenNote(0.1f, 2));
    timed->StartRoutine(timed->UntilThenNote(&go, 11));
    timed->StartRoutine(timed->WaitThenNote(0.3f, 5));
    timed->StartRoutine(timed->WaitThenNote(0.05f, 4));
    go = true;
    engine.Tick(0.25f);
    EXPECT_EQ(timed->marks, (std::vector<int>{4, 2, 10, 11}));
    // The pending wait has now had 0.25 + 0.1 = 0.35 s, past its 0.3.
    engine.Tick(0.1f);
    EXPECT_EQ(timed->marks, (std::vector<int>{4, 2, 10, 11, 5}));
}

TEST_F(Routines, ScaledWaitsStallWhileTimeIsStopped) {
    timed->StartRoutine(timed->WaitThenMark(0.1f, 1));
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_TRUE(timed->stepFrames.empty());
    Time::SetTimeScale(1.0f);
    // 0.1 s is six frames, so the 30 stopped frames must have counted for nothing.
    Frames(6);
    EXPECT_EQ(timed->stepFrames.size(), 1u);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    timed->StartRoutine(timed->Outer());
    Frames(40);
    // Outer marks 0 inside StartRoutine; Inner's 0.5 s ends on frame 30, Outer goes on in that
    // same frame, and NextFrame gives 31.
    EXPECT_EQ(timed->stepFrames, (std::vector<uint64_t>{0, 30, 30, 31}));
}

TEST_F(Routines, StopOneLeavesTheOthersRunning) {
    const RoutineHandle first = timed->StartRoutine(timed->WaitThenMark(0.1f, 1));
    timed->StartRoutine(timed->WaitThenMark(0.2f, 1));
    timed->StopRoutine(first);
    Frames(20);
    EXPECT_EQ(timed->stepFrames, std::vector<uint64_t>{12});
}

TEST_F(Routines, RoutinesEndWithTheirOwnerAndWhenItsObjectIsHidden) {
    timed->StartRoutine(timed->WaitThenMark(0.1f, 5));
    timed->GetSceneObject().SetActive(false);
    Frames(10);
    // Left running, the routine would have marked frame 6 by now.
    EXPECT_TRUE(timed->stepFrames.empty());
    timed->GetSceneObject().SetActive(true);
    timed->StartRoutine(timed->WaitThenMark(0.1f, 5));
    Destroy(&timed->GetSceneObject());
    Frames(30);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Routines, AThrowingRoutineIsLoggedWithItsOwnerAndEnds) {
    LogCapture log;
    timed->StartRoutine(timed->Failing());
    Frames(3);
    EXPECT_EQ(log.Count("Exception in Timer routine: routine fault"), 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}
