#pragma once
// The pause window over a level: the rock takes no swipes and the timer waits while it shows. From it
// the player resumes, restarts the level, flips sound or music, or leaves for the menu. Coming back to
// the game's window during a level opens it, so play resumes when the player chooses.

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class GameAudioManager;
class GameHUDManager;
class LevelCompleteCard;
class TimerBar;
class PauseAudioSwitches;
class SwipeInput;

class PauseWindow : public engine::Component {
public:
    struct Setup {
        engine::Ref<engine::SceneObject> pauseWindow;
        engine::Ref<PauseAudioSwitches> pauseAudio;  // its Sound and Music buttons
        engine::Ref<engine::SceneObject> gameUI;     // the level's interface root: a level is on while it shows
        engine::Required<TimerBar> timer;
        engine::Required<LevelCompleteCard> card;  // a level won while the window was open keeps its input off
        engine::Required<GameHUDManager> hud;      // the top bar slides away under the window
        engine::Required<SwipeInput> swipe;        // the rock takes no swipes under the window
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    void OpenPauseWindow();
    void ClosePauseWindow();
    // The Restart button: the same level from its start, the attempt given up.
    void OnRestartTap();
    // Hidden without resuming anything: the level is left or replaced.
    void Hide();
    bool IsOpen() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAppPause(bool paused);

    engine::Configured<Setup> _setup;
    int _appPauseSubscription = 0;
};

}  // namespace game
