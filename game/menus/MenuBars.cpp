/*
 * Puts numbers on the menu's top bars and animates the experience a level brought. ShowBars writes
 * the current state at once, while UpdateBars starts from the past experience and queues tweens up
 * to the current one, calling SetLevelIndicator each time the bar fills. Scene objects are
 * optional and a missing one is skipped; without an experience manager the level and experience
 * stay as they were.
 */
#include "game/menus/MenuBars.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/CoinFormat.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/ExpManager.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MenuBars::ShowBars() {
    SetShown(_setup->menuBars, true);
    const ExpManager* exp = _setup->experience.Get();
    if (!exp) return;
    if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(exp->CurrentXPLevel()));
    if (_setup->mainExpSlider) _setup->mainExpSlider->SetValue(exp->GetLevelProgression());
}

void MenuBars::HideBars() { SetShown(_setup->menuBars, false); }

void MenuBars::UpdateBars(float delay) {
    const ExpManager* exp = _setup->experience.Get();
    if (!exp || !_setup->mainExpSlider) return;
    const int oldLevel = exp->PastXPLevel();
    const int newLevel = exp->CurrentXPLevel();
    // Each amount is measured within its own level, so `start` and `end` are shares of two
    // different bars after a level-up.
    const float start = exp->GetLevelProgression(exp->PastXPAmount(), oldLevel);
    const float end = exp->GetLevelProgression(exp->CurrentXPAmount(), newLevel);
    if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(oldLevel));
    engine::Slider& bar = *_setup->mainExpSlider;
    bar.SetValue(start);

    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.SetTarget(*this);
    sequence.AppendInterval(delay);
    // With no level gained a single fill covers the gap: from 0.25 to 0.75 it takes 0.5 * 1.4 =
    // 0.7 seconds.
    if (newLevel <= oldLevel) {
        sequence.Append(engine::Tweens::Value(bar, end, (end - start) * BarFillSecondsPerBar));
        return;
    }
    sequence.Append(engine::Tweens::Value(bar, 1.0f, (1.0f - start) * BarFillSecondsPerBar).OnComplete([this, oldLevel] {
        SetLevelIndicator(oldLevel + 1, 0);
    }));
    // Gives the badge's pop, 0.01 + 0.3 seconds, time to finish before the bar moves again.
    sequence.AppendInterval(0.5f);
    // From level 3 to 5 the fill above brings level 4, this loop runs once for level 5, and the
    // last tween stops at `end`. One level gained skips the loop.
    for (int i = 2; i <= newLevel - oldLevel; ++i) {
        sequence.Append(engine::Tweens::Value(bar, 1.0f, end * BarFillSecondsPerBar).OnComplete([this, level = oldLevel + i] {
            SetLevelIndicator(level, 0);
        }));
    }
    sequence.Append(engine::Tweens::Value(bar, end, end * BarFillSecondsPerBar));
}

void MenuBars::SetLevelIndicator(int currXPLevel, int) {
    if (_setup->mainExpSlider) _setup->mainExpSlider->SetValue(0.0f);
    if (!_setup->mainLevelText) return;
    engine::Transform& label = _setup->mainLevelText->GetTransform();
    // The number changes at the peak of the pop, together with the sparks, and then the label
    // shrinks back.
    engine::Tweens::Scale(label, 1.5f, 0.01f).OnComplete([this, currXPLevel, &label] {
        if (_setup->mainLevelUpAnimation) _setup->mainLevelUpAnimation->Play();
        if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(currXPLevel));
        engine::Tweens::Scale(label, 1.0f, 0.3f);
    });
}

void MenuBars::SetCoinCounter(int counter) {
    if (_setup->mainCoinCounterText) _setup->mainCoinCounterText->SetText(FormatCompactCoins(counter));
}

}  // namespace game
