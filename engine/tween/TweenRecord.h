#pragma once
// One pooled tween (or sequence, or timed callback inside a sequence). Records never move: the pool
// grows by whole chunks, so callbacks may start new tweens while the manager walks the pool.
// The hot part is what the frame update touches; the cold part holds callbacks, ids and nesting.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SmallFunction.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

enum class LoopType : uint8_t { Restart, Yoyo };

using TweenCallback = SmallFunction<void(), 48>;

inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

struct TweenRecord {
    enum class Kind : uint8_t { Tween, Sequence, Callback };

    // Hot.
    double position = 0.0;  // seconds since the run began, delay included
    float delay = 0.0f;
    float duration = 0.0f;         // of one loop; a sequence's grows as it is built
    float inverseDuration = 0.0f;  // set at the start, for the update's fast path
    int loops = 1;                 // -1 loops for ever
    int loopsDone = 0;
    uint32_t generation = 1;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    Kind kind = Kind::Tween;
    bool live = false;     // in use and not killed
    bool started = false;  // start values read and OnStart run
    bool paused = false;
    bool relative = false;
    bool unscaled = false;
    bool nested = false;  // driven by its sequence, not by the manager
    bool done = false;    // inside a sequence: reached its end this run
    bool hasCallbacks = false;
    bool inLane = false;  // its middle is stepped in a value lane (TweenLanes) at `laneIndex`
    uint16_t laneKind = 0;
    uint32_t laneIndex = 0;
    uint32_t leftLaneInFrame = 0;  // the manager's update that took it out of its lane
    std::shared_ptr<LifeToken> targetToken;
    DriverSlot driver;
};

struct TweenExtras {
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;
    const void* targetKey = nullptr;  // what kill-by-target looks for
    std::string stringId;
    int intId = 0;
    bool hasStringId = false;
    bool hasIntId = false;
    // Nesting: a sequence keeps its children as a list in the order they were added.
    uint32_t parent = kNoTween;
    uint32_t firstChild = kNoTween;
    uint32_t lastChild = kNoTween;
    uint32_t nextSibling = kNoTween;
    double startInParent = 0.0;    // where a child begins on its sequence's timeline
    double lastAppendStart = 0.0;  // a sequence's: where its last appended item began (for Join)

    void Clear() {
        onStart = nullptr;
        onUpdate = nullptr;
        onStepComplete = nullptr;
        onComplete = nullptr;
        onKill = nullptr;
        targetKey = nullptr;
        stringId.clear();
        intId = 0;
        hasStringId = hasIntId = false;
        parent = firstChild = lastChild = nextSibling = kNoTween;
        startInParent = lastAppendStart = 0.0;
    }
};

}  // namespace engine
