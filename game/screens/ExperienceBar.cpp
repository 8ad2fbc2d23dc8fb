/*
 * Plays the rise in experience on a slider and opens the level-up popup. SetBarAnimation reads the
 * past and current experience once and builds a single tween sequence; its callbacks move the
 * labels, start and stop sounds, and ask the card for its continue buttons. Routines run beside
 * the sequence to count the number up, recolour the labels and open the popup after a short wait.
 * The popup routine reads the levels again for itself and gathers the unlocked rocks before
 * handing them to ShowLevelUpPopup.
 */
#include "game/screens/ExperienceBar.h"

#include <algorithm>
#include <memory>

#include "engine/i18n/Translations.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/menus/UiParticleBurst.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SkinManager.h"
#include "game/screens/LevelCompleteCard.h"
#include "game/screens/RockPicture.h"

namespace game {
namespace {

// The filled share of a level: 30 of 120 gives 0.25. Both sides are cast first, since whole-number
// division would give 0 for any part-filled level.
float BarValue(int amount, int level) {
    return static_cast<float>(amount) / static_cast<float>(ExpManager::CalculateXPFromLevel(level));
}

void Colour(const engine::Ref<engine::Text>& label, bool white) {
    if (engine::Text* text = label.Get()) text->SetColor(white ? ExperienceBar::XPLabelWhite : ExperienceBar::XPLabelGrey);
}

}  // namespace

// Shows the amount against what this same level requires, so level and amount have to belong
// together.
void ExperienceBar::SetLevelAndXPIndicator(int xpLevel, int xpAmount) {
    if (engine::Text* t = _setup->levelEndCurrentXPAmount.Get()) t->SetText(std::to_string(xpAmount));
    if (engine::Text* t = _setup->levelEndNextLevelXPAmount.Get())
        t->SetText(std::to_string(ExpManager::CalculateXPFromLevel(xpLevel)));
    if (engine::Text* t = _setup->levelEndXPLevel.Get()) t->SetText(std::to_string(xpLevel));
}

void ExperienceBar::SetBarAnimation(float delay) {
    const ExpManager* exp = _setup->experience.Get();
    engine::Slider* bar = _setup->levelEndXPSlider.Get();
    if (!exp || !bar) return;
    const int oldAmount = exp->PastXPAmount(), newAmount = exp->CurrentXPAmount();
    const int oldLevel = exp->PastXPLevel(), newLevel = exp->CurrentXPLevel();
    const float start = BarValue(oldAmount, oldLevel);
    const float end = BarValue(newAmount, newLevel);

    // The old state is put up before the delay starts, so the window opens on it rather than on
    // the result.
    SetLevelAndXPIndicator(oldLevel, oldAmount);
    bar->SetValue(start);
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.SetTarget(*this);
    sequence.AppendInterval(delay);
    StartRoutine(UpdateXPLevelTextColor(5.0f));

    if (oldLevel == newLevel) {
        // Time follows distance: from 0.25 to 0.75 takes 0.5 * 1.4 = 0.7 s. The lower bound keeps
        // the duration from going negative if the amount has dropped.
        const float duration = std::max(0.0f, (end - start) * XPBarSecondsPerFill);
        sequence.Append(engine::Tweens::Value(*bar, end, duration)
                            .OnStart([this, start, end] {
                                if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayXPBarSound(start, end);
                            })
                            .OnComplete([this] {
                                if (GameAudioManager* audio = _setup->audio.Get()) audio->StopXPBarSound();
                                ActivateContinueButtons();
                            }));
        // Started now rather than from the tween, so it gets the sequence's delay as well as its
        // duration; the number and the bar then move together.
        StartRoutine(AnimateLevelCompleteXPText(delay, duration, oldAmount, newAmount));
        return;
    }

    const int gained = newLevel - oldLevel;
    // The first fill covers what is left of the old level and the last one the part reached in the
    // new level. From 0.8 to 0.5 of a later level they take 0.28 s and 0.7 s.
    const float firstTime = (1.0f - start) * XPBarSecondsPerFill;
    const float lastTime = end * XPBarSecondsPerFill;
    sequence.Append(
        engine::Tweens::Value(*bar, 1.0f, firstTime)
            .OnStart([this, firstTime, oldAmount, oldLevel, start] {
                // The sequence has already waited by the time this runs, so the count starts with
                // no delay of its own. It runs up to the old level's full requirement, matching a
                // bar that fills to 1.
                StartRoutine(AnimateLevelCompleteXPText(0.0f, firstTime, oldAmount, ExpManager::CalculateXPFromLevel(oldLevel)));
                if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayXPBarSound(start, 1.0f);
            })
            .OnComplete([this] {
                PlayBarLevelUpAnimation();
                if (GameAudioManager* audio = _setup->audio.Get()) audio->StopXPBarSound();
                // Only this first fill opens the popup, so a gain of several levels still shows it
                // once. The short wait lets the burst start ahead of it.
                StartRoutine(DelayedShowLvlUpPopup(0.15f));
                if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayLevelUpFanfare();
            }));
    // Emptying the bar has to be a step of the sequence: setting the value directly would happen
    // now, while the sequence is still being built.
    sequence.Append(engine::Tweens::Value(*bar, 0.0f, 0.001f));
    sequence.AppendInterval(0.5f);
    // Levels passed on the way fill over the first fill's time, quietly, each ending in a burst.
    for (int k = 1; k < gained; ++k) {
        const int level = oldLevel + k;
        sequence.Append(engine::Tweens::Value(*bar, 1.0f, firstTime)
                            .OnStart([this, level, firstTime] {
                                SetLevelAndXPIndicator(level, 0);
                                StartRoutine(
                                    AnimateLevelCompleteXPText(0.0f, firstTime, 0, ExpManager::CalculateXPFromLevel(level)));
                            })
                            .OnComplete([this] { PlayBarLevelUpAnimation(); }));
        sequence.Append(engine::Tweens::Value(*bar, 0.0f, 0.01f));
        sequence.AppendInterval(0.5f);
    }
    sequence.Append(engine::Tweens::Value(*bar, end, lastTime)
                        .OnStart([this, newLevel, newAmount, lastTime] {
                            SetLevelAndXPIndicator(newLevel, 0);
                            StartRoutine(AnimateLevelCompleteXPText(0.0f, lastTime, 0, newAmount));
                            // The buttons are asked for as the last fill starts, so the player
                            // need not wait for it to finish, and asked for again when it ends.
                            ActivateContinueButtons();
                        })
                        .OnComplete([this] { ActivateContinueButtons(); }));
}

// Counts the current-amount label from one value to the other. A tween writes into a shared
// counter, and this loop copies the counter to the label once a frame.
engine::Routine ExperienceBar::AnimateLevelCompleteXPText(float delay, float time, int currentValue, int finalValue) {
    co_await engine::WaitForSeconds(delay);
    // Shared with the tween's setter, which can then still write to it if this routine is gone
    // before the tween is.
    auto counter = std::make_shared<int>(currentValue);
    const engine::TweenHandle count =
        engine::Tweens::To<int>([currentValue] { return currentValue; }, [counter](int v) { *counter = v; }, finalValue, time);
    while (true) {
        // A finished or stopped tween may leave the counter short of its goal. Setting the final
        // value here guarantees the right last number and lets the loop end.
        if (!count.IsActive()) *counter = finalValue;
        if (engine::Text* text = _setup->levelEndCurrentXPAmount.Get()) text->SetText(std::to_string(*counter));
        // Tested after the label is written, so equal start and final values still show the number
        // once.
        if (*counter == finalValue) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine ExperienceBar::UpdateXPLevelTextColor(float runningTime) {
    // Serves purely as a clock for the loop below; the number itself is not shown anywhere.
    auto countdown = std::make_shared<int>(100);
    const engine::TweenHandle count = engine::Tweens::Count(
        100, 0, [countdown](int v) { *countdown = v; }, runningTime);
    // The thresholds are where the labels sit along the bar: white over the dark track, grey over the
    // fill. An empty bar is all track: grey there would be dark on dark.
    while (*countdown != 0 && count.IsActive()) {
        const engine::Slider* bar = _setup->levelEndXPSlider.Get();
        // A missing bar counts as empty, which leaves the labels white.
        const float v = bar ? bar->Value() : 0.0f;
        // Each label turns as the fill passes it: at 0.5 the current amount is already grey while
        // the slash and the next level's amount are still white.
        Colour(_setup->levelEndCurrentXPAmount, v <= 0.45f);
        Colour(_setup->levelEndXPAmountSlash, v <= 0.52f);
        Colour(_setup->levelEndNextLevelXPAmount, v <= 0.6f);
        co_await engine::NextFrame{};
    }
}

void ExperienceBar::PlayBarLevelUpAnimation() {
    // The callback keeps the ref and looks it up when it runs, so an effect that has gone by then
    // is skipped.
    engine::Ref<UiParticleBurst> effect = _setup->levelEndLVLUpEffect;
    engine::Tweens::Sequence().OnComplete([effect] {
        if (UiParticleBurst* burst = effect.Get()) burst->Play();
    });
}

engine::Routine ExperienceBar::DelayedShowLvlUpPopup(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The bar's fill runs on after a player who went on early; the popup belongs to the window it
    // was filling in, not to the next level or the menu.
    const LevelCompleteCard* card = _setup->card.Get();
    // Looked at after the wait, since the window may have closed during it.
    if (!card || !card->IsShown()) co_return;
    const ExpManager* exp = _setup->experience.Get();
    const SkinManager* skins = _setup->skins.Get();
    if (!exp || !skins) co_return;
    // After several levels at once the popup names the last one, with every rock the gain unlocked;
    // the next rock is one still ahead of it (a rock of this very level is shown, not announced).
    const int level = exp->CurrentXPLevel();
    std::vector<std::string> unlocks;
    // Starts one above the past level, whose rocks are not part of this gain: from 3 to 5 it
    // gathers the unlocks of 4 and 5, in that order.
    for (int reached = std::max(exp->PastXPLevel() + 1, 1); reached <= level; ++reached) {
        for (const std::string& sprite : skins->GetUnlockedSkins(reached)) unlocks.push_back(sprite);
    }
    ShowLevelUpPopup(unlocks, skins->GetNextUnlockLevel(level + 1));
}

void ExperienceBar::ShowLevelUpPopup(const std::vector<std::string>& unlocks, int nextUnlockLevel) {
    if (engine::Text* t = _setup->lvlUpPopupLevelText.Get()) {
        const ExpManager* exp = _setup->experience.Get();
        t->SetText(std::to_string(exp ? exp->CurrentXPLevel() : 1));
    }
    // Past the last rock there is no next one to promise.
    const bool nextRock = nextUnlockLevel != SkinManager::NoFurtherUnlockLevel;
    if (engine::Text* t = _setup->lvlUpPopupNextUnlockLevelText.Get()) {
        t->SetText(std::to_string(nextUnlockLevel));
        t->GetSceneObject().SetActive(nextRock);
        // The caption is found by its object name under the label's parent, so renaming that
        // object in the scene would leave it showing when there is no next rock.
        if (engine::Transform* caption =
                t->GetTransform().Parent() ? t->GetTransform().Parent()->Find("NextUnlockCaption") : nullptr) {
            caption->GetSceneObject().SetActive(nextRock);
        }
    }
    if (engine::SceneObject* popup = _setup->lvlUpPopup.Get()) popup->SetActive(true);
    if (engine::RectTransform* window = _setup->lvlUpPopupWindow.Get()) {
        engine::Transform& t = window->GetTransform();
        // The scale has to be read before it is zeroed, as it is the size the window grows back
        // to.
        const glm::vec3 scale = t.LocalScale();
        t.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(t, scale, 0.2f);
    }
    auto show = [](const engine::Ref<engine::SceneObject>& o, bool shown) {
        if (engine::SceneObject* object = o.Get()) object->SetActive(shown);
    };
    if (unlocks.empty()) {
        show(_setup->lvlUpPopupNoUnlocks, true);
        show(_setup->lvlUpPopupUnlocks, false);
        return;
    }
    // Shown when some rocks have no slot: four unlocks with three slots turn it on, three do not.
    show(_setup->lvlUpPopup2MoreText, unlocks.size() > _setup->lvlUpPopupRocks.size());
    if (engine::Text* line = _setup->lvlUpPopupUnlocksText.Get()) {
        // The count is copied into the function because the list belongs to the caller and may be
        // gone when the text is built later.
        line->SetTextFrom([count = unlocks.size()] {
            return engine::TrN("New rock unlocked!", "New rocks unlocked!", static_cast<unsigned long>(count));
        });
    }
    show(_setup->lvlUpPopupNoUnlocks, false);
    show(_setup->lvlUpPopupUnlocks, true);
    // One picture per unlocked rock; a slot without one is hidden rather than showing an older rock,
    // and a single rock sits in the middle.
    const size_t shown = std::min(unlocks.size(), _setup->lvlUpPopupRocks.size());
    for (size_t i = 0; i < _setup->lvlUpPopupRocks.size(); ++i) {
        engine::Image* image = _setup->lvlUpPopupRocks[i].Get();
        if (!image) continue;
        image->GetSceneObject().SetActive(i < shown);
        if (i >= shown) continue;
        RockPicture::On(*image).SetSprite(unlocks[i]);
        if (auto* rect = image->GetComponent<engine::RectTransform>()) {
            // Slots are 220 apart and centred on 0: two rocks sit at -110 and 110, three at -220,
            // 0 and 220.
            const float x = shown == 1 ? 0.0f : (static_cast<float>(i) - 0.5f * static_cast<float>(shown - 1)) * 220.0f;
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        }
    }
}

void ExperienceBar::ActivateContinueButtons() {
    if (LevelCompleteCard* card = _setup->card.Get()) card->ActivateContinueButtons();
}

void ExperienceBar::HideLevelUpPopup() {
    if (engine::SceneObject* popup = _setup->lvlUpPopup.Get()) popup->SetActive(false);
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayButtonClick();
}

}  // namespace game
