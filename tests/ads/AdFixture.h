#pragma once
// A headless engine driving an ad package, with a shared in-memory store and a SaveManager, so the ad
// layer sees the saved consent the way the game does.

#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/PavrelAdManager.h"
#include "game/progression/SaveManager.h"
#include "support/EngineFixture.h"

namespace adtest {

using engine::AdEvent;
using engine::AdEventType;
using engine::AdKind;
using engine::AdNetwork;
using engine::AdReadiness;

class AdFixture : public testsupport::EngineFixture {
protected:
    AdFixture() {
        engine::KeyValueStore::SetShared(&store);
        engine.AddSystem(ads);
        scene().CreateObject("SaveManager")->AddComponent<game::SaveManager>();
    }
    ~AdFixture() override {
        engine.RemoveSystem(ads);
        engine::KeyValueStore::SetShared(nullptr);
    }

    // Every network at `readiness`, then the listed ones at their own.
    void Networks(const AdReadiness& readiness, const std::vector<std::pair<AdNetwork, AdReadiness>>& own = {}) {
        for (const AdNetwork n : engine::AllAdNetworks) ads.SetReadiness(n, readiness);
        for (const auto& [n, r] : own) ads.SetReadiness(n, r);
    }
    // A PavrelAdManager that has started (one frame run).
    game::PavrelAdManager& StartManager(const std::vector<AdNetwork>& rewardedPriority = {}) {
        auto* manager = scene().CreateObject("PavrelAdManager")
                            ->AddComponent<game::PavrelAdManager>(engine::AdMediation::Instance,
                                                                  scene().FindObjectOfType<game::SaveManager>());
        manager->RewardedPriority = rewardedPriority;
        Frames(1);
        return *manager;
    }
    // Records every full-screen event of both kinds, in order.
    void Record() {
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            for (const AdEventType type :
                 {AdEventType::Completed, AdEventType::Skipped, AdEventType::Closed, AdEventType::Failed}) {
                ads.Subscribe(kind, type, [this](const AdEvent& e) { events.push_back(e); });
            }
        }
    }
    std::vector<AdEventType> EventTypes() const {
        std::vector<AdEventType> types;
        for (const AdEvent& e : events) types.push_back(e.type);
        return types;
    }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::AdMediation ads;
    std::vector<AdEvent> events;
};

}  // namespace adtest
