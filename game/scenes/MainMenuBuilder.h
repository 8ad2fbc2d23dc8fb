#pragma once
// The main menu of "GameScene": its canvas over the 3D level (bars, title, play button, floating
// buttons, navigation bar), the four screens with their rocks, settings, credits, the reward and reset
// windows, and the menu controller wired to all of it. Objects carry the names scripts press them by.

namespace engine {
class Scene;
}

namespace game {

class MainMenuHUDManager;
class Wallet;

class MainMenuBuilder {
public:
    static constexpr int CanvasSortOrder = 10;

    // Call inside the scene's build scope, after the managers the menu talks to.
    // The free-coins video pays into `wallet`.
    static MainMenuHUDManager* Build(engine::Scene& scene, int levelMaterialSets, Wallet& wallet);
};

}  // namespace game
