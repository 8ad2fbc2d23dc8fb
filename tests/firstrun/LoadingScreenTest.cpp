// The loading screen any scene can carry: it grows in, its bar follows the load step by step, and
// "Finished Loading" goes out once, when the load is done.

#include <vector>

#include <gtest/gtest.h>

#include "FirstRunFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/menus/LoadingScreenManager.h"

namespace game::test {
namespace {

TEST_F(FirstRunFixture, LoadingScreenGrowsInThenItsBarFollowsTheLoadAndItAnnouncesTheEnd) {
    GameRun& r = NewRun();
    int steps = 0;
    r.engine.Scenes().Register("Loading", [&steps](engine::Scene& scene) {
        engine::Scene::BuildScope build(scene);
        scene.CreateObject("EventManager")->AddComponent<EventManager>();
        engine::Canvas* canvas = engine::CreateCanvas(scene, "Canvas");
        engine::RectTransform* screen = engine::CreateUiObject(scene, "LoadingScreen", &canvas->GetTransform());
        // The screen starts at scale zero and inactive, so both its appearing and its growing have
        // to come from LoadResources.
        screen->GetTransform().SetLocalScale(glm::vec3(0.0f));
        screen->GetSceneObject().SetActive(false);
        engine::Image* fill =
            engine::CreateImage(scene, "LoadingBarFill", &screen->GetTransform(), {600.0f, 40.0f}, engine::Color(1.0f));
        fill->SetFillAmount(0.0f);
        LoadingScreenManager::Setup s;
        s.loadingScreen = &screen->GetSceneObject();
        s.loadingBarFill = fill;
        // The load has four equal steps, so each one is worth a quarter of the bar. Every step
        // only counts itself, which lets the test see in which frame it ran.
        s.makeResourceLoad = [&steps] {
            return std::make_shared<ResourceLoad>(std::vector<ResourceLoad::Step>(4, [&steps] { ++steps; }));
        };
        scene.CreateObject("LoadingScreenManager")->AddComponent<LoadingScreenManager>()->Configure(std::move(s));
    });
    r.engine.Scenes().LoadSceneNow("Loading");
    r.engine.StepFrames(1);
    int finished = 0;
    EventManager::StartListening(events::FinishedLoading,
                                 EventListener::Function([&finished](const EventArgs&) { ++finished; }, this));
    // The second argument makes the search include inactive objects; the screen is still switched
    // off at this point.
    engine::SceneObject* screen = r.engine.Scenes().Find("LoadingScreen", true);
    auto* fill = r.engine.Scenes().Find("LoadingBarFill", true)->GetComponent<engine::Image>();

    LoadingScreenManager::Instance->LoadResources();
    EXPECT_TRUE(screen->ActiveInHierarchy());
    // Frame by frame: the fill after each step, and the screen's size when the first step ran.
    std::vector<float> fills;
    float scaleAtFirstStep = 0.0f;
    // The loop ends with the first announcement. The limit of 60 frames keeps the test from
    // hanging if none ever comes.
    for (int frame = 0; frame < 60 && finished == 0; ++frame) {
        const int before = steps;
        r.engine.StepFrames(1);
        // This catches the one frame in which the first step ran. If two steps ran in that frame
        // the scale would stay 0 and the check below would fail.
        if (before == 0 && steps == 1) scaleAtFirstStep = screen->GetTransform().LocalScale().x;
        // The fill is noted only in frames where a step ran. Two steps in one frame would leave a
        // single entry, so the list also proves the pace. Quarters are exact in a float, so the
        // values can be compared with ==.
        if (steps > before) fills.push_back(fill->FillAmount());
    }
    EXPECT_FLOAT_EQ(scaleAtFirstStep, 1.0f) << "the load waits for the screen to grow in";
    EXPECT_EQ(fills, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f})) << "one step a frame";
    EXPECT_EQ(finished, 1);
    // Half a second more gives a second announcement the chance to show itself.
    r.Seconds(0.5f);
    EXPECT_EQ(finished, 1) << "announced once";
}

}  // namespace
}  // namespace game::test
