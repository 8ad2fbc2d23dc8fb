#include "game/scenes/LevelSelectorBuilder.h"

// Sizes are reference pixels of the 1080x1920 canvas.

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/BurstLoop.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelSelectorScroll.h"
#include "game/screens/UiParticleBurst.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;
using engine::Transform;

const glm::vec2 Cell{LevelSelectorBuilder::CellWidth, LevelSelectorBuilder::CellHeight};
constexpr float StarRowY = 48.0f;   // from the bottom edge
constexpr float StarSize = 74.0f;
constexpr float StarGap = 84.0f;

engine::RectTransform* RectOf(const engine::Component* c) { return c->GetComponent<engine::RectTransform>(); }

engine::Image* Picture(engine::Scene& scene, const std::string& name, Transform* parent, Icon icon, glm::vec2 size,
                       glm::vec2 anchor, glm::vec2 position) {
    engine::Image* image = engine::CreateImage(scene, name, parent, size, Color(1.0f));
    image->SetSprite(icon);
    image->SetPreserveAspect(false);
    image->SetRaycastTarget(false);
    RectOf(image)->SetFixed(anchor, size, position);
    return image;
}

engine::Image* Blob(engine::Scene& scene, const std::string& name, Transform* parent, engine::ImageShape shape, glm::vec2 size,
                    glm::vec2 anchor, glm::vec2 position, const Color& color) {
    engine::Image* image = engine::CreateImage(scene, name, parent, size, color);
    image->SetShape(shape);
    image->SetPreserveAspect(false);
    image->SetRaycastTarget(false);
    RectOf(image)->SetFixed(anchor, size, position);
    return image;
}

engine::SceneObject* Group(engine::Scene& scene, const std::string& name, Transform* parent) {
    engine::RectTransform* rect = engine::CreateUiObject(scene, name, parent);
    rect->SetStretch();
    rect->GetSceneObject().SetActive(false);
    return &rect->GetSceneObject();
}

// A beaten level: the goblin lies flat in a splat, with the three star places under it.
engine::SceneObject* FlattenedGoblin(engine::Scene& scene, Transform* face) {
    engine::SceneObject* group = Group(scene, "FlattenedGoblin", face);
    Transform* g = &group->GetTransform();
    Blob(scene, "Splat", g, engine::ImageShape::Circle, {220.0f, 70.0f}, {0.5f, 0.0f}, {0.0f, 128.0f}, Rgb(0x2F6B26, 0.35f));
    engine::Image* goblin = Picture(scene, "Goblin", g, Icon::Goblin, {170.0f, 64.0f}, {0.5f, 0.0f}, {0.0f, 130.0f});
    goblin->SetColor(Rgb(0xC8D8C0));
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = Picture(scene, "StarSlot", g, Icon::Star, glm::vec2(StarSize), {0.5f, 0.0f},
                                      {StarGap * static_cast<float>(i - 1), StarRowY});
        slot->SetColor(Rgb(0x3B2D4F, 0.22f));
    }
    return group;
}

engine::SceneObject* AliveGoblin(engine::Scene& scene, Transform* face) {
    engine::SceneObject* group = Group(scene, "AliveGoblin", face);
    Picture(scene, "Goblin", &group->GetTransform(), Icon::Goblin, glm::vec2(130.0f), {0.5f, 0.0f}, {0.0f, 120.0f});
    return group;
}

// A locked level: a dark cave mouth with a padlock.
engine::SceneObject* CaveLock(engine::Scene& scene, Transform* face) {
    engine::SceneObject* group = Group(scene, "CaveLock", face);
    Transform* g = &group->GetTransform();
    engine::Image* cave = Blob(scene, "Cave", g, engine::ImageShape::RoundedRect, {190.0f, 150.0f}, {0.5f, 0.0f}, {0.0f, 100.0f},
                               Rgb(0x1A1424));
    cave->SetCornerRadius(70.0f);
    cave->SetOutline(8.0f, Rgb(0x6A6273));
    Picture(scene, "Lock", g, Icon::Lock, glm::vec2(100.0f), {0.5f, 0.0f}, {0.0f, 95.0f});
    return group;
}

engine::Template LevelButtonTemplate() {
    return [](engine::Scene& scene) {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        engine::Image* face = engine::CreateImage(scene, "LevelButton", nullptr, Cell, style.panel);
        face->SetCornerRadius(44.0f);
        engine::SceneObject& object = face->GetSceneObject();
        auto* button = object.AddComponent<engine::Button>();
        button->SetColors({Color(1.0f), Color(0.85f, 0.85f, 0.85f, 1.0f), Color(0.7f, 0.7f, 0.7f, 0.6f)});
        auto* level = object.AddComponent<LevelButton>();
        button->OnClick().AddListener([level] { level->OnClick(); });
        level->_face = face;
        Transform* f = &object.GetTransform();

        engine::Text* number = engine::CreateText(scene, "LevelText", f, "1", 84.0f, style.textDark);
        number->SetBold(true);
        number->SetRaycastTarget(false);
        RectOf(number)->SetFixed({0.5f, 1.0f}, {340.0f, 100.0f}, {0.0f, -62.0f});
        level->_levelText = number;

        level->_flattenedGoblin = FlattenedGoblin(scene, f);
        level->_aliveGoblin = AliveGoblin(scene, f);
        level->_caveLock = CaveLock(scene, f);
        engine::Ref<engine::SceneObject> LevelButton::*pepas[] = {&LevelButton::_pepa1, &LevelButton::_pepa2, &LevelButton::_pepa3};
        for (int i = 0; i < 3; ++i) {
            engine::Image* star = Picture(scene, "Pepa" + std::to_string(i + 1), f, Icon::Star, glm::vec2(StarSize), {0.5f, 0.0f},
                                          {StarGap * static_cast<float>(i - 1), StarRowY});
            star->GetSceneObject().SetActive(false);
            level->*pepas[i] = &star->GetSceneObject();
        }

        engine::Text* play = engine::CreateText(scene, "PlayCaption", f, "PLAY", 52.0f, Color(1.0f));
        play->SetBold(true);
        play->SetOutline(4.0f, engine::Darker(style.gold, 0.5f));
        play->SetRaycastTarget(false);
        RectOf(play)->SetFixed({0.5f, 0.0f}, {300.0f, 70.0f}, {0.0f, 50.0f});
        play->GetSceneObject().SetActive(false);
        level->_playCaption = &play->GetSceneObject();

        UiBurstSettings sparkle;
        sparkle.count = 10;
        sparkle.distance = 190.0f;
        sparkle.sparkSize = 30.0f;
        sparkle.lifetime = 0.7f;
        sparkle.colors = {Color(1.0f), Rgb(0xFFF1B8)};
        sparkle.starsAmongDots = true;
        sparkle.playOnStart = false;
        sparkle.destroyWhenDone = false;
        engine::RectTransform* particles = engine::CreateUiObject(scene, "CurrentLevelParticles", f, glm::vec2(10.0f));
        particles->SetFixed({0.5f, 0.0f}, glm::vec2(10.0f), {0.0f, 185.0f});
        particles->GetSceneObject().AddComponent<UiParticleBurst>(sparkle);
        particles->GetSceneObject().AddComponent<BurstLoop>();
        particles->GetSceneObject().SetActive(false);
        level->_currentLevelParticles = &particles->GetSceneObject();
        return &object;
    };
}

}  // namespace

LevelSelectorScroll* LevelSelectorBuilder::Build(engine::Scene& scene, engine::SceneObject* window) {
    engine::Transform* cardTransform = window ? window->GetTransform().Find("Card") : nullptr;
    if (!cardTransform) return nullptr;
    const engine::UiStyle& style = engine::DefaultUiStyle();
    Transform* card = cardTransform;

    engine::ScrollRect* scroll = engine::CreateScrollView(scene, "LevelSelectorScroll", card, {800.0f, 1000.0f});
    RectOf(scroll)->SetStretch({50.0f, 230.0f}, {50.0f, 140.0f});
    scroll->SetDecelerationRate(0.12f);
    scroll->SetScrollSensitivity(Cell.y * 0.5f);
    engine::RectTransform* content = scroll->Content();
    content->GetSceneObject().SetName("ButtonHolder");
    auto* grid = content->GetSceneObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(Cell);
    grid->SetSpacing({34.0f, 34.0f});
    grid->SetColumnCount(2);
    grid->SetPadding(0.0f, 0.0f, 24.0f, 24.0f);
    grid->SetFitHeight(true);

    auto* selector = scroll->GetSceneObject().AddComponent<LevelSelectorScroll>();
    selector->_scrollRect = scroll;
    selector->_contentGridLayout = grid;
    selector->_contentPanel = content;
    selector->_buttonHolder = &content->GetSceneObject();
    selector->_levelButtonTemplate = LevelButtonTemplate();
    scroll->OnValueChanged().AddListener([selector](glm::vec2 position) { selector->LevelSelectorScrolled(position); });

    engine::Button* next = engine::CreateButton(scene, "SelectMaxLevelButton", card, "Next level", {560.0f, 140.0f}, style.primary);
    RectOf(next)->SetFixed({0.5f, 0.0f}, {560.0f, 140.0f}, {0.0f, 60.0f});
    next->OnClick().AddListener([selector] { selector->SelectMaxLevel(); });
    return selector;
}

}  // namespace game
