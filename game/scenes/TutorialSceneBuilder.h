#pragma once
// "TutorialScene": the level-play part of the game scene (grid rules, presentation, camera, enemies,
// sound), the level HUD without what the tutorial has no use for (timer, shop buttons, the way back to
// a menu that is not there), the message window, swipe input and TutorialManager as the controller.

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameSceneBuilder.h"

namespace game {

class TutorialSceneBuilder {
public:
    static constexpr const char* SceneName = "TutorialScene";
    static constexpr int MessageCanvasSortOrder = 5;  // under the HUD's windows

    static void Build(engine::Scene& scene, const GameSceneConfig& config);
    static void Register(engine::SceneManager& scenes, GameSceneConfig config);
};

}  // namespace game
