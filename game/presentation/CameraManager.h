#pragma once
// Places the main camera for each level and shakes it. ResetCamera starts far in front of the level
// and steps closer each frame until a block of the wall ring around the level would leave the view,
// then settles one step back: the level fills the screen whatever its shape. It also offers the
// impacts: a punch against the rock's direction, a push along the view axis, a long rumble.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constants.h"

namespace game {

class LevelGraphicsManager;

class CameraManager : public engine::SingleInstance<CameraManager> {
public:
    static constexpr float StepLength = 2.0f;    // per frame while framing
    static constexpr float FieldOfView = 90.0f;  // vertical, degrees
    // Shares of the screen's height the level must leave free: the HUD's bar at the top, the ad
    // banner at the bottom (both are laid out on a 1920-unit-high canvas whatever the window's shape,
    // so a landscape window, where the level is limited by the height, keeps them clear too).
    static constexpr float HudTopShare = 0.14f;
    static constexpr float BannerBottomShare = 0.085f;

    // What of the screen the level must leave free, as shares of the screen's height.
    struct Margins {
        float top = HudTopShare;
        float bottom = BannerBottomShare;
        float side = 0.0f;  // at the left and at the right alike
        // When above 0, the side margins and what they hold span at most this share of the height
        // about the middle, as gathered columns do in a very wide screen.
        float group = 0.0f;
    };

    // Scene configuration, given once by Configure inside the build scope.
    struct Setup {
        engine::Ref<engine::SceneObject> frameHolder;  // the frame blocks the view must hold
        engine::Ref<engine::Camera> camera;            // the camera it frames; none: the scene's main camera
        engine::Required<LevelGraphicsManager> level;  // where the level's centre is
        Margins tall{};                                // in a screen taller than wide (or square)
        Margins wide{};                                // in a screen wider than tall: the side columns too
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void ResetCamera();
    // One framing step; runs every frame while the framing is on.
    void SetCamera();
    void LoadBlockRenderers();
    bool LevelIsVisible() const;
    // Inside the view and clear of the margins of the camera's screen shape.
    static bool ObjIsFullyVisible(const engine::MeshRenderer& renderer, const engine::Camera& camera, const Margins& tall,
                                  const Margins& wide);
    void MoveCamera(const glm::vec3& position);
    // A short punch against `direction`, as after a roll or a hit.
    void DirectedShakeCamera(Direction direction);
    void ZPunchCamera(float length, float duration);
    void RumbleCamera();
    // Kills every tween on the camera (rumble, punches, the settle).
    void StopCameraRumble();

    glm::vec3 CenterCameraPos() const { return _centerCameraPos; }
    bool CameraIsSet() const { return _cameraIsSet; }
    engine::Camera* MainCamera() const;

protected:
    void Update() override;

private:
    engine::Configured<Setup> _setup;
    std::vector<engine::Ref<engine::MeshRenderer>> _frameBlockRenderers;
    glm::vec3 _centerCameraPos{0.0f};
    bool _cameraIsSet = true;
};

}  // namespace game
