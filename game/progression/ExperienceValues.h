#pragma once
// The experience a finished level grants: per eliminated enemy by kind, per crossable tile, and a bonus
// fraction per nugget. Scene data.

namespace game {

struct ExperienceValues {
    int coinBagXP = 0;
    int soldierXP = 0;
    int shieldXP = 0;
    int royalXP = 0;
    int bruteXP = 0;
    float tileXP = 0.0f;
    float extraXPFactorPerNugget = 0.0f;
};

}  // namespace game
