/*
 * Starts routines on components, ticks the engine and checks on which frame, in which order and
 * for how long they run. One component notes the frame count or a mark each time a routine
 * resumes, so a test compares whole lists. The other loops without end and counts its freed
 * coroutine frames, which shows that routines stopped from outside are really destroyed.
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

    // Each wait starts on the frame where the one before it ended, so the marks are evenly spaced.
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
    // The four notes bracket each wait. The first is made inside StartRoutine, before any frame
    // has run, and the third shows that the caller goes on in the same frame in which the awaited
    // routine ends.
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
    // The flag is read through the pointer when the wait is checked, so it must outlive the
    // routine.
    Routine UntilThenNote(const bool* go, int mark) {
        co_await WaitUntil([go] { return *go; });
        marks.push_back(mark);
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine fault");
    }
};

// Routines that never end by themselves, each holding a local that counts its frame's end.
class Looping : public Component {
public:
    // The loops never return, so this destructor runs only when the coroutine's frame is
    // destroyed.
    struct CountsFree {
        ~CountsFree() { ++framesFreed; }
    };
    // Shared by all owners and carried over between tests, so a test sets it to zero before it
    // counts.
    static inline int framesFreed = 0;
    int steps = 0;

    Routine Loop(float seconds) {
        CountsFree local;
        for (;;) {
            co_await WaitForSeconds(seconds);
            ++steps;
        }
    }
    // Holds two coroutine frames, its own and that of the loop it awaits, and each counts once
    // when freed. Only the inner loop adds to steps.
    Routine Nested() {
        CountsFree local;
        co_await Loop(0.05f);
    }
};

class Routines : public testsupport::EngineFixture {
protected:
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
    // One frame of 0.25 s ends the waits of 0.05, 0.1 and both of 0.2, which gives 4, 2, then 1
    // before 3 as they were started. The wait of 0.3 is not due yet.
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
    // Set before the tick, so the condition already holds in the long frame and only the order is
    // being tested.
    go = true;
    engine.Tick(0.25f);
    EXPECT_EQ(timed->marks, (std::vector<int>{4, 2, 10, 11}));
    // The time reaches 0.35 s, past the remaining wait of 0.3.
    engine.Tick(0.1f);
    EXPECT_EQ(timed->marks, (std::vector<int>{4, 2, 10, 11, 5}));
}

TEST_F(Routines, ScaledWaitsStallWhileTimeIsStopped) {
    timed->StartRoutine(timed->WaitThenMark(0.1f, 1));
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_TRUE(timed->stepFrames.empty());
    Time::SetTimeScale(1.0f);
    // The wait of 0.1 s needs 6 frames. Had the 30 stopped frames counted, the list would not have
    // been empty above.
    Frames(6);
    EXPECT_EQ(timed->stepFrames.size(), 1u);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    timed->StartRoutine(timed->Outer());
    Frames(40);
    // The inner wait of 0.5 s is 30 frames, so the inner and outer routines both note 30, and the
    // next frame is 31.
    EXPECT_EQ(timed->stepFrames, (std::vector<uint64_t>{0, 30, 30, 31}));
}

TEST_F(Routines, StopOneLeavesTheOthersRunning) {
    const RoutineHandle first = timed->StartRoutine(timed->WaitThenMark(0.1f, 1));
    timed->StartRoutine(timed->WaitThenMark(0.2f, 1));
    timed->StopRoutine(first);
    Frames(20);
    // The remaining routine's 0.2 s is 12 frames; the stopped one would have added a 6.
    EXPECT_EQ(timed->stepFrames, std::vector<uint64_t>{12});
}

TEST_F(Routines, RoutinesEndWithTheirOwnerAndWhenItsObjectIsHidden) {
    timed->StartRoutine(timed->WaitThenMark(0.1f, 5));
    timed->GetSceneObject().SetActive(false);
    // Ten frames are more than the 6 the first wait needs, so an empty list means that hiding the
    // object ended the routine.
    Frames(10);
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
    // Three frames pass but the fault is logged once, since the routine is not resumed after it
    // throws.
    EXPECT_EQ(log.Count("Exception in Timer routine: routine fault"), 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Routines, TearingDownManyOwnersInTurnStopsExactlyTheirRoutinesAndFreesTheirFrames) {
    // Three routines an owner (four frames: the nested one awaits a loop of its own), owners torn down
    // a third at a time over several frames, so the scheduler tidies its list between the rounds.
    constexpr int kOwners = 300;
    std::vector<Looping*> owners;
    for (int i = 0; i < kOwners; ++i) {
        auto* owner = scene().CreateObject("Owner")->AddComponent<Looping>();
        owner->StartRoutine(owner->Loop(0.1f));
        owner->StartRoutine(owner->Nested());
        owner->StartRoutine(owner->Loop(0.25f));
        owners.push_back(owner);
    }
    Frames(2);
    Looping::framesFreed = 0;
    int alive = kOwners;
    for (int round = 0; round < 3; ++round) {
        // Each round takes every third owner from its own start: 0, 3, 6, then 1, 4, 7, then 2, 5,
        // 8.
        for (int i = round; i < kOwners; i += 3) {
            // In the second round the odd owners are hidden and the even ones destroyed, so both
            // ways of ending routines are mixed in one frame.
            if (round == 1 && i % 2 == 1) {
                owners[static_cast<size_t>(i)]->GetSceneObject().SetActive(false);  // hidden, not destroyed
            } else {
                Destroy(&owners[static_cast<size_t>(i)]->GetSceneObject());
            }
        }
        Frames(1);
        // The division gives 100 in each round (302 / 3, 301 / 3, 300 / 3), so 200, 100 and then 0
        // owners are left. After the first round that means 600 routines running and 400 coroutine
        // frames freed.
        alive -= (kOwners - round + 2) / 3;
        EXPECT_EQ(engine.Routines().RunningCount(), static_cast<size_t>(3 * alive)) << "round " << round;
        EXPECT_EQ(Looping::framesFreed, 4 * (kOwners - alive)) << "round " << round;
        // No owner is left after the last round, and index 3 below would be one destroyed in the
        // first.
        if (round == 2) break;
        // The owners still standing go on stepping (a dead one stepped would be a use after free).
        const int before = owners[static_cast<size_t>(round + 1)]->steps;
        // Twenty frames are about 0.33 s, longer than the longest wait of 0.25 s. The owner
        // watched belongs to the next round, so it is still alive.
        Frames(20);
        EXPECT_GT(owners[static_cast<size_t>(round + 1)]->steps, before) << "round " << round;
    }
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}
