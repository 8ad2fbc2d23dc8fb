#pragma once
// The Shop window: the coin store of a free game, with no real money. Free coins for a rewarded
// video (by the highest level passed, as the menu's free-coins button pays), the way into the daily
// roulette when the game has one, the ways coins come in, and a shortcut to the rocks they buy. The
// video offer is never a dead button: without a video ready it says so and looks again every few
// seconds while the window is open.

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/menus/FreeCoinsOffer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DailyRewardManager;
class GameAudioManager;
class MainMenuHUDManager;
class PavrelAdManager;
class SaveManager;
class Wallet;

class CoinStore : public engine::SingleInstance<CoinStore> {
public:
    static constexpr float RewardedPollInterval = 3.0f;

    struct Setup {
        engine::Ref<Wallet> wallet;  // required: the video's coins are a gift
        engine::Ref<engine::Button> freeCoinsButton;
        engine::Ref<engine::Text> freeCoinsAmountText;  // "25–74 coins", the coins a video pays now
        engine::Ref<engine::Text> freeCoinsStatusText;  // whether a video is ready
        engine::Ref<engine::SceneObject> rewardWindow;
        engine::Ref<engine::Text> rewardCoinText;  // "+N" once paid
        engine::Ref<engine::SceneObject> failWindow;
        engine::Ref<engine::Button> dailyRewardButton;  // shown only when the game has the roulette
        engine::Required<PavrelAdManager> ads;
        engine::Required<SaveManager> save;  // the highest level passed sets the video's coins
        engine::Required<GameAudioManager> audio;
        engine::Required<MainMenuHUDManager> menu;  // swaps the window for the Rocks one
        engine::Optional<DailyRewardManager> daily;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnFreeCoinsPress();
    void FreeCoinsSuccess();
    void FreeCoinsFailed();
    void OnCloseRewardWindow();
    void OnCloseFailWindow();
    // Opens the daily roulette over the shop; nothing when the game has none.
    void OnDailyRewardPress();
    void OnRocksPress();
    // The offer as it stands: the amount, whether a video is ready, the roulette's way in.
    void Refresh();

protected:
    void OnEnable() override;

private:
    bool RewardedAvailable() const;
    void Click() const;
    FreeCoinsOffer::RewardRange CurrentRange() const;
    engine::Routine PollRewarded();

    engine::Configured<Setup> _setup;
};

}  // namespace game
