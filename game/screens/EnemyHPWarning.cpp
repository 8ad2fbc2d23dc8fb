/*
 * Runs the warning window as a chain of tweens driven on by taps. Opening fills the labels from
 * the tier and slides the goblin in; its arrival starts a bob, a sound loop and the typing of its
 * text, and the end of the typing ends the turn. A tap completes typing still under way, otherwise
 * moves on to the golem's turn, which runs the same chain, and after that closes the window. Both
 * turns share one typing handle, which together with the status decides what a tap does. Swipe
 * input is held from opening to closing.
 */
#include "game/screens/EnemyHPWarning.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/i18n/Translations.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/SwipeInput.h"

namespace game {
namespace {

// Start points relative to the rest position (0, 0): the speakers come in from opposite sides.
constexpr glm::vec2 GoblinArrivesFrom{675.0f, 0.0f};
constexpr glm::vec2 GolemArrivesFrom{-375.0f, -200.0f};
constexpr float ArrivalTime = 0.5f;
constexpr float GoblinArrivalDelay = 0.5f;
// Enough repeats to outlast the typing: 50 bobs of 0.2 s give the goblin 10 s against 4 s of text,
// and 50 of 0.4 s give the golem 20 s against 2.5 s. The end of the turn stops the bob, not the
// count.
constexpr int TalkLoops = 50;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
void Show(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (engine::RectTransform* r = rect.Get()) r->GetSceneObject().SetActive(shown);
}

// The label's authored text, leaving it empty for the typing to fill.
std::string TakeText(const engine::Ref<engine::Text>& label) {
    // Without a label the result is empty, and the speaker's turn later ends without typing.
    engine::Text* text = label.Get();
    if (!text) return {};
    std::string taken = text->GetText();
    text->SetText("");
    return taken;
}

}  // namespace

// Besides blocking the button, this flag is what OnContinueHPWarningPress reads to ignore calls
// during an arrival.
void EnemyHPWarning::SetWarningTapInteractable(bool interactable) {
    if (engine::Button* tap = _setup->tap.Get()) tap->SetInteractable(interactable);
}

void EnemyHPWarning::EnableEnemyHPWarning(int warningTier) {
    if (!_setup->window) return;
    const std::vector<EnemyHPWarningTier>& tiers = _setup->tiers;
    // Tiers count from 1: with three tiers, 1 picks index 0 and 3 picks index 2, while 0 and 4
    // give null. The check comes before any change, so a refused tier leaves the window and status
    // as they were.
    const EnemyHPWarningTier* tier =
        warningTier >= 1 && warningTier <= static_cast<int>(tiers.size()) ? &tiers[static_cast<size_t>(warningTier - 1)] : nullptr;
    if (!tier) {
        // A warning with no enemy to show would only tell the player about nothing.
        engine::Log::Warningf("Enemy health warning tier {} has no enemy to introduce; nothing shown", warningTier);
        return;
    }
    // A warning opened again (the level replayed) starts from the beginning.
    _levelWarningTextScroll.Kill();
    _goblinBobAnimation.Kill();
    _golemBobAnimation.Kill();
    // The arrival slides have no handle of their own, so they are stopped through their target.
    // One left running would start its speaker's turn in the middle of the new warning.
    for (engine::RectTransform* speaker : {_setup->goblin.Get(), _setup->golem.Get()}) {
        if (speaker) engine::Tweens::KillTarget(speaker);
    }
    if (engine::Image* photo = _setup->enemyPhoto.Get()) photo->SetSprite(tier->enemy);
    if (engine::Text* name = _setup->enemyName.Get()) name->SetLocalizedText(tier->enemyName);
    for (size_t i = 0; i < _setup->hitMarks.size(); ++i)
        Show(_setup->hitMarks[i], static_cast<int>(i) < tier->hits);
    CentreHitMarks(tier->hits);
    if (engine::Text* t = _setup->goblinText.Get()) t->SetText(engine::Tr(tier->goblinText));
    if (engine::Text* t = _setup->golemText.Get()) t->SetText(engine::Tr(tier->golemText));
    // The goblin's text is taken at once, as its turn comes first. The golem's stays in its label
    // until SwitchEnemyHPWarning takes it.
    _goblinSpeech = TakeText(_setup->goblinText);

    SetWarningTapInteractable(false);
    Show(_setup->goblin, true);
    Show(_setup->golem, false);
    Show(_setup->goblinSpeechBubble, false);
    Show(_setup->golemSpeechBubble, false);
    Show(_setup->goblinSpeechImages, false);
    Show(_setup->golemSpeechImages, false);
    _warningStatus = EnemyWarningStatus::GoblinTalking;
    Show(_setup->window, true);
    if (SwipeInput* swipe = _setup->swipe.Get()) swipe->HoldInput(true);

    engine::RectTransform* goblin = _setup->goblin.Get();
    if (!goblin) return;
    goblin->SetAnchoredPosition(GoblinArrivesFrom);
    // The speech starts about a second after opening: 0.5 s of delay, then 0.5 s of sliding. Taps
    // stay off until then.
    engine::Tweens::AnchorPos(*goblin, {0.0f, 0.0f}, ArrivalTime).SetDelay(GoblinArrivalDelay).OnComplete([this] {
        GoblinSpeaks();
    });
}

// The row ends with the marks, so the marks left hidden would leave it off centre: it moves over by
// half of what they take.
void EnemyHPWarning::CentreHitMarks(int hits) {
    const auto& marks = _setup->hitMarks;
    engine::SceneObject* row = _setup->goblinSpeechImages.Get();
    auto* rect = row ? row->GetComponent<engine::RectTransform>() : nullptr;
    // The spacing is measured between the first two marks, so fewer than two leave the row where
    // it is.
    if (!rect || marks.size() < 2 || !marks[0] || !marks[1]) return;
    const auto* first = marks[0]->GetComponent<engine::RectTransform>();
    const auto* second = marks[1]->GetComponent<engine::RectTransform>();
    if (!first || !second) return;
    const float step = second->AnchoredPosition().x - first->AnchoredPosition().x;
    // Clamped at both ends: negative hits count as none shown, and more hits than marks count as
    // none hidden.
    const int hidden = std::max(0, static_cast<int>(marks.size()) - std::max(hits, 0));
    // With 5 marks 40 apart and 3 hits, 2 are hidden and the row goes to x = 2 * 40 / 2 = 40. The
    // position is set rather than added to, so repeated openings do not pile up shifts.
    rect->SetAnchoredPosition({static_cast<float>(hidden) * step * 0.5f, rect->AnchoredPosition().y});
}

void EnemyHPWarning::GoblinSpeaks() {
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayGoblinTalkLoop();
    if (engine::RectTransform* goblin = _setup->goblin.Get()) {
        _goblinBobAnimation = engine::Tweens::ShakeAnchorPos(*goblin, 0.2f, {0.0f, 10.0f}, 2, 90.0f, true)
                                  .SetLoops(TalkLoops, engine::LoopType::Restart)
                                  .SetEase(engine::Ease::Linear);
    }
    // Taps come on before the typing starts, so that a tap can hurry it.
    SetWarningTapInteractable(true);
    Show(_setup->goblinSpeechBubble, true);
    engine::Text* text = _setup->goblinText.Get();
    if (!text) {
        // With no label there is no typing to complete, so the turn is ended here; the pictures
        // still appear and the next tap goes on.
        GoblinTurnEnds();
        return;
    }
    _levelWarningTextScroll =
        engine::Tweens::Text(*text, _goblinSpeech, GoblinTextTime).SetEase(engine::Ease::Linear).OnComplete([this] {
            GoblinTurnEnds();
        });
}

void EnemyHPWarning::GoblinTurnEnds() {
    Show(_setup->goblinSpeechImages, true);
    if (GameAudioManager* audio = _setup->audio.Get()) audio->StopGoblinTalkLoop();
    // The bob and the punch below both move the goblin's anchored position, so the bob has to
    // finish first.
    _goblinBobAnimation.Complete();
    if (engine::RectTransform* goblin = _setup->goblin.Get()) {
        engine::Tweens::PunchAnchorPos(*goblin, {0.0f, 5.0f}, 1.0f, 0, 0.1f);
    }
}

void EnemyHPWarning::SwitchEnemyHPWarning() {
    _golemSpeech = TakeText(_setup->golemText);
    _warningStatus = EnemyWarningStatus::GolemTalking;
    Show(_setup->goblin, false);
    Show(_setup->goblinSpeechBubble, false);
    Show(_setup->golem, true);
    SetWarningTapInteractable(false);

    engine::RectTransform* golem = _setup->golem.Get();
    // With no golem there is no slide whose completion could start the speech, so it starts
    // directly.
    if (!golem) {
        GolemSpeaks();
        return;
    }
    golem->SetAnchoredPosition(GolemArrivesFrom);
    engine::Tweens::AnchorPos(*golem, {0.0f, 0.0f}, ArrivalTime).OnComplete([this] { GolemSpeaks(); });
}

void EnemyHPWarning::GolemSpeaks() {
    SetWarningTapInteractable(true);
    if (GameAudioManager* audio = _setup->audio.Get()) audio->PlayGolemTalkLoop();
    if (engine::RectTransform* golem = _setup->golem.Get()) {
        _golemBobAnimation = engine::Tweens::PunchAnchorPos(*golem, {10.0f, 5.0f}, 0.4f, 2, 0.1f)
                                 .SetLoops(TalkLoops, engine::LoopType::Restart)
                                 .SetEase(engine::Ease::Linear);
    }
    Show(_setup->golemSpeechBubble, true);
    engine::Text* text = _setup->golemText.Get();
    if (!text) {
        GolemTurnEnds();
        return;
    }
    // Reusing the handle is sound because a tap reaches the golem's turn only once the goblin's
    // typing is no longer active.
    _levelWarningTextScroll =
        engine::Tweens::Text(*text, _golemSpeech, GolemTextTime).SetEase(engine::Ease::Linear).OnComplete([this] {
            GolemTurnEnds();
        });
}

void EnemyHPWarning::GolemTurnEnds() {
    Show(_setup->golemSpeechImages, true);
    if (GameAudioManager* audio = _setup->audio.Get()) audio->StopGolemTalkLoop();
    _golemBobAnimation.Complete();
    if (engine::RectTransform* golem = _setup->golem.Get()) {
        engine::Tweens::PunchAnchorPos(*golem, {2.0f, 1.0f}, 1.0f, 0, 0.1f);
    }
}

void EnemyHPWarning::OnContinueHPWarningPress() {
    // While a speaker is still arriving the tap area takes no taps; a call from code waits the same way.
    if (const engine::Button* tap = _setup->tap.Get(); tap && !tap->IsInteractable()) return;
    // Checked before the status, so a tap during typing never skips a turn. With both labels
    // present, the first tap completes the goblin's text, the second brings the golem, the third
    // completes its text and the fourth closes the window.
    if (_levelWarningTextScroll.IsActive()) {
        _levelWarningTextScroll.Complete();
        return;
    }
    if (_warningStatus == EnemyWarningStatus::GolemTalking) {
        Show(_setup->window, false);
        _warningStatus = EnemyWarningStatus::Inactive;
        // Ends the hold taken in EnableEnemyHPWarning; without this the rock would stay without
        // input after the window is gone.
        if (SwipeInput* swipe = _setup->swipe.Get()) swipe->HoldInput(false);
    } else if (_warningStatus == EnemyWarningStatus::GoblinTalking) {
        SwitchEnemyHPWarning();
    }
}

}  // namespace game
