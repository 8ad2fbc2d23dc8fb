#pragma once
// The parameters of an enemy figure's animation state machine: triggers and booleans by name. They
// are passed on to the engine Animator on the same object, whose controller poses the figure; the
// counts stay here so the rules' side can be checked without a figure.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class EnemyAnimator : public engine::Component {
public:
    EnemyAnimator();
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);

    bool GetBool(std::string_view name) const;
    // How often the trigger has been fired since the figure was made.
    int TriggerCount(std::string_view name) const;

protected:
    void Awake() override;  // a copy made from a template starts without the room

private:
    // A figure has a handful of parameters: looked up in place, with room for them from the start, so a
    // goblin's first step or glance in play allocates nothing.
    std::vector<std::pair<std::string, int>> triggers_;
    std::vector<std::pair<std::string, bool>> bools_;
};

}  // namespace game
