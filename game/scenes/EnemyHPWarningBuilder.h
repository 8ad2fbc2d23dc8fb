#pragma once
// The enemy health warning window over the level: the tier's enemy in a framed picture, the goblin
// and the golem who speak in turn with their speech bubbles and picture rows, and the tap area that
// covers it all, given to the scene's EnemyHPWarning.

namespace engine {
class Scene;
}

namespace game {

class EnemyHPWarning;

class EnemyHPWarningBuilder {
public:
    static constexpr int CanvasSortOrder = 15;  // over the level's interface, under the ad layer

    // Call inside the scene's build scope.
    static void Build(engine::Scene& scene, EnemyHPWarning& warning);
};

}  // namespace game
