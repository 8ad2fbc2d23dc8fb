#pragma once
// The save notice over the main menu: one card on the menu's canvas, above everything else on it.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class SaveNoticeToast;

class SaveNoticeToastBuilder {
public:
    // Call from the menu's builder, last, inside the scene's build scope.
    static SaveNoticeToast* Build(engine::Scene& scene, engine::Transform* menuCanvas);
};

}  // namespace game
