#pragma once
// Turns finished touches into swipe notifications. A swipe is reported when a finger lifts at least
// MinimumDistance pixels from where it went down; its direction is the nearest of eight 45-degree
// sectors, so a stroke within 22.5 degrees of an axis is left/right/up/down and anything between is
// a diagonal. Callers apply their own length thresholds to the vector.

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Touch.h"

namespace engine {

enum class SwipeDirection { Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

std::string_view SwipeDirectionName(SwipeDirection direction);
bool IsDiagonal(SwipeDirection direction);

struct SwipeGesture {
    SwipeDirection direction = SwipeDirection::Right;
    glm::vec2 vector{0.0f};  // end minus start, pixels, x right, y up
    glm::vec2 startPosition{0.0f};
    glm::vec2 endPosition{0.0f};
    int fingerId = 0;
};

class GestureRecognizer {
public:
    using SwipeHandler = std::function<void(const SwipeGesture&)>;

    // Strokes shorter than this (pixels) are taps, not swipes.
    float MinimumDistance() const { return minimumDistance_; }
    void SetMinimumDistance(float pixels) { minimumDistance_ = pixels; }

    // Returns an id for Unsubscribe. Handlers may unsubscribe (themselves too) while being notified.
    int Subscribe(SwipeHandler handler);
    void Unsubscribe(int id);
    size_t SubscriberCount() const;

    // Classifies a stroke vector; exposed for callers that synthesise swipes.
    static SwipeDirection Classify(const glm::vec2& vector);

    // Called by Input after it has updated this frame's touches.
    void Process(const std::vector<Touch>& touches);
    // Reports a swipe to every handler (Process uses it; scripts may too).
    void Notify(const SwipeGesture& gesture);

private:
    struct Subscriber {
        int id;
        SwipeHandler handler;
    };
    std::vector<Subscriber> subscribers_;
    int nextId_ = 1;
    float minimumDistance_ = 10.0f;
};

}  // namespace engine
