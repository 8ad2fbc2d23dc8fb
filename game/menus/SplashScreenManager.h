#pragma once
// The first scene of every run: our studio's logo grows in, hops three times with a crash of debris
// while its picture changes, then the loading screen grows in and its bar follows a short load. When
// the load is done the first scene is chosen: "TutorialScene" until the tutorial has been played,
// "GameScene" after. Every new touch, one per finger, gives a crash and a burst under the finger.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/SequenceHandle.h"
#include "game/menus/ResourceLoad.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class SaveManager;
class UiParticleBurst;

class SplashScreenManager : public engine::SingleInstance<SplashScreenManager> {
public:
    struct Setup {
        engine::Ref<engine::SceneObject> canvas;              // parent of the tap bursts
        engine::Ref<engine::RectTransform> pavrelLogo;        // the logo, grown from scale 0
        engine::Ref<engine::SceneObject> loadingScreen;       // hidden at scale 0 until the logo is done
        engine::Template tapParticles;                        // copied under each new touch
        engine::Ref<engine::Image> loadingBarFill;            // the bar's fill amount
        std::vector<engine::Ref<engine::SceneObject>> logos;  // the logo's pictures, at least six
        engine::Ref<UiParticleBurst> particles;               // played at each hop
        engine::Required<SaveManager> save;                   // a first run goes to the tutorial
        // Makes the load the bar watches; the empty load when unset.
        std::function<std::shared_ptr<ResourceLoad>()> makeResourceLoad;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    static constexpr const char* TutorialSceneName = "TutorialScene";
    static constexpr const char* GameSceneName = "GameScene";
    // The logo's timeline, in seconds from its start.
    static constexpr float GrowStart = 0.5f;
    static constexpr float GrowTime = 0.5f;
    static constexpr float HopTimes[3] = {2.0f, 2.9f, 3.8f};
    static constexpr float HopTime = 0.15f;
    static constexpr float HopPower = 5.0f;
    static constexpr float PictureTimes[3] = {2.0f, 3.0f, 4.0f};  // debris, sound and a new picture
    static constexpr int HopPictures[3] = {1, 2, 5};
    static constexpr float SequenceLength = 5.95f;
    static constexpr float LoadingGrowTime = 0.25f;

    void AnimateLogo();
    void LoadResources();
    void OnLoadingFinished();

    // --- State, for tests ---
    int ShownLogo() const { return _shownLogo; }
    bool IsLoading() const { return _isLoading; }
    const std::shared_ptr<ResourceLoad>& ResourceLoadRequest() const { return _resourceLoad; }
    bool LoadingFinished() const { return _loadingFinished; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLogo(int index);
    void Hop(int hop);
    void EmitTapFeedback();

    engine::Configured<Setup> _setup;
    bool _isLoading = false;
    bool _loadingFinished = false;
    std::shared_ptr<ResourceLoad> _resourceLoad;
    int _shownLogo = -1;
};

}  // namespace game
