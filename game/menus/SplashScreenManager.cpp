/*
 * Runs the splash as a chain: logo sequence, growing loading screen, resource load, scene change.
 * The sequence's last callback starts LoadResources, whose own callback creates the load and sets
 * _isLoading, and from then on Update advances the load until it reports completion. Taps are
 * answered every frame, whatever stage the chain is in. A missing logo or sequence skips straight
 * to the loading stage, so the chain doesn't stall there.
 */
#include "game/menus/SplashScreenManager.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LoadingBar.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

void PlaySoundGroup(const char* group) {
    if (engine::SoundManager* sound = engine::SoundManager::Current()) sound->Play(group);
}

}  // namespace

void SplashScreenManager::Start() { AnimateLogo(); }

// Exactly one picture is active for an index within the list; an index outside it hides them all.
void SplashScreenManager::ShowLogo(int index) {
    _shownLogo = index;
    for (size_t i = 0; i < _setup->logos.size(); ++i) {
        if (engine::SceneObject* picture = _setup->logos[i].Get()) picture->SetActive(static_cast<int>(i) == index);
    }
}

void SplashScreenManager::Hop(int hop) {
    if (UiParticleBurst* burst = _setup->particles.Get()) burst->Play();
    PlaySoundGroup("rock_debris1");
    ShowLogo(HopPictures[hop]);
}

void SplashScreenManager::AnimateLogo() {
    ShowLogo(0);
    engine::RectTransform* logo = _setup->pavrelLogo.Get();
    if (!logo) {
        LoadResources();
        return;
    }
    engine::Transform& t = logo->GetTransform();
    // The jump's target is the logo's own position, so it lands where it took off.
    const auto hop = [&t] { return engine::Tweens::LocalJump(t, t.LocalPosition(), HopPower, 1, HopTime); };
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    // Each interval is the gap between the end of one step and the start of the next. Growth ends
    // at 0.5 + 0.5 = 1.0, so a wait of 2.0 - 0.5 - 0.5 = 1.0 puts the first hop at 2.0. It lands
    // at 2.15, and 2.9 - 2.0 - 0.15 = 0.75 leads to the second. The last wait, 5.95 - 3.8 - 0.15 =
    // 2.0, ends the sequence at SequenceLength.
    sequence.AppendInterval(GrowStart)
        .Append(engine::Tweens::Scale(t, 1.0f, GrowTime).SetEase(engine::Ease::InExpo))
        .AppendInterval(HopTimes[0] - GrowStart - GrowTime)
        .Append(hop())
        .AppendInterval(HopTimes[1] - HopTimes[0] - HopTime)
        .Append(hop())
        .AppendInterval(HopTimes[2] - HopTimes[1] - HopTime)
        .Append(hop())
        .AppendInterval(SequenceLength - HopTimes[2] - HopTime)
        .AppendCallback([this] { LoadResources(); });
    // Inserted at absolute times, so these don't shift the steps above. The second and third
    // pictures come at 3.0 and 4.0, slightly after their hops start at 2.9 and 3.8.
    for (int i = 0; i < 3; ++i) sequence.InsertCallback(PictureTimes[i], [this, i] { Hop(i); });
    sequence.SetTarget(*this);       // ends with the splash
    if (!sequence) LoadResources();  // no tween manager runs here: straight to the load
}

void SplashScreenManager::LoadResources() {
    if (engine::RectTransform* logo = _setup->pavrelLogo.Get()) logo->GetSceneObject().SetActive(false);
    // The load is made only inside the callback, so Update has nothing to advance before then.
    GrowLoadingScreen(_setup->loadingScreen.Get(), LoadingGrowTime, [this] {
        _resourceLoad = _setup->makeResourceLoad ? _setup->makeResourceLoad() : ResourceLoad::Empty();
        _isLoading = true;
    });
}

void SplashScreenManager::Update() {
    if (_isLoading && _resourceLoad) {
        if (AdvanceLoad(*_resourceLoad, _setup->loadingBarFill.Get())) {
            OnLoadingFinished();
            // Cleared so that the scene change is requested once; _resourceLoad itself is kept.
            _isLoading = false;
        }
    }
    EmitTapFeedback();
}

void SplashScreenManager::EmitTapFeedback() {
    const int touches = engine::Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A finger that stays down is reported again in later frames, and must not repeat the
        // crash and burst.
        if (touch.phase != engine::TouchPhase::Began) continue;
        PlaySoundGroup("rock_crash");
        engine::SceneObject* canvas = _setup->canvas.Get();
        if (!_setup->tapParticles || !canvas) continue;
        auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
        engine::SceneObject* burst = GetScene().Instantiate(_setup->tapParticles, &canvas->GetTransform());
        if (auto* rect = burst ? burst->GetComponent<engine::RectTransform>() : nullptr; rect && canvasRect) {
            // The burst is anchored at the canvas's middle; the touch is in the canvas's own space.
            rect->SetAnchoredPosition(canvasRect->ScreenToLocal(touch.position) - canvasRect->LocalRect().Center());
        }
    }
}

void SplashScreenManager::OnLoadingFinished() {
    _loadingFinished = true;
    SaveManager* save = _setup->save.Get();
    // Without a save manager the run counts as a first one and goes to the tutorial.
    const bool played = save && save->HasPlayedTutorial();
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadSceneAsync(played ? GameSceneName : TutorialSceneName);
}

}  // namespace game
