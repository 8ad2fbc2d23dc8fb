#pragma once
// One picture panel of the level-complete window. Each time it is shown its group grows, then the
// goblin laughs (enemies were left) or an enemy-kill sound plays (none left), and the sign drops in.
// Its continue element scales in when the HUD says so. Hidden, it returns to the pose it first had.

#include <glm/vec2.hpp>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class EnemyManager;
class GameAudioManager;
class GameHUDManager;

class DeadGoblinUIManager : public engine::Component {
public:
    static constexpr float LaughTime = 1.1f;
    static constexpr float SignDropTime = 0.15f;
    static constexpr float ContinueTime = 0.15f;
    static constexpr glm::vec2 SignDropPosition{0.0f, 460.0f};

    // Scene configuration, given once by Configure inside the build scope.
    struct Setup {
        engine::Ref<engine::RectTransform> group;            // the picture group that grows
        engine::Ref<engine::RectTransform> deadGoblin;       // carries an Animator with the bool "laughin"
        engine::Ref<engine::RectTransform> sign;             // drops in after the growth
        engine::Ref<engine::RectTransform> continueElement;  // the buttons' row that scales in at the end
        float scale = 1.5f;                                  // the group's scale when shown
        float scaleTime = 1.75f;                             // seconds of the group's growth
        float continueScale = 0.65f;                         // the continue element's scale when shown
        float continueDelay = 0.0f;                          // seconds before the continue element scales in
        engine::Required<GameHUDManager> hud;                // where the panel's buttons lead
        engine::Required<GameAudioManager> audio;
        engine::Required<EnemyManager> enemies;              // whether the goblin laughs
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    void ShowContinue();
    // Bound to the panel's buttons: next level, the same level again, the menu.
    void ContinuePlaying();
    void RestartLevel();
    void BackToMenu();
    void ResetAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override { ResetAnimation(); }

private:
    engine::Routine StopLaughin();
    void SetLaughing(bool laughing);

    engine::Configured<Setup> _setup;
    bool _recorded = false;
    glm::vec2 _initialGroupScale{1.0f};
    glm::vec2 _initialSignAnchoredPosition{0.0f};
    glm::vec2 _initialContinueScale{1.0f};
};

}  // namespace game
