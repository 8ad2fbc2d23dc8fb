#pragma once
// One picture panel of the level-complete window. Each time it is shown its group grows, then the
// goblin laughs (enemies were left) or an enemy-kill sound plays (none left), and the sign drops in.
// Its continue element scales in when the HUD says so. Hidden, it returns to the pose it first had.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class DeadGoblinUIManager : public engine::Component {
public:
    static constexpr float LaughTime = 1.1f;
    static constexpr float SignDropTime = 0.15f;
    static constexpr float ContinueTime = 0.15f;
    static constexpr glm::vec2 SignDropPosition{0.0f, 460.0f};

    engine::Ref<engine::RectTransform> Group;
    engine::Ref<engine::RectTransform> DeadGoblin;  // carries an Animator with the bool "laughin"
    engine::Ref<engine::RectTransform> Sign;
    engine::Ref<engine::RectTransform> Continue;
    float Scale = 1.5f;
    float ScaleTime = 1.75f;
    float ContinueScale = 0.65f;
    float _continueDelay = 0.0f;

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

    bool _recorded = false;
    glm::vec2 _initialGroupScale{1.0f};
    glm::vec2 _initialSignAnchoredPosition{0.0f};
    glm::vec2 _initialContinueScale{1.0f};
};

}  // namespace game
