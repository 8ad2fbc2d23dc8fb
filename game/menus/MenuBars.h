#pragma once
// The menu's bars along the top: the coin balance, the player level in its badge and the experience
// within that level. After a level the experience fills in bar by bar over the level-ups it brought,
// the badge popping to each new level.

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class ExpManager;
class UiParticleBurst;

class MenuBars : public engine::Component {
public:
    static constexpr float BarFillSecondsPerBar = 1.4f;  // a full experience bar fills in this long

    struct Setup {
        engine::Ref<engine::SceneObject> menuBars;          // coins, player level, experience
        engine::Ref<engine::Text> mainCoinCounterText;      // the coin balance
        engine::Ref<engine::Text> mainLevelText;            // the player level in its badge
        engine::Ref<UiParticleBurst> mainLevelUpAnimation;  // sparks round the badge on a level-up
        engine::Ref<engine::Slider> mainExpSlider;          // experience within the player level
        engine::Required<ExpManager> experience;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    void ShowBars();
    void HideBars();
    // The experience gained by the last level, filled in after `delay` seconds, bar by bar over level-ups.
    void UpdateBars(float delay);
    // The level number pops to `currXPLevel` on an emptied bar.
    void SetLevelIndicator(int currXPLevel, int currXPAmount);
    void SetCoinCounter(int counter);

private:
    engine::Configured<Setup> _setup;
};

}  // namespace game
