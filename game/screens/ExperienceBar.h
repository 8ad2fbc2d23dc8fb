#pragma once
// The level-complete window's experience bar and the level-up popup. The bar counts from the
// experience before the level to the experience after it; a rise fills it to the end, bursts, empties
// and fills again for each level gained, and the popup then names the new level with the rocks it
// unlocked. When the bar is done the window's continue buttons come in.

#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ExpManager;
class GameAudioManager;
class LevelCompleteCard;
class SkinManager;
class UiParticleBurst;

class ExperienceBar : public engine::Component {
public:
    static constexpr float XPBarSecondsPerFill = 1.4f;
    static constexpr engine::Color XPLabelGrey{0.23f, 0.25f, 0.27f, 1.0f};
    static constexpr engine::Color XPLabelWhite{1.0f, 1.0f, 1.0f, 1.0f};

    struct Setup {
        engine::Ref<engine::Slider> levelEndXPSlider;
        engine::Ref<engine::Text> levelEndXPLevel;
        engine::Ref<engine::Text> levelEndCurrentXPAmount;
        engine::Ref<engine::Text> levelEndNextLevelXPAmount;
        engine::Ref<engine::Text> levelEndXPAmountSlash;
        engine::Ref<UiParticleBurst> levelEndLVLUpEffect;
        engine::Ref<engine::SceneObject> lvlUpPopup;
        engine::Ref<engine::RectTransform> lvlUpPopupWindow;  // scales in
        engine::Ref<engine::Text> lvlUpPopupLevelText;
        engine::Ref<engine::Text> lvlUpPopupNextUnlockLevelText;
        engine::Ref<engine::SceneObject> lvlUpPopupNoUnlocks;
        engine::Ref<engine::SceneObject> lvlUpPopupUnlocks;
        engine::Ref<engine::Text> lvlUpPopupUnlocksText;  // "New rock unlocked!", or rocks for more than one
        engine::Ref<engine::SceneObject> lvlUpPopup2MoreText;
        std::vector<engine::Ref<engine::Image>> lvlUpPopupRocks;  // unlocked rocks' pictures, in order
        // The window the bar fills in: its continue buttons come in when the bar is done, and the
        // popup only opens while it shows.
        engine::Required<LevelCompleteCard> card;
        engine::Required<GameAudioManager> audio;
        // The player's experience and the rocks it unlocks; the tutorial has neither, nor a bar to fill.
        engine::Optional<ExpManager> experience;
        engine::Optional<SkinManager> skins;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    // The bar from the amount before the level to the amount after, `delay` seconds on.
    void SetBarAnimation(float delay);
    void SetLevelAndXPIndicator(int xpLevel, int xpAmount);
    void PlayBarLevelUpAnimation();
    // The rocks are sprite names; each goes to a picture slot in order.
    void ShowLevelUpPopup(const std::vector<std::string>& unlocks, int nextUnlockLevel);
    void HideLevelUpPopup();

private:
    engine::Routine AnimateLevelCompleteXPText(float delay, float time, int currentValue, int finalValue);
    engine::Routine UpdateXPLevelTextColor(float runningTime);
    engine::Routine DelayedShowLvlUpPopup(float delay);
    void ActivateContinueButtons();

    engine::Configured<Setup> _setup;
};

}  // namespace game
