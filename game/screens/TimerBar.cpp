#include "game/screens/TimerBar.h"

#include <cmath>

#include "engine/i18n/Translations.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/menus/UiParticleBurst.h"

namespace game {

void TimerBar::Update() {
    const bool covered = _setup->levelCovered && _setup->levelCovered();
    if (covered == _heldByWindow) return;
    _heldByWindow = covered;
    if (covered) {
        _timerTween.Pause();
    } else {
        PlayUnlessHeld();
    }
}

void TimerBar::PlayUnlessHeld() {
    if (!_pausedByPlayer && !_heldByWindow) _timerTween.Play();
}

// Every stage tweens the bar's value from where it is.
void TimerBar::ShowStageEnds(float firstInterval, float secondInterval, float thirdInterval) {
    const float ends[3] = {firstInterval, firstInterval + secondInterval, firstInterval + secondInterval + thirdInterval};
    for (size_t i = 0; i < 3; ++i) {
        engine::Text* label = _setup->stageEnds[i].Get();
        if (!label) continue;
        // A hair over, so that 20 cells of 0.35 s read 7, not the 6.99 a float makes of them.
        const int seconds = static_cast<int>(std::floor(ends[i] + 0.01f));
        // Translators: seconds on the level's timer, under each star; keep it short.
        label->SetTextFrom([seconds] { return engine::TrFormat("{} s", seconds); });
    }
}

void TimerBar::StartUICountdown(float firstInterval, float secondInterval, float thirdInterval) {
    ShowStageEnds(firstInterval, secondInterval, thirdInterval);
    _firstTimerInterval = firstInterval;
    _secondTimerInterval = secondInterval;
    _thirdTimerInterval = thirdInterval;
    RunTimerStage(FirstTimerEnd, _firstTimerInterval, &TimerBar::OnFirstTimerEnd);
}

void TimerBar::RunTimerStage(float end, float seconds, void (TimerBar::*onEnd)()) {
    engine::Slider* timer = _setup->bar.Get();
    if (!timer) return;
    _timerTween =
        engine::Tweens::Value(*timer, end, seconds).SetEase(engine::Ease::Linear).OnComplete([this, onEnd] { (this->*onEnd)(); });
}

void TimerBar::OnFirstTimerEnd() {
    LoseTimerMarker(_setup->firstMarker.Get());
    RunTimerStage(SecondTimerEnd, _secondTimerInterval, &TimerBar::OnSecondTimerEnd);
}

void TimerBar::OnSecondTimerEnd() {
    LoseTimerMarker(_setup->secondMarker.Get());
    RunTimerStage(ThirdTimerEnd, _thirdTimerInterval, &TimerBar::OnThirdTimerEnd);
}

void TimerBar::OnThirdTimerEnd() {
    LoseTimerMarker(_setup->thirdMarker.Get());
    engine::Slider* timer = _setup->bar.Get();
    if (!timer) return;
    _timerTween = engine::Tweens::Value(*timer, 1.0f, FinalRiseTime).SetEase(engine::Ease::OutExpo);
}

void TimerBar::LoseTimerMarker(engine::SceneObject* marker) {
    if (!marker) return;
    if (UiParticleBurst* burst = marker->GetComponentInChildren<UiParticleBurst>(true)) burst->Play();
    engine::Ref<engine::SceneObject> lost(marker);
    engine::Tweens::Scale(marker->GetTransform(), 0.0f, MarkerShrinkTime).OnComplete([lost] {
        if (engine::SceneObject* m = lost.Get()) {
            m->GetTransform().SetLocalScale(MarkerScale);
            m->SetActive(false);
        }
    });
}

float TimerBar::GetTimerFill() const {
    const engine::Slider* timer = _setup->bar.Get();
    return timer ? timer->Value() : 0.0f;
}

void TimerBar::StopTimer() { _timerTween.Kill(); }

void TimerBar::PauseTimer() {
    _pausedByPlayer = true;
    _timerTween.Pause();
}

void TimerBar::ResumeTimer() {
    _pausedByPlayer = false;
    PlayUnlessHeld();  // a shop still open over the level keeps it waiting
}

void TimerBar::ResetTimer() {
    _pausedByPlayer = false;
    engine::Slider* timer = _setup->bar.Get();
    if (!timer) return;
    // A stage still running would write over the reset, and a marker still shrinking would vanish
    // from the next level's bar when its tween ends, so both stop here.
    _timerTween.Kill();
    timer->SetValue(0.0f);
    for (const engine::Ref<engine::SceneObject>& item : {_setup->firstMarker, _setup->secondMarker, _setup->thirdMarker}) {
        engine::SceneObject* marker = item.Get();
        if (!marker) continue;
        engine::Tweens::KillTarget(&marker->GetTransform());
        marker->GetTransform().SetLocalScale(MarkerScale);
        marker->SetActive(true);
    }
}

}  // namespace game
