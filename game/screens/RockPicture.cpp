#include "game/screens/RockPicture.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game {
namespace {

struct RockColours {
    std::string_view sprite;
    engine::Color body;
};

// One colour per rock of the catalogue, close to its material.
constexpr RockColours kRocks[] = {
    {"skin_pebble", {0.62f, 0.60f, 0.58f, 1.0f}},   {"skin_sandstone", {0.86f, 0.68f, 0.42f, 1.0f}},
    {"skin_moss", {0.42f, 0.62f, 0.34f, 1.0f}},     {"skin_iron", {0.45f, 0.48f, 0.55f, 1.0f}},
    {"skin_cobalt", {0.22f, 0.40f, 0.85f, 1.0f}},   {"skin_magma", {0.92f, 0.36f, 0.16f, 1.0f}},
    {"skin_crystal", {0.58f, 0.88f, 0.95f, 1.0f}},
};

}  // namespace

void RockPicture::SetSprite(const std::string& sprite) {
    _sprite = sprite;
    engine::Color body{0.55f, 0.55f, 0.55f, 1.0f};
    for (const RockColours& rock : kRocks) {
        if (rock.sprite == sprite) body = rock.body;
    }
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetShape(engine::ImageShape::Circle);
        image->SetColor(body);
        image->SetOutline(8.0f, engine::Darker(body, 0.35f));
    }
}

}  // namespace game
