/*
 * Turns a queue of raw events into the touch, key and text state of one frame. Push and the Inject
 * calls only append to the queue; BeginFrame polls the backend, ages the old touches, applies the
 * batch through Apply and then runs the gesture recogniser. An event that would hide a touch phase
 * from the game is deferred to the head of the next frame's queue. touches_ and pointers_ are
 * parallel arrays and must be changed together. The static queries read whichever instance is
 * current_.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

Input::Input() {
    if (current_) Log::Warning("A second Input was created; the newest one answers the input queries");
    current_ = this;
    queue_.reserve(64);
    applying_.reserve(64);
    touches_.reserve(10);
    pointers_.reserve(10);
}

// An older Input going away must not unset a newer one that has taken over.
Input::~Input() {
    if (current_ == this) current_ = nullptr;
}

void Input::BeginFrame(float) {
    // Polling comes first so that the backend's events join the batch applied in this same frame.
    if (source_) source_->PollEvents(*this);

    // Last frame's finished touches go; the rest stand still until an event moves them.
    for (size_t i = touches_.size(); i-- > 0;) {
        const TouchPhase phase = touches_[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touches_[i].deltaPosition = glm::vec2(0.0f);
        }
    }
    down_.fill(false);
    up_.fill(false);
    text_.clear();

    // Events pushed from here on, for example by the observer, land in queue_ and wait for the
    // next frame.
    applying_.swap(queue_);
    queue_.clear();
    eventsThisFrame_ = !applying_.empty();
    if (observer_) {
        // The first carried_ events were deferred last frame and the observer has already seen
        // them, so reporting starts after them.
        for (size_t i = std::min(carried_, applying_.size()); i < applying_.size(); ++i) observer_(applying_[i]);
    }
    std::vector<InputEvent> deferred;
    // A down and an up in one batch: the down gives Began and the up is deferred, so carried_
    // becomes 1. Next frame the touch is aged to Stationary, the up makes it Ended, and the frame
    // after that removes it.
    for (const InputEvent& event : applying_) Apply(event, deferred);
    applying_.clear();
    // Deferred events run first next frame, ahead of anything newer.
    if (!deferred.empty()) queue_.insert(queue_.begin(), deferred.begin(), deferred.end());
    carried_ = deferred.size();

    // Must follow the event loop, so that a finger lifted in this batch is reported now. The touch
    // is erased at the next BeginFrame, so Process sees it as Ended in one frame only.
    gestures_.Process(touches_);
    heldKeys_ = std::find(held_.begin(), held_.end(), true) != held_.end();
}

// Key and text events take effect at once, while touch events may be put into deferred. Each touch
// event either changes the entry of its pointer, is deferred, or is dropped when the pointer is
// unknown.
void Input::Apply(const InputEvent& event, std::vector<InputEvent>& deferred) {
    using Type = InputEvent::Type;
    const auto keyIndex = static_cast<size_t>(event.key);
    const bool pointerDeferred = std::any_of(deferred.begin(), deferred.end(), [&](const InputEvent& d) {
        return d.type != Type::KeyDown && d.type != Type::KeyUp && d.type != Type::Text && d.pointer == event.pointer;
    });
    switch (event.type) {
        case Type::KeyDown:
            if (keyIndex >= kKeyCount) return;
            // Only the change from released to held counts as a press, so repeated KeyDown events
            // for a held key do not set down_ again.
            if (!held_[keyIndex]) down_[keyIndex] = true;
            held_[keyIndex] = true;
            return;
        case Type::KeyUp:
            if (keyIndex >= kKeyCount) return;
            if (held_[keyIndex]) up_[keyIndex] = true;
            held_[keyIndex] = false;
            return;
        case Type::Text: text_ += event.text; return;
        default: break;
    }

    // Keep a finger's events in order once one of them waits for the next frame.
    if (pointerDeferred) {
        // With down, up, down, up in one batch, the first up is deferred and the rest must queue
        // behind it. Otherwise the second down would restart the stroke whose up is still waiting.
        deferred.push_back(event);
        return;
    }
    Touch* touch = FindByPointer(event.pointer);
    switch (event.type) {
        case Type::TouchDown: {
            if (touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)) {
                deferred.push_back(event);  // the lifted stroke is reported first
                return;
            }
            if (touch) {
                // A second down for a live pointer (a lost up): restart the stroke.
                touch->phase = TouchPhase::Began;
                touch->position = touch->startPosition = event.position;
                touch->deltaPosition = glm::vec2(0.0f);
                return;
            }
            Touch fresh;
            // Chosen before the push, while touches_ lists only the other fingers.
            fresh.fingerId = FreeFingerId();
            fresh.position = fresh.startPosition = event.position;
            fresh.phase = TouchPhase::Began;
            touches_.push_back(fresh);
            pointers_.push_back(event.pointer);
            return;
        }
        case Type::TouchMove:
            if (!touch) return;
            // The finished touch is gone by the next frame, so the deferred move is then ignored
            // unless a new stroke has begun.
            if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
                deferred.push_back(event);
                return;
            }
            // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 4 + 6 =
            // 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // Began outranks Moved, so the game still sees the stroke start when the finger moves
            // in the same frame.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return;
        case Type::TouchUp:
        case Type::TouchCancel:
            if (!touch) return;
            // The next BeginFrame turns Began into Stationary, which lets the deferred event
            // through.
            if (touch->phase == TouchPhase::Began) {
                deferred.push_back(event);
                return;
            }
            if (event.type == Type::TouchUp) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                // A cancel keeps the last known position, since InjectTouchCancel supplies none.
                touch->phase = TouchPhase::Canceled;
            }
            return;
        default: return;
    }
}

// The returned pointer is valid only until touches_ gains or loses an entry.
Touch* Input::FindByPointer(int64_t pointer, size_t* index) {
    for (size_t i = 0; i < pointers_.size(); ++i) {
        // An ended touch still listed this frame belongs to a finger that has lifted.
        if (pointers_[i] == pointer) {
            if (index) *index = i;
            return &touches_[i];
        }
    }
    return nullptr;
}

// Returns the lowest id not in the list: with 0 and 2 in use the result is 1. An ended touch keeps
// its id until it is removed.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::InjectTouchDown(int64_t pointer, glm::vec2 position) {
    // Key::Left only fills the field; Apply uses the key for key events alone.
    Push({InputEvent::Type::TouchDown, pointer, position, Key::Left, {}});
}
void Input::InjectTouchMove(int64_t pointer, glm::vec2 position) {
    Push({InputEvent::Type::TouchMove, pointer, position, Key::Left, {}});
}
void Input::InjectTouchUp(int64_t pointer, glm::vec2 position) {
    Push({InputEvent::Type::TouchUp, pointer, position, Key::Left, {}});
}
void Input::InjectTouchCancel(int64_t pointer) { Push({InputEvent::Type::TouchCancel, pointer, {}, Key::Left, {}}); }
void Input::InjectKeyDown(Key key) { Push({InputEvent::Type::KeyDown, 0, {}, key, {}}); }
void Input::InjectKeyUp(Key key) { Push({InputEvent::Type::KeyUp, 0, {}, key, {}}); }
// Both events apply in one batch, so GetKeyDown and GetKeyUp are true for that frame while GetKey
// is already false, if the key was not held before.
void Input::InjectKeyPress(Key key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
void Input::InjectText(std::string utf8) { Push({InputEvent::Type::Text, 0, {}, Key::Left, std::move(utf8)}); }

bool Input::GetKeyDown(Key key) {
    const auto i = static_cast<size_t>(key);
    return current_ && i < kKeyCount && current_->down_[i];
}
bool Input::GetKey(Key key) {
    const auto i = static_cast<size_t>(key);
    return current_ && i < kKeyCount && current_->held_[i];
}
bool Input::GetKeyUp(Key key) {
    const auto i = static_cast<size_t>(key);
    return current_ && i < kKeyCount && current_->up_[i];
}
int Input::TouchCount() { return current_ ? static_cast<int>(current_->touches_.size()) : 0; }
Touch Input::GetTouch(int index) {
    if (!current_ || index < 0 || index >= TouchCount()) return {};
    return current_->touches_[static_cast<size_t>(index)];
}
const std::string& Input::TextThisFrame() {
    // Static so that the returned reference stays valid when there is no Input.
    static const std::string empty;
    return current_ ? current_->text_ : empty;
}

}  // namespace engine
