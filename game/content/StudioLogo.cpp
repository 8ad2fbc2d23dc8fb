#include "game/content/StudioLogo.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Rgb;

const Color Stone = Rgb(0x8E939C);
const Color StoneEdge = Rgb(0x3A3D46);
const Color StoneDark = Rgb(0x5F636C);
const Color Heat = Rgb(0xFF8A1F);
const Color HeatCore = Rgb(0xFFE07A);
const Color Gold = Rgb(0xFFC233);
constexpr float PebbleSize = 440.0f;
constexpr float PebbleY = 60.0f;

engine::Image* Shape(engine::Scene& scene, const char* name, engine::Transform* parent, engine::ImageShape shape,
                     glm::vec2 size, glm::vec2 position, const Color& color, float degrees = 0.0f) {
    engine::Image* image = engine::CreateImage(scene, name, parent, size, color);
    image->SetShape(shape);
    image->SetRaycastTarget(false);
    image->GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
    if (degrees != 0.0f) image->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return image;
}

// A crack: where it starts on the pebble, how long it runs and at what angle.
struct Crack {
    glm::vec2 centre;
    float length;
    float degrees;
};
// In the order they open: two at the first hop, two more at the second, the rest as it splits.
constexpr Crack Cracks[] = {{{10.0f, 150.0f}, 150.0f, 80.0f},   {{-30.0f, 70.0f}, 110.0f, 120.0f},
                            {{40.0f, 0.0f}, 130.0f, 60.0f},     {{-60.0f, -20.0f}, 120.0f, -20.0f},
                            {{20.0f, -110.0f}, 140.0f, 100.0f}, {{110.0f, 60.0f}, 110.0f, 15.0f}};

void GroundShadow(engine::Scene& scene, engine::Transform* picture, float width) {
    Shape(scene, "Shadow", picture, engine::ImageShape::Circle, {width, 70.0f}, {0.0f, PebbleY - 240.0f}, Rgb(0x000000, 0.35f));
}

void Pebble(engine::Scene& scene, engine::Transform* picture, int cracks, bool glowing) {
    if (glowing) {
        engine::Image* halo = Shape(scene, "Halo", picture, engine::ImageShape::Circle, glm::vec2(PebbleSize + 120.0f),
                                    {0.0f, PebbleY}, Rgb(0xFF8A1F, 0.18f));
        halo->SetShadow({0.0f, 0.0f}, 60.0f, Rgb(0xFF8A1F, 0.25f));
    }
    engine::Image* body = Shape(scene, "Pebble", picture, engine::ImageShape::Circle, {PebbleSize, PebbleSize * 0.86f},
                                {0.0f, PebbleY}, Stone);
    body->SetPreserveAspect(false);
    body->SetOutline(12.0f, StoneEdge);
    body->SetShadow({0.0f, -18.0f}, 6.0f, Rgb(0x000000, 0.3f));
    engine::Transform* b = &body->GetTransform();
    Shape(scene, "Shine", b, engine::ImageShape::Circle, {190.0f, 120.0f}, {-90.0f, 90.0f}, Color(1.0f, 1.0f, 1.0f, 0.22f), -25.0f)
        ->SetPreserveAspect(false);
    Shape(scene, "Dent", b, engine::ImageShape::Circle, glm::vec2(46.0f), {110.0f, -80.0f}, Rgb(0x5F636C, 0.7f));
    Shape(scene, "Dent", b, engine::ImageShape::Circle, glm::vec2(30.0f), {-120.0f, -60.0f}, Rgb(0x5F636C, 0.7f));
    Shape(scene, "Dent", b, engine::ImageShape::Circle, glm::vec2(22.0f), {60.0f, 120.0f}, Rgb(0x5F636C, 0.6f));
    for (int i = 0; i < cracks; ++i) {
        const Crack& c = Cracks[i];
        engine::Image* line = Shape(scene, "Crack", b, engine::ImageShape::RoundedRect, {c.length, 16.0f}, c.centre, StoneEdge, c.degrees);
        line->SetCornerRadius(8.0f);
        if (glowing) {
            Shape(scene, "Glow", &line->GetTransform(), engine::ImageShape::RoundedRect, {c.length - 16.0f, 6.0f}, {0.0f, 0.0f}, Heat)
                ->SetCornerRadius(3.0f);
        }
    }
}

// One half of the pebble, `side` -1 for the left; `apart` how far it has moved out, tilting as it goes.
void PebbleHalf(engine::Scene& scene, engine::Transform* picture, float side, float apart) {
    engine::Image* half = Shape(scene, side < 0.0f ? "LeftHalf" : "RightHalf", picture, engine::ImageShape::Circle,
                                {PebbleSize, PebbleSize * 0.86f}, {side * apart, PebbleY - apart * 0.15f}, Stone,
                                side * apart * 0.12f);
    half->SetPreserveAspect(false);
    half->SetFillMethod(engine::FillMethod::Horizontal);
    half->SetFillOrigin(side < 0.0f ? engine::FillOrigin::Left : engine::FillOrigin::Right);
    half->SetFillAmount(0.5f);
    half->SetOutline(12.0f, StoneEdge);
    // The broken face glows where it was hottest.
    engine::Image* face = Shape(scene, "Molten", &half->GetTransform(), engine::ImageShape::RoundedRect, {18.0f, 300.0f},
                                {side * -2.0f, 0.0f}, Heat);
    face->SetCornerRadius(9.0f);
    Shape(scene, "Shine", &half->GetTransform(), engine::ImageShape::Circle, {140.0f, 90.0f}, {side * 110.0f, 90.0f},
          Color(1.0f, 1.0f, 1.0f, 0.2f), side * 20.0f)
        ->SetPreserveAspect(false);
}

void ForgedStar(engine::Scene& scene, engine::Transform* picture, float size) {
    engine::Image* glow = Shape(scene, "StarGlow", picture, engine::ImageShape::Circle, glm::vec2(size * 1.6f), {0.0f, PebbleY},
                                Rgb(0xFFC233, 0.25f));
    glow->SetShadow({0.0f, 0.0f}, size * 0.4f, Rgb(0xFFC233, 0.3f));
    engine::Image* star = Shape(scene, "Star", picture, engine::ImageShape::Star, glm::vec2(size), {0.0f, PebbleY}, Gold);
    star->SetOutline(size * 0.05f, Rgb(0xC97A0A));
    Shape(scene, "StarCore", &star->GetTransform(), engine::ImageShape::Star, glm::vec2(size * 0.5f), {0.0f, size * 0.03f}, HeatCore);
}

void Sparks(engine::Scene& scene, engine::Transform* picture, int count, float radius) {
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(count) + 0.3f;
        const float r = radius * (i % 2 == 0 ? 1.0f : 0.8f);
        const float size = (i % 3 == 0) ? 34.0f : 22.0f;
        Shape(scene, "Spark", picture, i % 2 == 0 ? engine::ImageShape::Star : engine::ImageShape::Circle, glm::vec2(size),
              {std::cos(a) * r, PebbleY + std::sin(a) * r * 0.8f}, i % 2 == 0 ? HeatCore : Heat);
    }
}

void Wordmark(engine::Scene& scene, engine::Transform* picture) {
    engine::Text* name = engine::CreateText(scene, "StudioName", picture, "PEBBLE FORGE", 120.0f, Gold);
    name->SetBold(true);
    name->SetOutline(8.0f, Rgb(0x3A2A1E));
    name->SetRaycastTarget(false);
    name->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, {1000.0f, 150.0f}, {0.0f, -300.0f});
    engine::Text* line = engine::CreateText(scene, "StudioLine", picture, "GAMES FROM THE DEEP", 44.0f, Rgb(0xD9CBE8));
    line->SetBold(true);
    line->SetRaycastTarget(false);
    line->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, {1000.0f, 70.0f}, {0.0f, -395.0f});
}

}  // namespace

std::vector<engine::SceneObject*> BuildStudioLogo(engine::Scene& scene, engine::Transform* parent) {
    std::vector<engine::SceneObject*> pictures;
    for (int i = 0; i < StudioLogoPictures; ++i) {
        engine::RectTransform* picture = engine::CreateUiObject(scene, "LogoPicture" + std::to_string(i), parent, glm::vec2(900.0f));
        engine::Transform* p = &picture->GetTransform();
        switch (i) {
            case 0: GroundShadow(scene, p, 360.0f); Pebble(scene, p, 0, false); break;
            case 1: GroundShadow(scene, p, 380.0f); Pebble(scene, p, 2, false); break;
            case 2: GroundShadow(scene, p, 400.0f); Pebble(scene, p, 4, true); break;
            case 3: GroundShadow(scene, p, 420.0f); Pebble(scene, p, 6, true); Sparks(scene, p, 6, 300.0f); break;
            case 4:
                GroundShadow(scene, p, 480.0f);
                ForgedStar(scene, p, 150.0f);
                PebbleHalf(scene, p, -1.0f, 50.0f);
                PebbleHalf(scene, p, 1.0f, 50.0f);
                break;
            default:
                GroundShadow(scene, p, 560.0f);
                ForgedStar(scene, p, 260.0f);
                PebbleHalf(scene, p, -1.0f, 150.0f);
                PebbleHalf(scene, p, 1.0f, 150.0f);
                Sparks(scene, p, 10, 330.0f);
                Wordmark(scene, p);
                break;
        }
        picture->GetSceneObject().SetActive(false);
        pictures.push_back(&picture->GetSceneObject());
    }
    return pictures;
}

}  // namespace game::content
