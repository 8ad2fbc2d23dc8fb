#pragma once
// The "AdCheck" scene: the ad test panel over the ad layer, for checking every network by hand.

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class AdCheckSceneBuilder {
public:
    static constexpr const char* SceneName = "AdCheck";

    static void Build(engine::Scene& scene);
    // Registers the builder under "AdCheck".
    static void Register(engine::SceneManager& scenes);
};

}  // namespace game
