#pragma once
// The daily reward roulette: a wheel of coloured slices, one per prize, that the player spins once a
// local calendar day. The prize is chosen in advance by weighted chance, the wheel turns for 7 s and
// stops on it, and the prize window announces it. Further spins that day may be bought for coins, at
// a price that grows with the player. The prize is given (coins as a gift through the
// wallet, or a rock through the rock collection) and saved together with the day it was won. The
// prize of a spin under way is saved when the spin starts, so a spin cut short (the game killed
// mid-spin) is neither lost nor re-drawn: the next spin lands on the same prize, and it is paid once.
//
// Sections: lifecycle | window | the wheel | spinning | the prize | the daily rule.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Configured.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/TweenHandle.h"
#include "game/progression/DailySpinCalendar.h"
#include "game/progression/RouletteReward.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameAudioManager;
class RockCollection;
class SaveManager;
class Wallet;

// One wheel a scene: a second copy stays inert.
class DailyRewardManager : public engine::SingleInstance<DailyRewardManager> {
public:
    static constexpr float PrizeBurstTime = 0.5f;
    static constexpr float PrizeBurstStartScale = 0.1f;
    static constexpr float LandingMargin = 0.1f;  // share of a slice kept clear of the pointer at each edge

    struct Setup {
        engine::Ref<engine::SceneObject> dailyRewardWindow;  // the whole roulette window, hidden at start
        engine::Ref<engine::RectTransform> rouletteHolder;   // the wheel: slices are its children, it turns
        engine::Ref<engine::SceneObject> prizeShowWindow;
        engine::Ref<engine::RectTransform> prizeShowExplosion;  // the burst behind the prize text
        engine::Ref<engine::Button> spinButton;
        engine::Ref<engine::Button> backButton;
        engine::Ref<engine::Text> prizeShowText;
        // One slice: an object with a radially filled Image whose fill starts at the pointer and runs
        // counter-clockwise.
        engine::Template rouletteSectorTemplate;
        std::vector<RouletteReward> rewardList;  // in slice order, counter-clockwise from the pointer
        // Optional: "Next free spin in ..." in the window, and the menu button's badge and caption.
        engine::Ref<engine::Text> nextSpinText;
        engine::Ref<engine::SceneObject> spinWaitingBadge;
        engine::Ref<engine::Text> menuButtonCaption;
        // Where the day is read; the system clock when empty.
        std::shared_ptr<const DailyClock> clock;
        // Required for a prize to be paid: coins are a gift (never the level's, when the wheel is
        // opened over a level), a rock becomes the player's.
        engine::Ref<Wallet> wallet;
        engine::Ref<RockCollection> rocks;
        // Optional: the wheel as it stands now, read each time the window opens (the prizes grow with
        // the player); `rewardList` when empty.
        std::function<std::vector<RouletteReward>()> prizes;
        // Optional: the price of a spin after the day's free one, read when the window shows it; no
        // bought spins when empty or 0.
        std::function<int()> boughtSpinPrice;
        engine::Ref<engine::Text> spinButtonCaption;  // "SPIN!", or the price of a bought spin
        engine::Required<SaveManager> save;           // the day of the last spin, the prize under way
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- Window ---
    // Opens the roulette (the menu's button and the shop's call this): a fresh wheel at rest, the spin
    // button ready when a spin is waiting.
    void ActivateDailyReward();
    // Back to 0 degrees with freshly built slices.
    void ResetRoulette();
    void OnBackButtonClick();
    // A tap on the prize window hides it.
    void OnExplosionWindowClick();

    // --- Spinning ---
    void OnSpinButtonClick();
    // The index of the prize for a fresh draw, or -1 (logged) when the chances fall short of the draw.
    int GetRouletteChoice();
    // The prize a draw `r` in [0, 1] picks: the first whose running sum of chances exceeds r; -1 when none does.
    static int ChooseFromDraw(const std::vector<RouletteReward>& rewards, float r);
    // Turns the wheel 5 to 9 whole turns plus the way onto prize `finalChoice`, over RouletteSpinTime.
    void SpinRoulette(int finalChoice);
    void GotPrize(int prizeNumber);
    void ShowPrize(int prizeNumber);

    // --- State, for the screens and tests ---
    bool WindowOpen() const;
    bool Spinning() const { return _spinTween.IsActive(); }
    bool SpinAvailable() const;
    int64_t SecondsUntilNextSpin() const;
    // The wheel's turn in degrees, counter-clockwise positive, whole turns kept.
    float WheelAngle() const { return _wheelAngle; }
    float SectorFillAmount() const { return _sectorFillAmount; }
    const std::vector<RouletteReward>& Rewards() const { return Prizes(); }
    // What a spin costs now: 0 while the free one (or one cut short) waits, -1 when none can be bought.
    int SpinPrice() const;
    // A spin's pending prize is saved as its slice, plus this for a bought spin (which owes no free one).
    static constexpr int BoughtPendingOffset = 1000;
    // The generator of the prize draws and the landing points; seeded from the tick count otherwise.
    void SeedRandom(uint64_t seed) { _random.Seed(seed); }

protected:
    void Awake() override;
    void Start() override;

private:
    void RouletteSetup();
    // The wheel as it was when the window opened, else the configured one.
    const std::vector<RouletteReward>& Prizes() const;
    void SetWheelAngle(float degrees);
    void PlaceSliceLabel(engine::SceneObject& slice, const RouletteReward& reward, float radius) const;
    // True when the prize was given as it reads; false when a rock owned already paid its coins.
    bool GivePrize(const RouletteReward& reward);
    // True when the rock was given; false when it is owned already or unknown.
    bool GiveSkin(int skinID);
    // The spin button, the back button, the countdown, the menu badge: what the daily rule says now.
    void RefreshDailyState(bool force = false);
    LocalMoment Now() const;
    engine::Routine RefreshEverySecond();

    engine::Configured<Setup> _setup;
    float _sectorFillAmount = 0.0f;
    float _wheelAngle = 0.0f;
    int _spinDay = 0;  // the day the spin under way was started on; its prize belongs to that day
    bool _spinBought = false;  // the spin under way was paid for: its prize leaves the free spin alone
    std::vector<RouletteReward> _wheelNow;  // the wheel read when the window last opened
    engine::TweenHandle _spinTween;
    struct Shown {
        bool available = false;
        int64_t wait = -1;  // none shown yet
        int price = -2;
        bool affordable = false;
    } _shown;
    engine::Pcg32 _random;
};

}  // namespace game
