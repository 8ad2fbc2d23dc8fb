#include "game/scenes/SaveNoticeToastBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiTypes.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/SaveNoticeToast.h"
#include "game/ui/Widget.h"

namespace game {

SaveNoticeToast* SaveNoticeToastBuilder::Build(engine::Scene& scene, engine::Transform* menuCanvas, MainMenuHUDManager& menu) {
    auto* toast = scene.CreateObject("SaveNoticeToast")->AddComponent<SaveNoticeToast>();
    const engine::UiStyle& style = engine::DefaultUiStyle();
    SaveNoticeToast::Setup s;
    // Below the top bar, clear of the play button (in a wide window under the title, beside the
    // level); the whole card is the close button.
    const ui::Widget table[] = {
        ui::Button("SaveNotice", "", {980.0f, 300.0f}, engine::Rgb(0x2B2540))
            .At(ui::Top, {0.0f, -420.0f})
            .LeftColumn({0.0f, -430.0f}, {600.0f, 300.0f})
            .Corner(36.0f)
            .Edge(5.0f, style.accent)
            .OnClick(toast, &SaveNoticeToast::Dismiss)
            .Hidden()
            .Into(s.toast)
            .With({
                ui::Text("SaveNoticeText", "", 34.0f, engine::Color(1.0f))
                    .Stretch({50.0f, 24.0f}, {50.0f, 24.0f})
                    .Wrap()
                    .NoRaycast()
                    .Into(s.message),
            }),
    };
    ui::Build(scene, menuCanvas, table);
    s.menu = &menu;
    toast->Configure(std::move(s));
    return toast;
}

}  // namespace game
