/*
 * Fills the window that ends a level and runs its rewarded offer. Open sets the stars, bonus line,
 * offer and panel before it activates the window, while the counters and the par line come through
 * separate calls. A counter is a coroutine that waits, then copies a tween's running value into
 * its label frame by frame. A press on the offer gives the ad manager two callbacks, one raising
 * the doubling events and one opening a second window. Close has to come between two openings,
 * because Open turns a panel on but leaves the other as it was.
 */
#include "game/screens/LevelCompleteCard.h"

#include <memory>

#include "engine/i18n/Translations.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/screens/DeadGoblinUIManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LevelCompleteCard::NameLevel(int levelNumber, const std::string& levelName) {
    engine::Text* title = _setup->title.Get();
    if (!title) return;
    // The number and name are captured by copy, so the function does not depend on the caller's
    // string if it runs after this call returns.
    title->SetTextFrom([levelNumber, levelName] {
        return levelName.empty() ? engine::TrFormat("Level {} complete!", levelNumber) : engine::TrFormat("{} complete!", levelName);
    });
}

void LevelCompleteCard::Open(int levelEndStars, bool enemiesAreRemaining, bool fromSelector) {
    SetLevelEndStars(levelEndStars);
    if (engine::Text* bonus = _setup->levelEndBonusText.Get()) {
        // Amounts outside 1 to 3 fall through to "No bonus!". For 4 that line appears while
        // SetLevelEndStars leaves the star pictures untouched.
        const char* line = levelEndStars == 1   ? engine::TrMark("+10% coins")
                           : levelEndStars == 2 ? engine::TrMark("+20% coins")
                           : levelEndStars == 3 ? engine::TrMark("+30% coins")
                                                : engine::TrMark("No bonus!");
        bonus->SetLocalizedText(line);
    }
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) {
        PavrelAdManager* ads = _setup->ads.Get();
        // Set both ways at each opening, since Close and a press both switch the button off.
        // Without an ad manager it stays off.
        rewarded->SetInteractable(ads && ads->IsRewardedAvailable());
    }
    if (enemiesAreRemaining) {
        _setup->audio->WinLevelWithEnemiesLeft();
        Show(_setup->imperfectLevelAnimation, true);
    } else {
        _setup->audio->WinLevel();
        Show(_setup->perfectLevelAnimation, true);
    }
    // The two buttons take opposite values of the same flag, so one of them is always offered and
    // never both.
    Show(_setup->continueButton, !fromSelector);
    Show(_setup->selectorButton, fromSelector);
    Show(_setup->levelCompleteWindow, true);
}

void LevelCompleteCard::OpenForTutorial() {
    // The tutorial's card holds a picture and two lines, not the statistics: at the level card's height
    // its lower half would stand empty. The continue row hangs from the card's foot and comes up with it.
    if (engine::SceneObject* window = _setup->levelCompleteWindow.Get(); window && !window->GetTransform().Children().empty()) {
        // The card is taken to be the window's first child, so the builder must keep it there.
        // Only the height changes; the width is read back and kept.
        if (auto* card = window->GetTransform().Children().front()->GetSceneObject().GetComponent<engine::RectTransform>()) {
            card->SetSizeDelta({card->SizeDelta().x, TutorialCardHeight});
        }
    }
    Show(_setup->levelCompleteWindow, true);
    if (DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get()) panel->ShowContinue();
}

void LevelCompleteCard::Close() {
    Show(_setup->levelCompleteWindow, false);
    Show(_setup->perfectLevelAnimation, false);
    Show(_setup->imperfectLevelAnimation, false);
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
}

bool LevelCompleteCard::IsShown() const {
    const engine::SceneObject* window = _setup->levelCompleteWindow.Get();
    // The whole parent chain counts: a window left active under a hidden root is not shown.
    return window && window->ActiveInHierarchy();
}

void LevelCompleteCard::SetLevelEndStars(int starAmount) {
    if (starAmount < 0 || starAmount > 3) return;
    // Each star is set on or off, so an earlier result is cleared: 2 lights the first two and
    // turns the third off.
    Show(_setup->levelCompleteStar1, starAmount >= 1);
    Show(_setup->levelCompleteStar2, starAmount >= 2);
    Show(_setup->levelCompleteStar3, starAmount >= 3);
}

std::string LevelCompleteCard::ParLine(int moves, int par) {
    // Equal counts as in par: 9 moves at par 9 get the "in par!" wording, 10 moves the plain line.
    return moves <= par ? engine::TrFormat("Moves {} \u00b7 par {}: in par!", moves, par) : engine::TrFormat("Moves {} \u00b7 par {}", moves, par);
}

void LevelCompleteCard::SetLevelPar(int moves, std::optional<int> par) {
    engine::Text* text = _setup->levelEndPar.Get();
    if (!text) return;
    // Switched both ways, so the line returns for a level with a par after one without.
    text->GetSceneObject().SetActive(par.has_value());
    if (!par) return;
    text->SetTextFrom([moves, p = *par] { return ParLine(moves, p); });
    // The same test as in ParLine; the two must change together or the colour will contradict the
    // words.
    text->SetColor(moves <= *par ? engine::Rgb(0x2E8B3A) : engine::Rgb(0x6B5A4A));
}

void LevelCompleteCard::SetLevelWinCoinCounter(int coinAmount) { CountUp(_setup->levelEndCoinsText, coinAmount); }
void LevelCompleteCard::SetLevelFlattenedCounter(int flattenedAmount) { CountUp(_setup->levelEndFlattenedEnemies, flattenedAmount); }
void LevelCompleteCard::SetLevelMovesCounter(int moves) { CountUp(_setup->levelEndMoves, moves); }
void LevelCompleteCard::SetLevelXPCounter(int XPAmount) { CountUp(_setup->levelEndXPCounter, XPAmount); }

void LevelCompleteCard::CountUp(const engine::Ref<engine::Text>& label, int value) {
    if (!label.Get()) return;
    StartRoutine(AnimateTextCount(StatsDelay, StatsCountTime, label, value));
}

// The label is taken by value because a coroutine outlives its caller's statement: a reference
// parameter could dangle after the first wait.
engine::Routine LevelCompleteCard::AnimateTextCount(float delay, float time, engine::Ref<engine::Text> label, int value) {
    // Written before the wait, so the previous level's amount does not stand there during the
    // delay.
    if (engine::Text* text = label.Get()) text->SetText("0");
    co_await engine::WaitForSeconds(delay);
    // Shared with the tween, which may outlive this routine.
    auto counter = std::make_shared<int>(0);
    const engine::TweenHandle count = engine::Tweens::Count(
        0, value, [counter](int v) { *counter = v; }, time);
    while (true) {
        // Checked before the label is written, so the last text is the exact amount even if the
        // tween ended between frames or never ran. For a value of 0 the first pass writes "0" and
        // finishes.
        if (!count.IsActive()) *counter = value;  // ended (or no tweens run here): the final amount
        // Looked up again each frame, as the label may be destroyed while the routine waits; the
        // count then simply ends.
        engine::Text* text = label.Get();
        if (!text) co_return;
        text->SetText(std::to_string(*counter));
        if (*counter == value) co_return;
        co_await engine::NextFrame{};
    }
}

void LevelCompleteCard::ActivateContinueButtons() {
    // Both panels' controllers are told, so the caller need not know which panel Open chose.
    if (DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get()) panel->ShowContinue();
    if (DeadGoblinUIManager* panel = _setup->levelComplete2Controller.Get()) panel->ShowContinue();
}

bool LevelCompleteCard::ContinueButtonsShown() const {
    const DeadGoblinUIManager* panel = _setup->levelComplete1Controller.Get();
    if (!IsShown() || !panel || !panel->Parts().continueElement.Get()) return false;
    // The small tolerance allows for a scale that ends a rounding error short: with a
    // continueScale of 1, 0.999 already counts. Only the first controller is read, though
    // ActivateContinueButtons starts both.
    return panel->Parts().continueElement->GetTransform().LocalScale().x >= panel->Parts().continueScale - 0.001f;
}

// --- Rewarded doubling -----------------------------------------------------------------------------

void LevelCompleteCard::OnRewardedButtonPress() {
    _setup->audio->PlayButtonClick();
    // Both callbacks hold a plain pointer to this card, so it must still exist when the ad manager
    // calls one of them.
    if (PavrelAdManager* ads = _setup->ads.Get()) ads->ShowRewardedAd([this] { RewardSuccess(); }, [this] { RewardFailed(); });
    // One offer per window, whether the ad plays or not.
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
}

void LevelCompleteCard::RewardSuccess() {
    if (engine::Button* rewarded = _setup->rewardedButton.Get()) rewarded->SetInteractable(false);
    // The events carry no amounts; whoever listens has to know the level's coins and experience.
    const EventArgs none;
    EventManager::TriggerEvent(events::DoubleLevelCoins, none);
    EventManager::TriggerEvent(events::DoubleLevelXP, none);
}

void LevelCompleteCard::RewardFailed() { Show(_setup->rewardedFailWindow, true); }

// Only the message goes away. The offer stays off, since the press that led here already disabled
// the button.
void LevelCompleteCard::OnHideRewardedWindowPress() { Show(_setup->rewardedFailWindow, false); }

}  // namespace game
