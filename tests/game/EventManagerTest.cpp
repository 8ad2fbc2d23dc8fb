/*
 * Checks a string-keyed event bus through its static calls: subscribing, publishing,
 * unsubscribing, and calling it when the scene has no bus. The fixture loads a scene that holds an
 * EventManager and then adds a Listener, whose handlers append to a list that the tests compare
 * with the expected calls. What the static calls reach depends on the scene loaded at that moment,
 * so a test that loads another scene starts with no subscriptions or with no bus.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    // The direction is read before anything is appended, so a payload of the wrong type throws and
    // leaves heard unchanged.
    void OnSwiped(const EventArgs& args) { heard.push_back("swiped " + std::string(ToString(args.GetDirection("swipeDir")))); }
    void OnOther(const EventArgs&) { heard.push_back("other"); }
};

class EventBus : public testsupport::EngineFixture {
protected:
    EventBus() {
        engine.Scenes().Register("WithBus",
                                 [](engine::Scene& s) { s.CreateObject("EventManager")->AddComponent<EventManager>(); });
        engine.Scenes().LoadSceneNow("WithBus");
        // Created after the load, because the listener has to live in the same scene as the bus.
        listener = scene().CreateObject("Listener")->AddComponent<Listener>();
    }
    static EventArgs Swipe(Direction d) { return EventArgs{}.Set("swipeDir", d); }
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(EventBus, ListenerSubscribedTwiceIsCalledTwice) {
    const auto l = EventListener::Bind(listener, &Listener::OnSwiped);
    EventManager::StartListening("Swiped", l);
    EventManager::StartListening("Swiped", l);
    EventManager::TriggerEvent("Swiped", Swipe(Direction::Left));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"swiped Left", "swiped Left"}));
    EventManager::StopListening("Swiped", l);
    EventManager::TriggerEvent("Swiped", Swipe(Direction::Up));
    // Two calls from the first publication and one from the second make 3; had both occurrences
    // been removed, the size would have stayed at 2.
    EXPECT_EQ(listener->heard.size(), 3u) << "StopListening removes one occurrence";
}

TEST_F(EventBus, NamesAreExactAndUnsubscribedNamesDoNothing) {
    EventManager::StartListening("Level Complete", EventListener::Bind(listener, &Listener::OnOther));
    // Differs from the subscribed name by a single space, which is enough not to match.
    EventManager::TriggerEvent("LevelComplete", {});
    EventManager::TriggerEvent("Finished Loading", {});
    EventManager::StopListening("Never Subscribed", EventListener::Bind(listener, &Listener::OnOther));
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(EventBus, ListenerAddedDuringDispatchWaitsForTheNextPublication) {
    int lateCalls = 0;
    const EventListener late = EventListener::Function([&](const EventArgs&) { ++lateCalls; }, &lateCalls);
    const EventListener adder =
        EventListener::Function([&](const EventArgs&) { EventManager::StartListening("Ping", late); }, this);
    EventManager::StartListening("Ping", adder);
    EventManager::TriggerEvent("Ping", {});
    EXPECT_EQ(lateCalls, 0);
    // This publication makes adder subscribe late a second time, yet late runs once: the new
    // occurrence again waits for the next Ping.
    EventManager::TriggerEvent("Ping", {});
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(EventBus, AWrongPayloadStopsTheRestOfThatDispatch) {
    EventManager::StartListening("Swiped", EventListener::Bind(listener, &Listener::OnSwiped));
    // Subscribed second, so an "other" in the list would mean that the dispatch went on after the
    // first handler threw.
    EventManager::StartListening("Swiped", EventListener::Bind(listener, &Listener::OnOther));
    EXPECT_THROW(EventManager::TriggerEvent("Swiped", EventArgs{}.Set("swipeDir", 3)), EventArgsError);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(EventBus, SubscriptionsEndWithTheirScene) {
    EventManager::StartListening("Swiped", EventListener::Bind(listener, &Listener::OnSwiped));
    engine.Scenes().LoadSceneNow("WithBus");
    // The fixture's listener belongs to the scene just left, so from here on the test uses only
    // this one.
    auto* fresh = scene().CreateObject("Listener")->AddComponent<Listener>();
    EventManager::StartListening("Swiped", EventListener::Bind(fresh, &Listener::OnOther));
    EventManager::TriggerEvent("Swiped", Swipe(Direction::Down));
    EXPECT_EQ(fresh->heard, std::vector<std::string>{"other"});
}

TEST_F(EventBus, WithoutABusPublishingLogsAnErrorAndDoesNothing) {
    engine.Scenes().LoadSceneNow("Test");
    engine::LogCapture log;
    EventManager::TriggerEvent("Swiped", Swipe(Direction::Down));
    EventManager::StopListening("Swiped", EventListener::Function([](const EventArgs&) {}, this));
    // The two calls together leave exactly one line, so unsubscribing without a bus must not add
    // an error of its own.
    EXPECT_EQ(log.Count("There needs to be one active EventManager component in the scene."), 1);
}
