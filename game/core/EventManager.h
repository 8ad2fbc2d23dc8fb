#pragma once
// The scene's string-keyed event bus. Listener chains are immutable: subscribing or unsubscribing makes
// a new chain, and a publication walks the chain stored when it began, so listeners added during a
// dispatch are first called by the next publication. Dispatch is synchronous and may nest.

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/core/Events.h"

namespace game {

// A callable with an identity, so the same method of the same object can be found again to unsubscribe.
// A listener whose owner has been destroyed is skipped.
class EventListener {
public:
    template <class T>
    static EventListener Bind(T* owner, void (T::*method)(const EventArgs&)) {
        EventListener l;
        l.owner_ = owner;
        l.ownerToken_ = owner->Token();
        static_assert(sizeof(method) <= sizeof(l.method_));
        std::memcpy(l.method_.data(), &method, sizeof(method));
        l.call_ = [owner, method](const EventArgs& args) { (owner->*method)(args); };
        return l;
    }
    // A free-standing listener; `identity` tells two of them apart.
    static EventListener Function(std::function<void(const EventArgs&)> fn, const void* identity);

    bool Alive() const { return !ownerToken_ || ownerToken_->alive; }
    void operator()(const EventArgs& args) const { call_(args); }
    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.owner_ == b.owner_ && a.method_ == b.method_;
    }

private:
    const void* owner_ = nullptr;
    std::shared_ptr<engine::LifeToken> ownerToken_;
    std::array<unsigned char, 16> method_{};
    std::function<void(const EventArgs&)> call_;
};

class EventManager : public engine::Component {
public:
    using Chain = std::shared_ptr<const std::vector<EventListener>>;

    // The bus of the running scene, located on first use; nullptr (with an error logged) if none.
    static EventManager* instance();

    void Init();
    static void StartListening(std::string_view eventName, EventListener listener);
    static void StopListening(std::string_view eventName, const EventListener& listener);
    static void TriggerEvent(std::string_view eventName, const EventArgs& eventParam);

    std::map<std::string, Chain, std::less<>> eventDictionary;  // empty until Init

private:
    static inline engine::Ref<EventManager> eventManager;
    bool initialised_ = false;
};

}  // namespace game
