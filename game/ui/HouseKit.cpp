/*
 * Composes dialogs, switch buttons and settings rows as Widget descriptions, which become scene
 * objects when Build walks them. Work that needs real components, such as tying a button to a
 * slider, waits in Then steps that run on the built object. Steps find their partners through
 * child order or a Ref filled earlier, so the order of widgets in a table matters.
 */
#include "game/ui/HouseKit.h"

#include "game/menus/ToggleableButton.h"
#include "game/menus/WindowUIAnimation.h"

namespace game::ui {

Widget LightLabel(std::string name, std::string text, float size) {
    return Label(std::move(name), std::move(text), size).Light();
}

Widget Dialog(std::string name, std::string title, const DialogOptions& look, std::vector<Widget> content) {
    Widget card = Panel(look.cardName, look.cardSize).At(Centre, look.offset);
    Widget ribbon = Ribbon(std::move(title), look.ribbonWidth, engine::DefaultUiStyle().accent);
    if (look.emblem != engine::Icon::None) {
        ribbon.With({Image("Emblem", {124.0f, 124.0f}, engine::DefaultUiStyle().accent)
                         .Circle()
                         .Edge(5.0f, engine::Color(1.0f))
                         .NoRaycast()
                         .At(Left, {-50.0f, 0.0f})
                         .With({Picture("Icon", look.emblem, 76.0f)})});
    }
    card.children.push_back(std::move(ribbon));
    card.With(std::move(content));
    // Stretch, not the zero size, decides how large the shade is.
    Widget shade = Image(std::move(name), glm::vec2(0.0f), engine::Rgb(0x120C20, 0.62f)).Stretch();
    if (look.popsOpen) {
        card.Scale({0.0f, 0.0f});
        // Build makes children before it runs steps, so the card already exists here, and as the
        // shade's one child it is the front one. It starts at scale zero for WindowUIAnimation to
        // grow.
        shade.Then([](engine::SceneObject& window) {
            auto* rect = window.GetTransform().Children().front()->GetSceneObject().GetComponent<engine::RectTransform>();
            window.AddComponent<WindowUIAnimation>()->Configure({.group = rect});
        });
    }
    return shade.With({std::move(card)}).Hidden();
}

Widget IconSwitchButton(std::string name, engine::Icon on, engine::Icon off, float size, engine::Ref<ToggleableButton>& icon) {
    return RoundButton(std::move(name), on, engine::DefaultUiStyle().secondary, size)
        .Then([on, off](engine::SceneObject& button) {
            // The button's front child is taken as the picture to switch, so the icon's Image must
            // stay first under the button.
            auto* image = button.GetTransform().Children().front()->GetSceneObject().GetComponent<engine::Image>();
            button.AddComponent<ToggleableButton>(on, off, image);
        })
        .Into(icon);
}

std::vector<Widget> SwitchRow(const std::string& caption, std::string buttonName, engine::Icon on, engine::Icon off,
                              std::string sliderName, float y, std::function<void()> onChange,
                              engine::Ref<ToggleableButton>& icon, engine::Ref<engine::Slider>& slider) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // The icon button must stay before the slider: the slider's step reads `icon` while the row is
    // being built. That step holds `icon` by reference, so the Ref has to outlive the build and
    // not just this call.
    return {
        IconSwitchButton(std::move(buttonName), on, off, 130.0f, icon).At(Top, {-320.0f, y}),
        Label(caption + "Caption", caption, style.bodySize + 6.0f, style.textDark)
            .Align(engine::TextAnchor::MiddleLeft)
            .At(Top, {-60.0f, y}, {330.0f, 100.0f}),
        Slider(std::move(sliderName), {190.0f, 64.0f}, style.primary)
            .At(Top, {290.0f, y})
            .Into(slider)
            .Then([onChange = std::move(onChange), &icon](engine::SceneObject& made) {
                // The switch is the setting; the icon shows it and flips it.
                ToggleableButton* toggle = icon.Get();
                auto* bar = made.GetComponent<engine::Slider>();
                bar->SetWholeNumbers(true);
                // A tap flips the icon first and then moves the slider to match: from off,
                // ShowsActive turns true and the bar is set to 1. onChange is left to the slider's
                // own listener.
                toggle->GetComponent<engine::Button>()->OnClick().AddListener([toggle, bar] {
                    toggle->SwapSprite();
                    bar->SetValue(toggle->ShowsActive() ? 1.0f : 0.0f);
                });
                // The icon is brought in line before onChange runs, so the callback finds both
                // showing the same state.
                bar->OnValueChanged().AddListener([onChange, toggle](float value) {
                    toggle->ShowActive(value >= 1.0f);
                    onChange();
                });
            }),
    };
}

}  // namespace game::ui
