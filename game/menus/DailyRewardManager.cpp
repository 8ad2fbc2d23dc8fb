/*
 * Runs a prize wheel from opening to payment. Opening the window takes a copy of the prizes and
 * builds one slice for each; a press on the spin button then settles the price and the prize and
 * saves them as pending before anything turns. The turning is only a tween towards a prize already
 * chosen, and its completion calls GotPrize, which pays, clears the pending prize and shows the
 * result. A prize is passed along as an index into Prizes(), so that list must not change during a
 * spin. Alongside this, a routine refreshes captions, badge and buttons every second from the
 * daily rule.
 */
#include "game/menus/DailyRewardManager.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/i18n/Translations.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/TickCount.h"
#include "game/progression/RockCollection.h"
#include "game/progression/SaveManager.h"
#include "game/progression/Wallet.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetSceneObject().SetActive(shown);
}

// Built on first use and shared; Now() falls back to it when the setup gives no clock.
const SystemDailyClock& SystemClock() {
    static const SystemDailyClock clock;
    return clock;
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void DailyRewardManager::Awake() { _random.Seed(TickCount::Milliseconds() ^ 0x5EEDu); }

// A coin prize is written from its amount in the player's language; a named one is translated.
static void ShowRewardText(engine::Text& text, const RouletteReward& reward) {
    if (!reward.RewardString().empty()) {
        text.SetLocalizedText(reward.RewardString());
        return;
    }
    // The amount is captured by value because the reward may be replaced while the text still
    // shows it. It is passed twice: once to pick the plural form, once to fill the placeholder.
    text.SetTextFrom(
        [coins = reward.Coins()] { return engine::TrNFormat("{} coin", "{} coins", static_cast<unsigned long>(coins), coins); });
}

void DailyRewardManager::Start() {
    Show(_setup->dailyRewardWindow, false);
    Show(_setup->prizeShowWindow, false);
    StartRoutine(RefreshEverySecond());
}

engine::Routine DailyRewardManager::RefreshEverySecond() {
    while (true) {
        // Refreshing before the first wait fills in the menu's badge and caption at once instead
        // of a second later.
        RefreshDailyState();
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

// --- Window ----------------------------------------------------------------------------------------

void DailyRewardManager::ActivateDailyReward() {
    if (Spinning()) return;  // the window is open and the wheel turning already
    Show(_setup->dailyRewardWindow, true);
    Show(_setup->prizeShowWindow, false);
    // Read once per opening, so the slices drawn, the index chosen and the prize paid all come
    // from the same list. It must be set before ResetRoulette, which builds the slices from it.
    _wheelNow = _setup->prizes ? _setup->prizes() : std::vector<RouletteReward>{};
    ResetRoulette();
    // Forced because the check for changes does not look at the prize window, whose hiding just
    // above can alter the back button.
    RefreshDailyState(true);
}

bool DailyRewardManager::WindowOpen() const {
    const engine::SceneObject* window = _setup->dailyRewardWindow.Get();
    return window && window->ActiveInHierarchy();
}

void DailyRewardManager::ResetRoulette() {
    if (engine::RectTransform* wheel = _setup->rouletteHolder.Get()) {
        // The children are collected first, since destroying them while walking the wheel's child
        // list would change that list under the loop.
        std::vector<engine::SceneObject*> slices;
        for (engine::Transform* child : wheel->GetTransform().Children()) slices.push_back(&child->GetSceneObject());
        for (engine::SceneObject* slice : slices) engine::DestroyImmediate(slice);
    }
    SetWheelAngle(0.0f);
    RouletteSetup();
}

void DailyRewardManager::RouletteSetup() {
    const size_t count = Prizes().size();
    // Slices are equally wide whatever their chances: 8 prizes give 0.125 each. An empty wheel
    // gets 0 rather than a division by zero. This is set before the early return because
    // SpinRoulette needs it even when there is no wheel object to draw.
    _sectorFillAmount = count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
    engine::RectTransform* wheel = _setup->rouletteHolder.Get();
    if (!wheel || !_setup->rouletteSectorTemplate) return;
    float s = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        engine::SceneObject* slice = GetScene().Instantiate(_setup->rouletteSectorTemplate, &wheel->GetTransform());
        if (!slice) continue;
        slice->SetName("Prize number " + std::to_string(i));
        if (auto* image = slice->GetComponent<engine::Image>()) {
            image->SetFillAmount(_sectorFillAmount);
            image->SetColor(Prizes()[i].RouletteColor());
        }
        // Each slice is turned counter-clockwise by the share already filled: with 8 prizes, slice
        // 2 has s = 0.25 and starts at 90 degrees.
        slice->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(s * 360.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        PlaceSliceLabel(*slice, Prizes()[i], wheel->SizeDelta().x * 0.5f);
        s += _sectorFillAmount;
    }
}

// A slice's "Label" child, when it has one, reads across the middle of the slice near the rim.
void DailyRewardManager::PlaceSliceLabel(engine::SceneObject& slice, const RouletteReward& reward, float radius) const {
    engine::Transform* label = nullptr;
    for (engine::Transform* child : slice.GetTransform().Children()) {
        // Only direct children are looked at, and if several carry the name the last one is used.
        if (child->GetSceneObject().Name() == "Label") label = child;
    }
    engine::Text* caption = label ? label->GetSceneObject().GetComponent<engine::Text>() : nullptr;
    if (!caption) return;
    ShowRewardText(*caption, reward);
    // Half the slice's width, in the slice's own frame: a fill of 0.125 gives 22.5 degrees.
    const float middle = glm::radians(_sectorFillAmount * 180.0f);  // counter-clockwise from the pointer
    const float r = radius * 0.64f;
    if (auto* rect = label->GetSceneObject().GetComponent<engine::RectTransform>()) {
        // The angle is measured from straight up and grows to the left, hence the negative sine
        // for x. With a radius of 100, r is 64 and a middle of 22.5 degrees puts the label at
        // about (-24.5, 59.1).
        rect->SetAnchoredPosition({-std::sin(middle) * r, std::cos(middle) * r});
    }
    // Turning the label by the same angle makes the top of its text point at the rim.
    label->SetLocalRotation(glm::angleAxis(middle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

void DailyRewardManager::SetWheelAngle(float degrees) {
    // Kept as a number beside the rotation, because a rotation cannot tell whole turns apart and
    // the wheel object may be absent.
    _wheelAngle = degrees;
    if (engine::RectTransform* wheel = _setup->rouletteHolder.Get()) {
        wheel->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void DailyRewardManager::OnBackButtonClick() {
    if (_setup->audio) _setup->audio->PlayButtonClick();
    Show(_setup->prizeShowWindow, false);
    Show(_setup->dailyRewardWindow, false);
}

void DailyRewardManager::OnExplosionWindowClick() { Show(_setup->prizeShowWindow, false); }

// --- Spinning --------------------------------------------------------------------------------------

int DailyRewardManager::ChooseFromDraw(const std::vector<RouletteReward>& rewards, float r) {
    // Chances of 0.5, 0.3 and 0.2 give running sums of 0.5, 0.8 and 1.0, so a draw of 0.6 picks
    // index 1. The comparison is strict: a draw of exactly 0.5 also goes to index 1, and a prize
    // with a chance of 0 is never picked.
    float sum = 0.0f;
    for (size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].RewardChance();
        if (r < sum) return static_cast<int>(i);
    }
    return -1;
}

int DailyRewardManager::GetRouletteChoice() {
    const int choice = ChooseFromDraw(Prizes(), _random.Value());
    if (choice < 0) engine::Log::Info("Couldn't calculate chances correctly. Partial chances might add up to less than 1.");
    return choice;
}

void DailyRewardManager::OnSpinButtonClick() {
    if (Spinning()) return;
    const int price = SpinPrice();
    if (price < 0) return;
    SaveManager* save = _setup->save.Get();
    Wallet* wallet = _setup->wallet.Get();
    // The balance is checked here again because the button's state comes from the last refresh and
    // may be out of date.
    if (price > 0 && (!wallet || wallet->Balance() < price)) {
        if (_setup->audio) _setup->audio->PlayButtonFailedClick();
        return;
    }
    // The day is taken at the press, so a free spin started just before midnight and finished
    // after it uses up the day it started on.
    _spinDay = Now().day;
    // A spin cut short earlier lands where it was going, paid for already if it was bought.
    const int pending = save ? save->GetPendingDailyPrize() : -1;
    // A saved 3 is slice 3 of a free spin and 1003 is slice 3 of a bought one, so a wheel must
    // have fewer than 1000 slices. With nothing pending, -1 % 1000 stays -1 and the next line
    // rejects it.
    const int pendingSlice = pending % BoughtPendingOffset;
    // The wheel may have become shorter since the prize was saved; a slice that no longer exists
    // is replaced by a fresh draw.
    const bool resumed = pending >= 0 && pendingSlice < static_cast<int>(Prizes().size());
    const int choice = resumed ? pendingSlice : GetRouletteChoice();
    engine::Log::Info("Roulette result is place number " + std::to_string(choice));
    // No prize could be chosen: nothing turns, nothing is announced, nothing is paid and the day's spin stays.
    if (choice < 0) return;
    // A resumed spin has to read this from the saved number, because SpinPrice gives 0 for any
    // pending prize, bought or not.
    _spinBought = resumed ? pending >= BoughtPendingOffset : price > 0;
    if (!resumed) {
        const int saved = _spinBought ? choice + BoughtPendingOffset : choice;
        // A free spin counts as paid from the start; for a bought one, Pay decides. The pending
        // prize is written only once that is true, so a refused payment leaves nothing to resume.
        bool paid = price == 0;
        const auto start = [&] {
            if (price > 0) paid = wallet->Pay(price);
            if (paid && save) save->SavePendingDailyPrize(saved);
        };
        // The price and the prize it will land on are one change: a spin is never paid twice or lost.
        if (save) {
            save->SaveAsOneChange(start);
        } else {
            start();
        }
        if (!paid) return;
        if (price > 0 && _setup->audio) _setup->audio->PlayCashSound();
    }
    SpinRoulette(choice);
    if (engine::Button* spin = _setup->spinButton.Get()) spin->SetInteractable(false);
}

void DailyRewardManager::SpinRoulette(int finalChoice) {
    // Never right on a slice's edge, where the pointer would seem to sit between two prizes.
    const float v = _random.Range(LandingMargin, 1.0f - LandingMargin);
    // Whole turns only lengthen the show; they do not affect which slice is reached.
    const int n = _random.Range(Constants::RouletteSpinMin, Constants::RouletteSpinMax);
    if (_setup->audio) _setup->audio->PlaySlowingRouletteLoop(Constants::RouletteSpinTime);
    // The turn is negative, so clockwise, because the slices run counter-clockwise from the
    // pointer. With 8 slices, choice 2, v = 0.5 and n = 5 it is (2.5 * 0.125 + 5) * -360 = -1912.5
    // degrees, which takes a wheel at 0 onto the middle of slice 2.
    const float turn = ((v + static_cast<float>(finalChoice)) * _sectorFillAmount + static_cast<float>(n)) * -360.0f;
    const float start = _wheelAngle;
    // The prize paid is the index captured here; it is never worked out from the angle at which
    // the wheel stops.
    _spinTween = engine::Tweens::To<float>([start] { return start; }, [this](float a) { SetWheelAngle(a); }, start + turn,
                                           Constants::RouletteSpinTime)
                     .SetTarget(*this)
                     .OnComplete([this, finalChoice] { GotPrize(finalChoice); });
}

// --- The prize -------------------------------------------------------------------------------------

void DailyRewardManager::GotPrize(int prizeNumber) {
    if (_setup->audio) _setup->audio->StopRouletteLoop();
    if (prizeNumber < 0 || prizeNumber >= static_cast<int>(Prizes().size())) return;
    // This refers into the list behind Prizes() and is used down to the end of the method, so
    // nothing called from here may replace that list.
    const RouletteReward& reward = Prizes()[static_cast<size_t>(prizeNumber)];
    bool coinsInstead = false;
    if (SaveManager* save = _setup->save.Get()) {
        // Gift, day and cleared pending prize are grouped into one save. If the gift were stored
        // while the prize was still pending, the next spin would pay it again.
        save->SaveAsOneChange([&] {
            coinsInstead = !GivePrize(reward);
            if (!_spinBought) save->SaveDailyRewardDay(_spinDay);
            save->SavePendingDailyPrize(-1);
        });
    } else {
        coinsInstead = !GivePrize(reward);
    }
    ShowPrize(prizeNumber);
    // A rock the player owns already paid coins: the window says so rather than promise the rock.
    if (coinsInstead && reward.GiftKind() == RouletteReward::Gift::Skin) {
        // Has to follow ShowPrize, which has just written the reward's own text into the same
        // field.
        if (engine::Text* text = _setup->prizeShowText.Get()) text->SetTextFrom([coins = reward.Coins()] { return engine::TrNFormat("{} coin", "{} coins", static_cast<unsigned long>(coins), coins); });
    }
    // Shown explicitly because RefreshDailyState leaves the back button alone while the prize
    // window is up.
    ShowButton(_setup->backButton, true);
    RefreshDailyState(true);
}

// A rock that is granted ends the matter; otherwise the reward's coins are paid. The result then
// depends on the kind alone, so a rock already owned that carries 200 coins pays 200 and returns
// false.
bool DailyRewardManager::GivePrize(const RouletteReward& reward) {
    if (reward.GiftKind() == RouletteReward::Gift::Skin && GiveSkin(reward.SkinID())) return true;
    if (reward.Coins() > 0) {
        if (Wallet* wallet = _setup->wallet.Get()) {
            wallet->Gift(reward.Coins());
        } else {
            engine::Log::Errorf("The roulette has no wallet; its {} coins are not paid", reward.Coins());
        }
    }
    return reward.GiftKind() == RouletteReward::Gift::Coins;
}

bool DailyRewardManager::GiveSkin(int skinID) {
    RockCollection* rocks = _setup->rocks.Get();
    if (!rocks) {
        engine::Log::Errorf("The roulette has no rock collection; rock {} is paid in coins", skinID);
        return false;
    }
    // Either false return from this method makes GivePrize fall back to the reward's coins.
    if (!rocks->Grant(skinID)) return false;
    engine::Log::Info("Roulette gave rock skin " + std::to_string(skinID));
    return true;
}

void DailyRewardManager::ShowPrize(int prizeNumber) {
    if (_setup->audio) _setup->audio->PlayRewardGotSound();
    Show(_setup->prizeShowWindow, true);
    if (engine::RectTransform* burst = _setup->prizeShowExplosion.Get()) {
        // Set back to the small scale every time, since the previous showing left the burst at
        // full size.
        burst->GetTransform().SetLocalScale(glm::vec3(PrizeBurstStartScale));
        engine::Tweens::Scale(burst->GetTransform(), 1.0f, PrizeBurstTime);
    }
    if (engine::Text* text = _setup->prizeShowText.Get()) {
        ShowRewardText(*text, Prizes()[static_cast<size_t>(prizeNumber)]);
    }
}

// --- The daily rule --------------------------------------------------------------------------------

LocalMoment DailyRewardManager::Now() const { return _setup->clock ? _setup->clock->Now() : SystemClock().Now(); }

bool DailyRewardManager::SpinAvailable() const {
    const std::optional<int> last = _setup->save ? _setup->save->GetDailyRewardDay() : std::nullopt;
    return DailySpinCalendar::SpinAvailable(Now(), last);
}

// Uses the same moment and last day as SpinAvailable, so the countdown and the availability follow
// one rule.
int64_t DailyRewardManager::SecondsUntilNextSpin() const {
    const std::optional<int> last = _setup->save ? _setup->save->GetDailyRewardDay() : std::nullopt;
    return DailySpinCalendar::SecondsUntilNextSpin(Now(), last);
}

// When the list comes from _wheelNow, the reference holds only until the window is next opened.
const std::vector<RouletteReward>& DailyRewardManager::Prizes() const {
    return _wheelNow.empty() ? _setup->rewardList : _wheelNow;
}

int DailyRewardManager::SpinPrice() const {
    if (SpinAvailable()) return 0;
    // Checked before the price is asked, so that a bought spin cut short is not charged a second
    // time.
    if (_setup->save && _setup->save->GetPendingDailyPrize() >= 0) return 0;
    const int price = _setup->boughtSpinPrice ? _setup->boughtSpinPrice() : 0;
    // A price of 0 or less, or a missing wallet, means no spin can be bought.
    return price > 0 && _setup->wallet ? price : -1;
}

void DailyRewardManager::RefreshDailyState(bool force) {
    const bool available = SpinAvailable();
    const int64_t seconds = SecondsUntilNextSpin();
    const int price = SpinPrice();
    // False also when the price is -1. Being part of the comparison below, it lets coins earned or
    // spent elsewhere update the button within a second, even if the price stays the same.
    const bool affordable = price == 0 || (price > 0 && _setup->wallet && _setup->wallet->Balance() >= price);
    // An idle menu with a spin waiting changes nothing from one second to the next, and costs nothing.
    if (!force && _shown.available == available && _shown.wait == seconds && _shown.price == price &&
        _shown.affordable == affordable)
        return;
    // The starting price of -2 is a value SpinPrice never returns, so the first refresh always
    // gets this far.
    _shown = {available, seconds, price, affordable};
    if (engine::Text* caption = _setup->spinButtonCaption.Get()) {
        if (price > 0) {
            caption->SetTextFrom([price] { return engine::TrFormat("SPIN: {}", price); });
        } else {
            caption->SetLocalizedText(engine::TrMark("SPIN!"));
        }
    }

    if (engine::SceneObject* badge = _setup->spinWaitingBadge.Get()) badge->SetActive(available);
    if (engine::Text* caption = _setup->menuButtonCaption.Get()) {
        if (available) {
            caption->SetLocalizedText("Spin!");
        } else {
            caption->SetTextFrom([seconds] { return DailySpinCalendar::FormatWait(seconds); });
        }
    }
    if (engine::Text* next = _setup->nextSpinText.Get()) {
        if (available) {
            next->SetLocalizedText("One free spin a day");
        } else {
            next->SetTextFrom([seconds] { return engine::TrFormat("Next free spin in {}", DailySpinCalendar::FormatWait(seconds)); });
        }
    }
    // During a turn the captions and the countdown above keep up, but the spin and back buttons
    // stay as they are.
    if (Spinning()) return;
    if (engine::Button* spin = _setup->spinButton.Get()) spin->SetInteractable(price >= 0 && affordable);
    // The prize's back button: hidden while a free spin waits to be taken, so the window closes after it.
    const engine::SceneObject* prize = _setup->prizeShowWindow.Get();
    const bool prizeShown = prize && prize->ActiveInHierarchy();
    if (!prizeShown) ShowButton(_setup->backButton, !available);
}

}  // namespace game
