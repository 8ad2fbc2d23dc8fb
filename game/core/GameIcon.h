#pragma once
// The game's own pictures, after the engine's; game/ui/GameIcons.cpp paints them.

#include "engine/ui/Icon.h"

namespace game {

struct GameIcon {
    static constexpr engine::Icon Coin = engine::AppIcon(0);
    static constexpr engine::Icon Star = engine::AppIcon(1);
    static constexpr engine::Icon Goblin = engine::AppIcon(2);
    static constexpr engine::Icon ShieldGoblin = engine::AppIcon(3);
    static constexpr engine::Icon RoyalGoblin = engine::AppIcon(4);
    static constexpr engine::Icon BruteGoblin = engine::AppIcon(5);
    static constexpr engine::Icon Golem = engine::AppIcon(6);
    static constexpr engine::Icon Wheel = engine::AppIcon(7);
    static constexpr engine::Icon Swipe = engine::AppIcon(8);       // an arrow in flight: moves made
    static constexpr engine::Icon Experience = engine::AppIcon(9);  // a bolt: experience points
};

}  // namespace game
