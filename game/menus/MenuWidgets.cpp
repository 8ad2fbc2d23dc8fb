/*
 * Builds the menu's shared widgets out of plain images and texts, and hands back the part its
 * caller goes on working with: the shell's pointers, a rock's rect or a text to update. Everything
 * is created under the given parent, with children placed relative to their own widget so that
 * they move and scale with it. CreateWindowShell returns a hidden window, which the caller fills
 * through `card` and opens by activating `root`.
 */
#include "game/menus/MenuWidgets.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/WindowUIAnimation.h"

namespace game::menu {

using engine::Color;
using engine::Rgb;

// The pivot is the middle whatever the anchor, so `position` says where the rect's centre goes.
// The close button, 110 wide and centred 20 left of the card's right edge, therefore sticks out 35
// beyond it.
void Place(engine::RectTransform* rect, const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
    rect->SetFixed(anchor, size, position);
    rect->SetPivot({0.5f, 0.5f});
}

WindowShell CreateWindowShell(engine::Scene& scene, const std::string& name, engine::Transform* parent, const std::string& title,
                              const WindowLook& look) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    WindowShell shell;
    engine::RectTransform* root = engine::CreateUiObject(scene, name, parent);
    root->SetStretch();
    shell.root = &root->GetSceneObject();

    // Dims the level and keeps its taps from reaching the buttons under the window.
    engine::Image* backdrop =
        engine::CreateImage(scene, "Backdrop", &root->GetTransform(), glm::vec2(0.0f), Rgb(0x140E24, 0.55f));
    backdrop->GetComponent<engine::RectTransform>()->SetStretch({0.0f, look.backdropBottomInset}, {0.0f, 0.0f});

    engine::Image* card = engine::CreatePanel(scene, "Card", &root->GetTransform(), look.cardSize);
    auto* cardRect = card->GetComponent<engine::RectTransform>();
    cardRect->SetFixed({0.5f, 1.0f}, look.cardSize, {0.0f, look.cardTop});
    // Grows from its middle, the way a window pops open.
    cardRect->SetPivot({0.5f, 0.5f});
    // With the pivot in the middle the position means the card's centre, so half the height comes
    // off to keep the top edge at `cardTop`: by default -330 - 625 = -955.
    cardRect->SetAnchoredPosition({0.0f, look.cardTop - look.cardSize.y * 0.5f});
    // Starts at nothing; the WindowUIAnimation added below grows it.
    card->GetTransform().SetLocalScale(glm::vec3(0.0f));
    shell.card = &card->GetTransform();

    engine::Image* inner = engine::CreateImage(scene, "Inner", shell.card, glm::vec2(0.0f), Rgb(0xF6E7CF));
    inner->SetCornerRadius(28.0f);
    // The larger top inset leaves room for the ribbon, which reaches 130 - 55 = 75 into the card,
    // so 35 stays free beneath it.
    inner->GetComponent<engine::RectTransform>()->SetStretch({36.0f, 36.0f}, {36.0f, 110.0f});

    engine::Image* ribbon = engine::CreateImage(scene, "Ribbon", shell.card, {620.0f, 130.0f}, look.ribbon);
    ribbon->SetCornerRadius(44.0f);
    ribbon->SetShadow({0.0f, -12.0f}, 0.0f, engine::Darker(look.ribbon, 0.3f));
    ribbon->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 1.0f}, {620.0f, 130.0f}, {0.0f, 55.0f});
    engine::Text* heading = engine::CreateText(scene, "Title", &ribbon->GetTransform(), title, style.titleSize, Color(1.0f));
    heading->SetBold(true);
    heading->SetWrap(false);  // a title too long for its ribbon shrinks
    heading->SetOutline(4.0f, engine::Darker(look.ribbon, 0.5f));

    // Without a name `closeButton` stays null, so callers must check it. With one, the button
    // still has no click action from here; the caller connects it.
    if (!look.closeButtonName.empty()) {
        shell.closeButton =
            engine::CreateIconButton(scene, look.closeButtonName, shell.card, engine::Icon::Close, 110.0f, style.danger);
        Place(shell.closeButton->GetComponent<engine::RectTransform>(), {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -10.0f});
        shell.closeButton->SetCancelRole(engine::CancelRole::ClosesWindow);
    }

    // The animation gets the card alone, so the backdrop covers its full area from the start
    // instead of growing too.
    shell.root->AddComponent<WindowUIAnimation>()->Configure({.group = cardRect});
    shell.root->SetActive(false);
    return shell;
}

engine::RectTransform* CreateRock(engine::Scene& scene, const std::string& name, engine::Transform* parent, float diameter,
                                  const glm::vec2& position) {
    engine::Image* rock = engine::CreateImage(scene, name, parent, glm::vec2(diameter), Rgb(0x8E8A96));
    rock->SetShape(engine::ImageShape::Circle);
    rock->SetOutline(7.0f, Rgb(0x4A4452));
    rock->SetShadow({0.0f, -10.0f}, 12.0f, Rgb(0x000000, 0.35f));
    // A rock lies over an open window, and as a raycast target it would catch taps meant for the
    // controls under it. The dents are images of their own and need the same.
    rock->SetRaycastTarget(false);
    auto* rect = rock->GetComponent<engine::RectTransform>();
    Place(rect, {0.5f, 1.0f}, glm::vec2(diameter), position);
    // A light cap and a few dents give it some roundness and grit.
    const struct {
        // Offsets from the rock's centre and sizes are shares of the diameter: on a rock of 200
        // the cap is 84 across at (-32, 36). Keep each mark within 0.5 of the centre or it pokes
        // out of the circle; the cap reaches about 0.45.
        float x, y, size;
        Color color;
    } marks[] = {{-0.16f, 0.18f, 0.42f, Rgb(0xB3AFBA, 0.8f)},
                 {0.2f, -0.12f, 0.2f, Rgb(0x6A6573)},
                 {-0.18f, -0.24f, 0.14f, Rgb(0x6A6573)},
                 {0.08f, 0.26f, 0.1f, Rgb(0x6A6573)}};
    for (const auto& m : marks) {
        engine::Image* mark = engine::CreateImage(scene, "Dent", &rock->GetTransform(), glm::vec2(diameter * m.size), m.color);
        mark->SetShape(engine::ImageShape::Circle);
        mark->SetRaycastTarget(false);
        mark->GetComponent<engine::RectTransform>()->SetAnchoredPosition({diameter * m.x, diameter * m.y});
    }
    return rect;
}

engine::Text* CreateValuePill(engine::Scene& scene, const std::string& name, engine::Transform* parent, engine::Icon icon,
                              const glm::vec2& size) {
    engine::Image* pill = engine::CreateImage(scene, name, parent, size, Rgb(0x1B1430, 0.55f));
    // Half the height as radius turns the ends into half circles.
    pill->SetCornerRadius(size.y * 0.5f);
    engine::Image* picture = engine::CreateImage(scene, "Icon", &pill->GetTransform(), glm::vec2(size.y * 1.15f), Color(1.0f));
    picture->SetSprite(icon);
    picture->SetRaycastTarget(false);
    picture->GetComponent<engine::RectTransform>()->SetFixed({0.0f, 0.5f}, glm::vec2(size.y * 1.15f), {-size.y * 0.2f, 0.0f});
    engine::Text* value = engine::CreateText(scene, name + "Text", &pill->GetTransform(), "0", size.y * 0.52f, Color(1.0f));
    value->SetBold(true);
    value->SetShadow({0.0f, -4.0f}, Rgb(0x000000, 0.35f));
    // The text begins where the icon ends: the icon starts 0.2 heights outside the pill and is
    // 1.15 wide, which leaves 0.95 inside. Change these three together.
    value->GetComponent<engine::RectTransform>()->SetStretch({size.y * 0.95f, 0.0f}, {size.y * 0.3f, 0.0f});
    return value;
}

engine::Text* CreateOutlinedLabel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                  const std::string& text, float size, const Color& color) {
    engine::Text* label = engine::CreateText(scene, name, parent, text, size, color);
    label->SetBold(true);
    // Outline and shadow grow with the font, so a label of size 100 gets 9 and 8 and small text is
    // not swamped.
    label->SetOutline(size * 0.09f, Rgb(0x2A1C3A, 0.95f));
    label->SetShadow({0.0f, -size * 0.08f}, Rgb(0x000000, 0.4f));
    return label;
}

}  // namespace game::menu
