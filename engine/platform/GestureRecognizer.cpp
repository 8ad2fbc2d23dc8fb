/*
 * Keeps a list of swipe handlers and calls them for strokes that qualify. Process filters the
 * frame's touches, Classify turns a stroke's vector into a direction, and Notify passes the result
 * to the handlers in subscription order. The list may change while handlers run, so Unsubscribe
 * only empties an entry and Notify drops the empty ones afterwards.
 */
#include "engine/platform/GestureRecognizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

// The table is indexed by the enum value, so its order must match SwipeDirection.
std::string_view SwipeDirectionName(SwipeDirection direction) {
    static constexpr std::array<std::string_view, 8> names = {"left",    "right",    "up",        "down",
                                                              "up-left", "up-right", "down-left", "down-right"};
    return names[static_cast<size_t>(direction)];
}

bool IsDiagonal(SwipeDirection direction) {
    return direction == SwipeDirection::UpLeft || direction == SwipeDirection::UpRight || direction == SwipeDirection::DownLeft ||
           direction == SwipeDirection::DownRight;
}

int GestureRecognizer::Subscribe(SwipeHandler handler) {
    const int id = nextId_++;
    subscribers_.push_back({id, std::move(handler)});
    return id;
}

void GestureRecognizer::Unsubscribe(int id) {
    // Cleared rather than erased so a handler can unsubscribe while Notify iterates.
    for (Subscriber& s : subscribers_) {
        if (s.id == id) s.handler = nullptr;
    }
}

// Entries emptied by Unsubscribe stay in the list until the next Notify, so they are left out of
// the count.
size_t GestureRecognizer::SubscriberCount() const {
    return static_cast<size_t>(
        std::count_if(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return s.handler != nullptr; }));
}

SwipeDirection GestureRecognizer::Classify(const glm::vec2& vector) {
    // Sector 0 is centred on +x, counting counter-clockwise in 45-degree steps.
    const float angle = std::atan2(vector.y, vector.x);
    int sector = static_cast<int>(std::lround(angle / (3.14159265358979f / 4.0f)));
    // atan2 gives negative angles below the x axis. A stroke of (-1, -1) is -135 degrees, sector
    // -3, which wraps to 5, DownLeft.
    sector = ((sector % 8) + 8) % 8;
    static constexpr std::array<SwipeDirection, 8> bySector = {
        SwipeDirection::Right, SwipeDirection::UpRight,  SwipeDirection::Up,   SwipeDirection::UpLeft,
        SwipeDirection::Left,  SwipeDirection::DownLeft, SwipeDirection::Down, SwipeDirection::DownRight};
    return bySector[static_cast<size_t>(sector)];
}

void GestureRecognizer::Process(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Ended) continue;  // a cancelled stroke is no swipe
        const glm::vec2 vector = touch.position - touch.startPosition;
        if (glm::length(vector) < minimumDistance_) continue;
        Notify({Classify(vector), vector, touch.startPosition, touch.position, touch.fingerId});
    }
}

void GestureRecognizer::Notify(const SwipeGesture& gesture) {
    // Index loop: a handler may subscribe another while we notify.
    for (size_t i = 0; i < subscribers_.size(); ++i) {
        if (subscribers_[i].handler) {
            // The copy keeps the running handler alive if it unsubscribes itself, or if a
            // Subscribe reallocates the vector.
            const SwipeHandler handler = subscribers_[i].handler;
            handler(gesture);
        }
    }
    std::erase_if(subscribers_, [](const Subscriber& s) { return s.handler == nullptr; });
}

}  // namespace engine
