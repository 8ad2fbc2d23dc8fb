#pragma once
// "SplashScene", the scene every run starts with: the studio logo, the loading screen with its bar,
// tap feedback, and the saved data that decides the next scene.

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

class SplashScreenManager;

class SplashSceneBuilder {
public:
    static constexpr const char* SceneName = "SplashScene";

    static SplashScreenManager* Build(engine::Scene& scene);
    static void Register(engine::SceneManager& scenes);
};

}  // namespace game
