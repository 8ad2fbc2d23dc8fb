/*
 * Describes a question card with two answer buttons as one widget tree, then has ui::Build make it
 * under the menu's canvas. Creation is what fills the reference to the PersonalizedAdsManager that
 * is added to the window, and that pointer is returned. A button press travels through
 * engine::Relay to the manager as a yes or no, so the buttons hold no pointer to it.
 */
#include "game/scenes/PersonalizedAdsBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/PavrelAdManager.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/progression/SaveManager.h"
#include "game/ui/HouseKit.h"
#include "game/ui/Widget.h"

namespace game {

PersonalizedAdsManager* PersonalizedAdsBuilder::Build(engine::Scene& scene, engine::Transform* menuCanvas, SaveManager* save,
                                                      PavrelAdManager* ads) {
    // The layout below is sized to the card, 900 by 860: two buttons 390 wide centred at -205 and
    // 205 leave a gap of 20 between them and 50 at either side.
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Set through Into while the window is being made, so it must not be read before ui::Build.
    engine::Ref<PersonalizedAdsManager> manager;
    // The answers reach the prompt through its instance: it joins the window once the buttons exist.
    const auto answer = [](bool yes) { return [yes] { engine::Relay(&PersonalizedAdsManager::OnPersonalizedAdsClicked, yes); }; };
    // clang-format off
    ui::Widget prompt = ui::Dialog(WindowName, "Your ads", {.cardName = "PersonalizedAdsCard", .cardSize = {900.0f, 860.0f},
                                                             .ribbonWidth = 520.0f, .popsOpen = true, .emblem = engine::Icon::Settings}, {
        ui::Text("PersonalizedAdsQuestion",
                 "Ads keep the game free to play.<br><br>"
                 "<b>May our ad partners pick ads for you</b> from what they know of your device and interests?<br><br>"
                 "<color=#8A7563>You see the same number of ads either way. Change your mind any time in Settings.</color>",
                 style.bodySize, style.textDark)
            .Wrap().NoRaycast().At(ui::Top, {0.0f, -130.0f}, {780.0f, 440.0f}).Pivot(ui::Top),
        ui::Button(NoButtonName, "No, thanks", {390.0f, 140.0f}, style.secondary).FontSize(42.0f).At(ui::Bottom, {-205.0f, 60.0f})
            .Pivot(ui::Bottom).OnClick(answer(false)),
        ui::Button(YesButtonName, "Yes, please", {390.0f, 140.0f}, style.primary).FontSize(42.0f).At(ui::Bottom, {205.0f, 60.0f})
            .Pivot(ui::Bottom).OnClick(answer(true)),
    });
    // clang-format on
    // Shown from the start: only a player who has answered skips it (the manager hides it at once).
    prompt.Then([](engine::SceneObject& made) { made.SetActive(true); }).Then(ui::Add<PersonalizedAdsManager>(engine::Optional<SaveManager>(save), engine::Optional<PavrelAdManager>(ads))).Into(manager);
    // Until this call the prompt is only a description; its Then steps run here, on the finished
    // window object.
    ui::Build(scene, menuCanvas, prompt);
    return manager.Get();
}

}  // namespace game
