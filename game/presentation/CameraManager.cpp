/*
 * Frames the level by trial, one step per frame, and plays the camera's impact effects.
 * ResetCamera places the camera, collects the frame blocks and clears _cameraIsSet; Update then
 * calls SetCamera until a block fails the visibility test. The flag starts true, so no framing
 * happens before the first reset. Framing and effects all move the same camera transform, which is
 * why a reset first kills the running tweens.
 */
#include "game/presentation/CameraManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"

namespace game {

engine::Camera* CameraManager::MainCamera() const {
    if (engine::Camera* camera = _setup->camera.Get()) return camera;
    return engine::Camera::Main();
}

void CameraManager::Update() {
    if (!_cameraIsSet) SetCamera();
}

void CameraManager::ResetCamera() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    camera->fieldOfView = FieldOfView;
    // Must come before the move, or a running shake or settle would pull the camera off its new
    // start.
    StopCameraRumble();
    const LevelGraphicsManager& level = *_setup->level;
    MoveCamera(level.LevelCenterPos() + level.LevelCameraOffset());
    LoadBlockRenderers();
    _cameraIsSet = false;
}

void CameraManager::LoadBlockRenderers() {
    _frameBlockRenderers.clear();
    engine::SceneObject* holder = _setup->frameHolder.Get();
    if (!holder) return;
    for (engine::Transform* child : holder->GetTransform().Children()) {
        engine::SceneObject& block = child->GetSceneObject();
        // A dead block must not be measured, as it could stop the framing too early.
        if (!block.IsAlive()) continue;
        if (auto* renderer = block.GetComponent<engine::MeshRenderer>()) _frameBlockRenderers.emplace_back(renderer);
    }
}

void CameraManager::SetCamera() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    if (LevelIsVisible()) {
        // Moves closer along +z and waits for the next frame to test again.
        t.SetPosition(t.Position() + glm::vec3(0.0f, 0.0f, StepLength));
        return;
    }
    // The camera now stands one step too close, so it eases back by StepLength. If the test fails
    // at z = -10, it settles at -12, while _centerCameraPos keeps the -10.
    const glm::vec3 reached = t.Position();
    engine::Tweens::Move(t, reached - glm::vec3(0.0f, 0.0f, StepLength), 0.1f).SetEase(engine::Ease::OutElastic);
    _centerCameraPos = reached;
    _cameraIsSet = true;
}

bool CameraManager::LevelIsVisible() const {
    const engine::Camera* camera = MainCamera();
    if (!camera) return true;
    for (const engine::Ref<engine::MeshRenderer>& renderer : _frameBlockRenderers) {
        // Blocks can disappear after they were collected, so empty references are skipped. With no
        // blocks left the level counts as visible, so the framing needs at least one live block to
        // come to an end.
        if (renderer && !ObjIsFullyVisible(*renderer, *camera, _setup->tall, _setup->wide)) return false;
    }
    return true;
}

bool CameraManager::ObjIsFullyVisible(const engine::MeshRenderer& renderer, const engine::Camera& camera, const Margins& tall,
                                      const Margins& wide) {
    const engine::Bounds box = renderer.WorldBounds();
    if (!camera.IsBoxFullyVisible(box)) return false;
    // Inside the view volume is not enough: the box must also clear the HUD, the banner and, in a
    // wide screen, the side columns.
    const glm::vec2 size = camera.PixelSize();
    const Margins& margins = size.x > size.y ? wide : tall;
    // Every margin is a share of the height, the side ones included. With the default shares, a
    // screen 1000 pixels high leaves y from 85 to 860 for the level.
    const float bottom = size.y * margins.bottom;
    const float top = size.y * (1.0f - margins.top);
    float left = size.y * margins.side;
    // Moves the edge inwards when the columns are gathered about the middle. With a group of 1.6
    // and a side of 0.2, a 3440 by 1440 screen gives max(288, 1720 - 1440 * 0.6) = 856. At 1920 by
    // 1440 the second term is only 96, so the plain side margin of 288 holds.
    if (margins.group > 0.0f) left = std::max(left, size.x * 0.5f - size.y * (margins.group * 0.5f - margins.side));
    const float right = size.x - left;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index pick the maximum or minimum on x, y and z, so 0 to 7 covers
        // each corner once. Corner 5, binary 101, is max x, min y, max z.
        const glm::vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
        const glm::vec3 onScreen = camera.WorldToScreenPoint(p);
        if (onScreen.y < bottom || onScreen.y > top || onScreen.x < left || onScreen.x > right) return false;
    }
    return true;
}

void CameraManager::MoveCamera(const glm::vec3& position) {
    if (engine::Camera* camera = MainCamera()) camera->GetTransform().SetPosition(position);
}

void CameraManager::DirectedShakeCamera(Direction direction) {
    // The three impact effects are skipped under reduced motion; the framing and its settle are
    // not.
    if (SaveManager::ReducedMotionOn()) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    glm::vec3 v{0.0f};
    switch (direction) {
        case Direction::Up: v = {0.0f, 1.0f, 0.0f}; break;
        case Direction::Right: v = {1.0f, 0.0f, 0.0f}; break;
        case Direction::Down: v = {0.0f, -1.0f, 0.0f}; break;
        case Direction::Left: v = {-1.0f, 0.0f, 0.0f}; break;
        case Direction::NULL_: break;
    }
    // The factor is negated to punch against the direction; NULL_ leaves the vector, and so the
    // punch, at zero.
    engine::Tweens::PunchPosition(camera->GetTransform(), v * -Constants::CameraShakeFactor, Constants::CameraShakeTime, 5, 0.3f);
}

void CameraManager::ZPunchCamera(float length, float duration) {
    if (SaveManager::ReducedMotionOn()) return;
    if (engine::Camera* camera = MainCamera()) {
        engine::Tweens::PunchPosition(camera->GetTransform(), {0.0f, 0.0f, length}, duration, 1, 0.5f);
    }
}

void CameraManager::RumbleCamera() {
    if (SaveManager::ReducedMotionOn()) return;
    if (engine::Camera* camera = MainCamera()) {
        engine::Tweens::ShakePosition(camera->GetTransform(), 300.0f, 0.1f, 9, 60.0f, false);
    }
}

void CameraManager::StopCameraRumble() {
    // Works on the transform, so it also ends an unfinished settle from SetCamera.
    if (engine::Camera* camera = MainCamera()) engine::Tweens::KillTarget(&camera->GetTransform());
}

}  // namespace game
