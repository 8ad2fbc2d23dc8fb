// The small interface animations the menu and the HUD share.

#include <string>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/ToggleableButton.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/menus/WindowUIAnimation.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class MenuAnimations : public testsupport::EngineFixture {
protected:
    // Built on the base fixture's engine, which exists before this member and outlives it.
    engine::TweenManager tweens{engine};
};

TEST_F(MenuAnimations, TheBarSlidesInAfterItsDelayAndAHideDuringTheWaitDoesNotCancelIt) {
    engine::RectTransform* bar = engine::CreateUiObject(scene(), "Bar", nullptr);
    // Inactive while the animation is added and configured, so that the activation further down is
    // what starts it.
    bar->GetSceneObject().SetActive(false);
    engine::SceneObject* extra = scene().CreateObject("Extra");
    TopMenuAnimation* slide = nullptr;
    {
        engine::Scene::BuildScope build(scene());
        slide = bar->GetSceneObject().AddComponent<TopMenuAnimation>();
        TopMenuAnimation::Setup setup;
        setup.hidePosition = {0.0f, -300.0f};
        setup.showPosition = {0.0f, 0.0f};
        setup.enableOnAnimationComplete = extra;
        slide->Configure(std::move(setup));
    }
    // Neither the hidden nor the shown position, so the next check proves that activation itself
    // moved the bar.
    bar->SetAnchoredPosition({0.0f, 50.0f});

    bar->GetSceneObject().SetActive(true);
    EXPECT_EQ(bar->AnchoredPosition(), glm::vec2(0.0f, -300.0f)) << "hidden at once";
    Seconds(1.0f);
    // Called 1.0 s into the 1.5 s wait. At 1.3 s the bar is still hidden, as it would be without
    // the call; at 1.8 s, past 1.5 + 0.2, it must have arrived all the same.
    slide->HideNavBar();
    Seconds(0.3f);
    EXPECT_EQ(bar->AnchoredPosition(), glm::vec2(0.0f, -300.0f));
    EXPECT_TRUE(extra->ActiveSelf()) << "untouched until a slide-in completes";
    // Switched off by hand so that finding it active later can only be the work of the completed
    // slide.
    extra->SetActive(false);
    Seconds(0.5f);  // the wait of 1.5 s is over and the slide of 0.2 s has run
    EXPECT_EQ(bar->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(extra->ActiveSelf());
    bar->GetSceneObject().SetActive(false);
    EXPECT_FALSE(extra->ActiveSelf()) << "hidden with the bar";
}

TEST_F(MenuAnimations, AWindowAtScaleZeroGrowsEveryTimeItOpens) {
    engine::RectTransform* window = engine::CreateUiObject(scene(), "Window", nullptr);
    engine::RectTransform* group = engine::CreateUiObject(scene(), "Card", &window->GetTransform());
    // Zero is the scale the card has in its scene, so the animation cannot take that scale as its
    // target; it has to grow to 1.
    group->GetTransform().SetLocalScale(glm::vec3(0.0f));
    window->GetSceneObject().SetActive(false);
    {
        engine::Scene::BuildScope build(scene());
        window->GetSceneObject().AddComponent<WindowUIAnimation>()->Configure({.group = group});
    }
    // The second round shows that closing resets the card and that opening again replays the
    // growth.
    for (int opening = 0; opening < 2; ++opening) {
        window->GetSceneObject().SetActive(true);
        // Catches the growth part-way at 0.25 s; by 0.55 s it must have finished.
        Seconds(0.25f);
        const float half = group->GetTransform().LocalScale().x;
        EXPECT_GT(half, 0.2f) << opening;
        EXPECT_LT(half, 1.0f) << opening;
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(group->GetTransform().LocalScale().x, 1.0f) << opening;
        window->GetSceneObject().SetActive(false);
        EXPECT_FLOAT_EQ(group->GetTransform().LocalScale().x, 0.0f) << "back to its scene scale";
    }
}

TEST_F(MenuAnimations, TheFirstSwapShowsTheInactiveSpriteWhateverTheImageShowed) {
    // Starting from SoundOff is the telling case: a swap based on the sprite in view would give
    // Sound, yet the first swap must give SoundOff.
    for (const engine::Icon before : {engine::Icon::Sound, engine::Icon::SoundOff}) {
        engine::Image* image = engine::CreateImage(scene(), "Icon", nullptr, glm::vec2(50.0f), engine::Color(1.0f));
        image->SetSprite(before);
        auto* toggle = image->GetSceneObject().AddComponent<ToggleableButton>(engine::Icon::Sound, engine::Icon::SoundOff, image);
        toggle->SwapSprite();
        EXPECT_EQ(image->Sprite(), engine::Icon::SoundOff);
        toggle->SwapSprite();
        EXPECT_EQ(image->Sprite(), engine::Icon::Sound);
    }
}

}  // namespace
}  // namespace game
