/*
 * Finds the scene's bus on demand and keeps one listener chain per event name. Subscribing and
 * unsubscribing copy the chain, change the copy and store it, while a publication walks the chain
 * it took at its start. Listeners run synchronously in subscription order.
 */
#include "game/core/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace game {

EventListener EventListener::Function(std::function<void(const EventArgs&)> fn, const void* identity) {
    EventListener l;
    l.owner_ = identity;
    l.call_ = std::move(fn);
    return l;
}

EventManager* EventManager::instance() {
    if (EventManager* live = eventManager.Get()) return live;
    eventManager = engine::FindObjectOfType<EventManager>();
    EventManager* found = eventManager.Get();
    if (!found) {
        engine::Log::Error("There needs to be one active EventManager component in the scene.");
        return nullptr;
    }
    found->Init();
    return found;
}

void EventManager::Init() {
    // Runs once per bus, as a second clear would drop the listeners subscribed since.
    if (initialised_) return;
    initialised_ = true;
    eventDictionary.clear();
}

void EventManager::StartListening(std::string_view eventName, EventListener listener) {
    EventManager* bus = instance();
    if (!bus) return;
    // Works on a copy, since a dispatch may be walking the stored chain.
    auto next = std::make_shared<std::vector<EventListener>>();
    if (auto it = bus->eventDictionary.find(eventName); it != bus->eventDictionary.end() && it->second) {
        *next = *it->second;
    }
    next->push_back(std::move(listener));
    if (auto it = bus->eventDictionary.find(eventName); it != bus->eventDictionary.end()) {
        it->second = std::move(next);
    } else {
        bus->eventDictionary.emplace(std::string(eventName), std::move(next));
    }
}

void EventManager::StopListening(std::string_view eventName, const EventListener& listener) {
    // Never locates a bus: after the scene's bus is gone there is nothing to unsubscribe from.
    EventManager* bus = eventManager.Get();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    auto next = std::make_shared<std::vector<EventListener>>(it->second ? *it->second : std::vector<EventListener>{});
    // Searches from the newest end, so a listener subscribed twice loses the later entry and keeps
    // the earlier.
    for (auto l = next->rbegin(); l != next->rend(); ++l) {
        if (*l == listener) {
            // The base of a reverse iterator lies one past its element, hence the extra step to
            // erase the match itself.
            next->erase(std::next(l).base());
            break;
        }
    }
    it->second = std::move(next);
}

void EventManager::TriggerEvent(std::string_view eventName, const EventArgs& eventParam) {
    EventManager* bus = instance();
    if (!bus) return;
    const auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end() || !it->second || it->second->empty()) return;
    // Holding the chain keeps it alive and unchanged whatever the listeners subscribe meanwhile.
    const Chain chain = it->second;
    for (const EventListener& listener : *chain) {
        // Tested right before the call, because an earlier listener may have destroyed this one's
        // owner.
        if (listener.Alive()) listener(eventParam);
    }
}

}  // namespace game
