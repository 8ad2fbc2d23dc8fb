#pragma once
// The level's material sets: each a wall, an unpainted floor and a painted floor material, shared by
// every block of a level. The unpainted floor's "_EmissionColor" holds the idle glow's colour with
// alpha 0 (no glow); the glow raises that alpha.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace game::content {

struct LevelMaterialLists {
    std::vector<std::shared_ptr<engine::Material>> wall;
    std::vector<std::shared_ptr<engine::Material>> unpaintedFloor;
    std::vector<std::shared_ptr<engine::Material>> paintedFloor;
};

// The sets' names as the settings offer them, in set order (English; translated where shown).
std::vector<std::string> LevelLookNames();

// Fresh materials for one scene (the glow animates them, so scenes do not share them).
LevelMaterialLists LevelMaterials();

}  // namespace game::content
