#include "game/enemies/EnemyAnimator.h"

namespace game {

bool EnemyAnimator::GetBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int EnemyAnimator::TriggerCount(std::string_view name) const {
    const auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

}  // namespace game
