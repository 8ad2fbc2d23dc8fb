#pragma once
// The parameters of an enemy figure's animation state machine: triggers and booleans by name. They
// are passed on to the engine Animator on the same object, whose controller poses the figure; the
// counts stay here so the rules' side can be checked without a figure.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class EnemyAnimator : public engine::Component {
public:
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);

    bool GetBool(std::string_view name) const;
    // How often the trigger has been fired since the figure was made.
    int TriggerCount(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace game
