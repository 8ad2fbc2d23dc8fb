#include "game/content/LevelMaterials.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/i18n/Translations.h"

namespace game::content {

namespace {

struct SetColours {
    const char* name;
    const char* look;  // what the settings call it
    glm::vec4 wall;
    glm::vec4 floor;
    glm::vec4 painted;
    glm::vec3 paintedGlow;  // painted tiles shine a little on their own, so they read in the dark
    glm::vec3 idleGlow;     // the hint on unpainted tiles
};

// Dark, desaturated floors against light, saturated paint: painted tiles differ in brightness as
// much as in hue, so the difference survives any kind of colour blindness.
constexpr SetColours kSets[] = {
    {"Slate",
     engine::TrMark("Crypt"),
     {0.42f, 0.44f, 0.50f, 1.0f},
     {0.20f, 0.20f, 0.23f, 1.0f},
     {0.98f, 0.74f, 0.30f, 1.0f},
     {0.22f, 0.13f, 0.02f},
     {0.55f, 0.45f, 0.25f}},
    {"Moss",
     engine::TrMark("Grotto"),
     {0.36f, 0.44f, 0.36f, 1.0f},
     {0.21f, 0.19f, 0.16f, 1.0f},
     {0.40f, 0.88f, 0.82f, 1.0f},
     {0.04f, 0.18f, 0.16f},
     {0.25f, 0.50f, 0.45f}},
    {"Sandstone",
     engine::TrMark("Sandstone"),
     {0.62f, 0.52f, 0.40f, 1.0f},
     {0.25f, 0.19f, 0.16f, 1.0f},
     {0.98f, 0.60f, 0.58f, 1.0f},
     {0.20f, 0.06f, 0.05f},
     {0.55f, 0.35f, 0.30f}},
    {"Amethyst",
     engine::TrMark("Amethyst"),
     {0.40f, 0.36f, 0.50f, 1.0f},
     {0.17f, 0.15f, 0.21f, 1.0f},
     {0.68f, 0.58f, 0.95f, 1.0f},
     {0.12f, 0.08f, 0.22f},
     {0.45f, 0.38f, 0.60f}},
};

}  // namespace

LevelMaterialLists LevelMaterials() {
    LevelMaterialLists lists;
    for (const SetColours& set : kSets) {
        const std::string name = set.name;
        lists.wall.push_back(engine::Material::Create(name + " Wall", set.wall));
        auto unpainted = engine::Material::Create(name + " Floor", set.floor);
        unpainted->SetColor(engine::Material::kEmissionColor, glm::vec4(set.idleGlow, 0.0f));
        lists.unpaintedFloor.push_back(unpainted);
        auto painted = engine::Material::Create(name + " Painted Floor", set.painted);
        painted->SetColor(engine::Material::kEmissionColor, glm::vec4(set.paintedGlow, 0.6f));
        lists.paintedFloor.push_back(painted);
    }
    return lists;
}

std::vector<std::string> LevelLookNames() {
    std::vector<std::string> names;
    for (const SetColours& set : kSets) names.push_back(set.look);
    return names;
}

}  // namespace game::content
