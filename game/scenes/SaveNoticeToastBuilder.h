#pragma once
// The save notice over the main menu: one card on the menu's canvas, over the menu's screen and under
// its windows, so an open window covers the notice rather than the notice the window's close button.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MainMenuHUDManager;
class SaveNoticeToast;

class SaveNoticeToastBuilder {
public:
    // Call from the menu's builder inside the scene's build scope, after the menu's screen and before
    // its windows.
    static SaveNoticeToast* Build(engine::Scene& scene, engine::Transform* menuCanvas, MainMenuHUDManager& menu);
};

}  // namespace game
