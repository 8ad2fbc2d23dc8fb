#pragma once
// The menu's free coins: a rewarded video (the button comes on once one is ready) or a rating of the
// game pays a gift by the highest level passed, shown in a window of its own; a video that cannot play
// says so in another.

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/review/ReviewAnswer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameAudioManager;
class MenuBars;
class PavrelAdManager;
class SaveManager;
class TapSparks;
class Wallet;

class FreeCoinsOffer : public engine::Component {
public:
    static constexpr float RewardedPollInterval = 3.0f;  // seconds between checks for a rewarded video

    // Free coins by the highest level passed: from `first` up to, not including, `last`.
    struct RewardRange {
        int first;
        int last;
    };
    static RewardRange RewardRangeFor(int maxLevelPast);

    struct Setup {
        engine::Ref<Wallet> wallet;                      // the coins are a gift into it
        engine::Ref<engine::Button> rewardedAdButton;    // free coins for a video
        engine::Ref<engine::SceneObject> rewardSuccess;  // window: the coins won
        engine::Ref<engine::Text> rewardSuccessCoinText;  // "+<coins>" on it
        engine::Ref<engine::SceneObject> rewardFailed;   // window: no video to watch
        engine::Ref<engine::Button> rateUsButton;        // open while the rating prompt may ask
        engine::Required<MenuBars> bars;                 // away while a reward window shows
        engine::Required<TapSparks> sparks;
        engine::Required<PavrelAdManager> ads;
        engine::Required<SaveManager> save;              // the highest level passed sets the gift
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void OnRewardedAdPressed();
    void RewardSuccess();
    void RewardFailed();
    // Interactable exactly when a rewarded video is ready.
    void ResetRewardedButton();
    void OnHideRewardPressed();
    void OnRateUsButtonPressed();
    void RatingCallback(engine::ReviewAnswer answer);

protected:
    void Awake() override { StartRoutine(RewardedAdPoll()); }
    void Start() override;

private:
    engine::Routine RewardedAdPoll();
    bool RewardedAvailable() const;
    void Click();
    void ShowBars(bool shown);

    engine::Configured<Setup> _setup;
};

}  // namespace game
