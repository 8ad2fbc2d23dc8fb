/*
 * Compares the element's fixed size with its parent's laid-out rect every frame and applies one
 * scale to both axes, so the proportions stay.
 */
#include "game/ui/ScreenFit.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

void ScreenFit::LateUpdate() {
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Transform* parent = GetTransform().Parent();
    const auto* room = parent ? parent->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !room || !room->HasLayout()) return;
    const glm::vec2 need = rect->SizeDelta();
    const glm::vec2 have{room->LocalRect().width, room->LocalRect().height};
    if (need.x <= 0.0f || need.y <= 0.0f) return;
    // The tighter side decides: 1080x1920 in a 1920x1080 parent gives min(1, 1.78, 0.5625) =
    // 0.5625, a column 607.5 wide.
    const float scale = std::min({1.0f, have.x / need.x, have.y / need.y});
    // An unchanged fit leaves the transform untouched.
    if (scale == _scale) return;
    _scale = scale;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

Widget PortraitScreen(std::string name) {
    return Group(std::move(name), {1080.0f, 1920.0f}).At(Centre, {0.0f, 0.0f}).Then([](engine::SceneObject& made) {
        made.AddComponent<ScreenFit>();
    });
}

}  // namespace game::ui
