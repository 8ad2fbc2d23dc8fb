#pragma once
// Whether a level is fit to ship: the rock has a start cell in column 0, every floor cell can be
// painted, and no sequence of swipes strands the rock where the rest can no longer be painted (the game
// has no lose state, so such a level would simply leave the player stuck). Enemies are left out: they
// wander and the rock flattens or bounces off them, they never close the level for good.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BlockMatrix.h"
#include "game/levels/LevelOrientation.h"

namespace game {

struct LayoutCheck {
    bool ok = false;
    std::string fault;  // what is wrong, when not ok
    bool unproven = false;  // not ok only because the search gave up: the level may well be fine
};

class LevelVerifier {
public:
    // Past this many positions a level with one-way rolls is refused rather than proved safe.
    static constexpr int MaxSearchStates = 200'000;

    static LayoutCheck CheckLayout(const BlockMatrix& blocks);
    // The cheap checks, for a level about to be played: a start cell in column 0, no floor walled off
    // from it, and every unpainted floor cell crossed by some roll the rock can make. Dead ends (a roll
    // after which the rest can no longer be painted) need CheckLayout and are left to the level tools.
    static LayoutCheck CheckReach(const BlockMatrix& blocks);
    // The eight variants a random level can take, the file's own first.
    static std::vector<LevelOrientation> AllOrientations();
    // "as written", "turned", "turned, rows mirrored, columns mirrored", ...
    static std::string Describe(LevelOrientation orientation);
};

}  // namespace game
