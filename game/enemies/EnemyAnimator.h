#pragma once
// The parameters of an enemy figure's animation state machine: triggers and booleans by name. The
// presentation's animator reads them to pick the figure's clips; the rules only ever set them.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class EnemyAnimator : public engine::Component {
public:
    void SetTrigger(std::string_view name) { ++triggers_[std::string(name)]; }
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }

    bool GetBool(std::string_view name) const;
    // How often the trigger has been fired since the figure was made.
    int TriggerCount(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace game
