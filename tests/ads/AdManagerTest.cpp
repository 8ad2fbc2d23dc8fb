/*
 * Checks that one AdManager survives repeated scene loads and that an answer to the consent prompt
 * takes effect everywhere at once. Both tests first load the "WithBus" scene that the AdScenes
 * fixture registers, since its objects supply the event bus, the SaveManager and the AdManager.
 * The consent test then follows one click through three places: the prompt's visibility, the
 * shared store and the ad package.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "engine/core/Objects.h"
#include "game/ads/AdManager.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/core/EventManager.h"

using namespace adtest;
using game::AdManager;
using game::PersonalizedAdsManager;

namespace {

class AdScenes : public AdFixture {
protected:
    AdScenes() {
        engine.Scenes().Register("WithBus", [](engine::Scene& s) {
            s.CreateObject("EventManager")->AddComponent<game::EventManager>();
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            s.CreateObject("AdManager")->AddComponent<AdManager>();
        });
    }
};

TEST_F(AdScenes, AdManagerKeepsOneCopyAcrossSceneLoads) {
    engine.Scenes().LoadSceneNow("WithBus");
    AdManager* first = AdManager::Instance;
    ASSERT_NE(first, nullptr);
    // The second load runs the registered recipe again, so a second AdManager is added; the first
    // must still be the Instance, and the only one found, after the next frame.
    engine.Scenes().LoadSceneNow("WithBus");
    Frames(1);
    EXPECT_EQ(AdManager::Instance, first);
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);

    int viewed = 0;
    int identity = 0;
    game::EventManager::StartListening("LevelEndAdViewed",
                                       game::EventListener::Function([&](const game::EventArgs&) { ++viewed; }, &identity));
    // No frame runs between this call and the count, so the event has to be raised within
    // ShowVideo itself.
    first->ShowVideo(2.0f);
    EXPECT_EQ(viewed, 1);
}

TEST_F(AdScenes, TheConsentAnswerIsSavedAppliedAndHidesThePrompt) {
    engine.Scenes().LoadSceneNow("WithBus");
    auto* manager = scene().CreateObject("PavrelAdManager")
                        ->AddComponent<game::PavrelAdManager>(engine::AdMediation::Instance,
                                                              scene().FindObjectOfType<game::SaveManager>());
    engine::SceneObject* prompt = scene().CreateObject("PersonalizedAdsPrompt");
    auto* consent = prompt->AddComponent<PersonalizedAdsManager>(scene().FindObjectOfType<game::SaveManager>(), manager);
    Frames(1);
    ASSERT_TRUE(prompt->ActiveSelf()) << "nobody has answered yet";
    // Goes from refusal to consent and back, so an answer that could be given only once would
    // fail. From the second round on, Show is needed because the previous answer hid the prompt.
    for (const bool answer : {false, true, false}) {
        consent->Show();
        consent->OnPersonalizedAdsClicked(answer);
        EXPECT_FALSE(prompt->ActiveSelf());
        // The fallback of -1 keeps a missing key apart from a saved refusal, which is 0.
        EXPECT_EQ(store.GetInt("HasPersonalizedAds", -1), answer ? 1 : 0);
        EXPECT_EQ(ads.Consent(), answer ? engine::AdConsent::Granted : engine::AdConsent::Revoked);
    }
    (void)manager;

    // The next run's prompt stays hidden.
    scene().DestroyImmediate(prompt);
    // The store still holds the 0 of the last round, so this also shows that a refusal counts as
    // an answer.
    engine::SceneObject* nextPrompt = scene().CreateObject("PersonalizedAdsPrompt");
    nextPrompt->AddComponent<PersonalizedAdsManager>(scene().FindObjectOfType<game::SaveManager>(), manager);
    Frames(1);
    EXPECT_FALSE(nextPrompt->ActiveSelf());
}

}  // namespace
