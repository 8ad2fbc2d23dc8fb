/*
 * Builds one portrait UI screen out of plain widgets and gives the caller pointers to the ones
 * worth driving. BuildDemoScene makes the canvas and backdrop, then passes the canvas root and one
 * DemoScene to a function per section; each parents its widgets there and stores the pointers it
 * owes. The sections don't use each other's widgets, so what they share is the canvas and the
 * vertical space on it. Layout is by fixed anchors and offsets, except for the level grid, so
 * resizing one card means moving the ones below it by hand.
 */
#include "DemoScene.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameIcon.h"

namespace uitest {

using namespace engine;

namespace {

// Anchors run from 0 to 1 with y upwards, so this is the middle of the parent's top edge and
// offsets from it go down when negative.
const glm::vec2 kTop{0.5f, 1.0f};

// Callers use the result without a null check, so the component's object must already have a
// RectTransform.
RectTransform* RectOf(Component* c) { return c->GetComponent<RectTransform>(); }

// Centred on `position` from an anchor point of the parent.
void Place(Component* c, const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
    RectTransform* r = RectOf(c);
    // The pivot is set last, so the position refers to the centre whatever pivot the rect had
    // before.
    r->SetFixed(anchor, size, position);
    r->SetPivot({0.5f, 0.5f});
}

// A dark see-through pill with an icon at its left end and a bold value.
Text* Pill(Scene& scene, const std::string& name, Transform* parent, Icon icon, const std::string& value, const glm::vec2& anchor,
           const glm::vec2& position) {
    // Returns the value text and not the pill itself; a caller that wants the pill's image has to
    // find it by name.
    Image* pill = CreateImage(scene, name, parent, {300.0f, 96.0f}, Rgb(0x1B1430, 0.45f));
    // Half of the 96-unit height, which makes both ends full half circles. A change of height
    // needs a new radius.
    pill->SetCornerRadius(48.0f);
    RectOf(pill)->SetFixed(anchor, {300.0f, 96.0f}, position);
    Image* picture = CreateImage(scene, "Icon", &pill->GetTransform(), {112.0f, 112.0f}, Color(1.0f));
    picture->SetSprite(icon);
    RectOf(picture)->SetFixed({0.0f, 0.5f}, {112.0f, 112.0f}, {-18.0f, 0.0f});
    Text* text = CreateText(scene, "Value", &pill->GetTransform(), value, 50.0f, Color(1.0f));
    text->SetBold(true);
    text->SetShadow({0.0f, -4.0f}, Rgb(0x000000, 0.35f));
    // The left inset keeps the value clear of the icon, whose right edge lies at most -18 + 112 =
    // 94 units in.
    RectOf(text)->SetStretch({100.0f, 0.0f}, {24.0f, 0.0f});
    return text;
}

void TopBar(Scene& scene, Transform* canvas, DemoScene& demo) {
    Pill(scene, "CoinCounter", canvas, game::GameIcon::Coin, "1,250", {0.0f, 1.0f}, {60.0f, -70.0f});
    // Pill hands back its text, so the pill is looked up by the name it was just given. With the
    // pivot in the same corner as the anchor, the offset is the gap between the two corners.
    RectOf(scene.Find("CoinCounter")->GetComponent<Image>())->SetPivot({0.0f, 1.0f});
    Pill(scene, "LevelCounter", canvas, game::GameIcon::Star, "Lv 12", kTop, {30.0f, -70.0f});
    RectOf(scene.Find("LevelCounter")->GetComponent<Image>())->SetPivot({0.5f, 1.0f});

    // The level timer: a ring track with a radial fill running down from the top.
    Image* track = CreateImage(scene, "TimerTrack", canvas, {120.0f, 120.0f}, Rgb(0x1B1430, 0.45f));
    track->SetShape(ImageShape::Circle);
    RectOf(track)->SetFixed({1.0f, 1.0f}, {120.0f, 120.0f}, {-230.0f, -58.0f});
    RectOf(track)->SetPivot({0.5f, 1.0f});
    Image* fill = CreateImage(scene, "TimerFill", &track->GetTransform(), {96.0f, 96.0f}, Rgb(0xFFC233));
    fill->SetShape(ImageShape::Ring);
    // The 96-unit ring in the 120-unit track leaves a 12-unit rim all round when centred. An
    // amount of 0.7 covers 252 of the 360 degrees.
    fill->SetRingThickness(16.0f);
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillAmount(0.7f);
    demo.timer = fill;

    Button* settings = CreateIconButton(scene, "SettingsButton", canvas, Icon::Settings, 116.0f, Rgb(0x8C6CF0));
    RectOf(settings)->SetFixed({1.0f, 1.0f}, {116.0f, 116.0f}, {-60.0f, -58.0f});
    RectOf(settings)->SetPivot({1.0f, 1.0f});
}

void LevelCompleteWindow(Scene& scene, Transform* canvas, DemoScene& demo) {
    const UiStyle& style = DefaultUiStyle();
    Image* window = CreatePanel(scene, "LevelCompleteWindow", canvas, {940.0f, 800.0f});
    RectOf(window)->SetFixed(kTop, {940.0f, 800.0f}, {0.0f, -240.0f});
    Transform* w = &window->GetTransform();

    Image* ribbon = CreateImage(scene, "Ribbon", w, {680.0f, 130.0f}, style.accent);
    ribbon->SetCornerRadius(40.0f);
    ribbon->SetShadow({0.0f, -12.0f}, 0.0f, Darker(style.accent, 0.3f));
    // The positive y lifts the ribbon over the window's top edge.
    RectOf(ribbon)->SetFixed(kTop, {680.0f, 130.0f}, {0.0f, 60.0f});
    Text* title = CreateText(scene, "Title", &ribbon->GetTransform(), "Level Complete!", style.titleSize, Color(1.0f));
    title->SetBold(true);
    title->SetOutline(4.0f, Darker(style.accent, 0.5f));

    const float starX[3] = {-230.0f, 0.0f, 230.0f};
    const float starY[3] = {-150.0f, -115.0f, -150.0f};
    for (int i = 0; i < 3; ++i) {
        // The size given here is provisional: SetFixed below replaces it, with 230 for the middle
        // star and 190 for the outer two. The middle one also sits 35 units higher.
        Image* star = CreateImage(scene, "Star" + std::to_string(i + 1), w, {190.0f, 190.0f}, Color(1.0f));
        star->SetSprite(game::GameIcon::Star);
        if (i == 2) star->SetColor({0.35f, 0.3f, 0.4f, 0.35f});  // a star not earned
        RectOf(star)->SetFixed(kTop, {i == 1 ? 230.0f : 190.0f, i == 1 ? 230.0f : 190.0f}, {starX[i], starY[i]});
    }

    Text* message = CreateText(scene, "Message", w,
                               "You earned <color=#F29A0E><b>+120</b></color> coins!<br><size=34><color=#8A7563>Best time 0:42 "
                               "\u2022 3 goblins flattened</color></size>",
                               46.0f, style.textDark);
    // The anchors span the window's width, so the size delta's x is added to that width: 940 - 80
    // = 860 units of text. Both anchors share one y, so its 130 is the plain height.
    RectOf(message)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(message)->SetPivot({0.5f, 1.0f});
    RectOf(message)->SetSizeDelta({-80.0f, 130.0f});
    RectOf(message)->SetAnchoredPosition({0.0f, -370.0f});
    demo.message = message;

    // Experience bar with the level badge at its left end.
    Slider* xp = CreateSlider(scene, "XPBar", w, {640.0f, 56.0f}, style.secondary, false);
    RectOf(xp)->SetFixed(kTop, {640.0f, 56.0f}, {40.0f, -512.0f});
    // The "62 / 100 XP" label below is fixed text that repeats this value by hand; change both
    // together.
    xp->SetValue(0.62f);
    demo.xpBar = xp;
    Image* badge = CreateImage(scene, "XPLevel", w, {110.0f, 110.0f}, style.secondary);
    badge->SetShape(ImageShape::Circle);
    badge->SetOutline(7.0f, Color(1.0f));
    // The badge is a child of the window, not of the bar, and is lined up by numbers. The bar's
    // left end is at 40 - 320 = -280 and the badge spans -355 to -245, so it covers the first 35
    // units. Both have their middle at -540 (485 + 55 and 512 + 28).
    RectOf(badge)->SetFixed(kTop, {110.0f, 110.0f}, {-300.0f, -485.0f});
    Text* badgeText = CreateText(scene, "XPLevelText", &badge->GetTransform(), "7", 54.0f, Color(1.0f));
    badgeText->SetBold(true);
    badgeText->SetOutline(3.0f, Darker(style.secondary, 0.5f));
    Text* xpText = CreateText(scene, "XPAmount", &xp->GetTransform(), "<b>62</b> / 100 XP", 32.0f, Color(1.0f));
    xpText->SetShadow({0.0f, -3.0f}, Rgb(0x000000, 0.4f));

    Button* next = CreateButton(scene, "ContinueButton", w, "Continue", {400.0f, 140.0f}, style.primary);
    RectOf(next)->SetFixed({0.5f, 0.0f}, {400.0f, 140.0f}, {-210.0f, 60.0f});
    RectOf(next)->SetPivot({0.5f, 0.0f});
    demo.continueButton = next;
    Button* twice = CreateButton(scene, "DoubleCoinsButton", w, "x2 Coins", {400.0f, 140.0f}, style.gold);
    // The two buttons mirror each other about the middle: 400 wide at -210 and 210, they leave a
    // gap of 20.
    RectOf(twice)->SetFixed({0.5f, 0.0f}, {400.0f, 140.0f}, {210.0f, 60.0f});
    RectOf(twice)->SetPivot({0.5f, 0.0f});
    twice->SetInteractable(false);
    demo.doubleButton = twice;
}

void SettingsCard(Scene& scene, Transform* canvas, DemoScene& demo) {
    const UiStyle& style = DefaultUiStyle();
    Image* card = CreatePanel(scene, "SettingsCard", canvas, {940.0f, 300.0f});
    RectOf(card)->SetFixed(kTop, {940.0f, 300.0f}, {0.0f, -1090.0f});
    Transform* c = &card->GetTransform();
    // Rows hang from the nearest corner and Place centres each widget, so x is a middle, not an
    // edge: the 360-unit slider at 340 spans 160 to 520, between the sound icon ending at 132 and
    // the vibration icon starting at 598.
    const glm::vec2 topLeft{0.0f, 1.0f}, bottomLeft{0.0f, 0.0f};

    Image* sound = CreateImage(scene, "SoundIcon", c, {84.0f, 84.0f}, style.secondary);
    sound->SetSprite(Icon::Sound);
    Place(sound, topLeft, {84.0f, 84.0f}, {90.0f, -80.0f});
    Slider* volume = CreateSlider(scene, "VolumeSlider", c, {360.0f, 44.0f}, style.primary);
    Place(volume, topLeft, {360.0f, 44.0f}, {340.0f, -80.0f});
    volume->SetValue(0.8f);
    demo.volume = volume;

    Image* buzz = CreateImage(scene, "VibrationIcon", c, {84.0f, 84.0f}, style.secondary);
    buzz->SetSprite(Icon::Vibration);
    Place(buzz, topLeft, {84.0f, 84.0f}, {640.0f, -80.0f});
    Toggle* vibration = CreateToggle(scene, "VibrationToggle", c, 84.0f);
    Place(vibration, topLeft, {84.0f, 84.0f}, {800.0f, -80.0f});
    vibration->SetIsOn(true);
    demo.vibration = vibration;

    InputField* field =
        CreateInputField(scene, "LevelNumberInput", c, {400.0f, 104.0f}, "Level number", ContentType::IntegerNumber);
    Place(field, bottomLeft, {400.0f, 104.0f}, {250.0f, 85.0f});
    // The field starts with text in it, so typing in a test begins from "12" and not from an empty
    // field.
    field->SetText("12");
    demo.levelInput = field;
    Dropdown* dungeon = CreateDropdown(scene, "LevelSkinDropdown", c, {420.0f, 104.0f}, {"Mossy Crypt", "Lava Cave", "Ice Hall"});
    // Anchored to the right corner, hence the negative x. In the 940-unit card it spans 480 to
    // 900, 30 units clear of the input field.
    Place(dungeon, {1.0f, 0.0f}, {420.0f, 104.0f}, {-250.0f, 85.0f});
    demo.dungeon = dungeon;
}

void LevelSelector(Scene& scene, Transform* canvas, DemoScene& demo) {
    const UiStyle& style = DefaultUiStyle();
    Image* card = CreatePanel(scene, "LevelSelector", canvas, {940.0f, 320.0f});
    card->SetColor(Rgb(0xFBE9CF));
    RectOf(card)->SetFixed(kTop, {940.0f, 320.0f}, {0.0f, -1400.0f});

    ScrollRect* scroll = CreateScrollView(scene, "LevelSelectorScroll", &card->GetTransform(), {900.0f, 300.0f});
    // Stretching replaces the creation size: the insets leave 900 by 290 of the 940 by 320 card.
    RectOf(scroll)->SetStretch({20.0f, 15.0f}, {20.0f, 15.0f});
    demo.levels = scroll;
    RectTransform* content = scroll->Content();
    GridLayoutGroup* grid = content->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({190.0f, 190.0f});
    grid->SetSpacing({24.0f, 24.0f});
    // Four 190-unit cells with three 24-unit gaps take 832 units of the 900 available. Twelve
    // levels make three rows, 618 units tall before padding, so the content is taller than the
    // view and can scroll.
    grid->SetColumnCount(4);
    grid->SetPadding(0.0f, 0.0f, 40.0f, 40.0f);
    grid->SetFitHeight(true);

    for (int level = 1; level <= 12; ++level) {
        // Levels 1 to 5 are beaten, 6 is the current one and 7 to 12 are locked.
        const bool beaten = level < 6, current = level == 6;
        const Color face = beaten ? Rgb(0x7ED36A) : current ? style.accent : Rgb(0xB7AFC4);
        Image* button = CreateImage(scene, "Level " + std::to_string(level), &content->GetTransform(), {190.0f, 190.0f}, face);
        button->SetCornerRadius(36.0f);
        button->SetShadow({0.0f, -10.0f}, 0.0f, Darker(face, 0.3f));
        // The button is added to a bare image rather than made by CreateButton, so its state and
        // colours are set here.
        Button* b = button->GetSceneObject().AddComponent<Button>();
        b->SetInteractable(beaten || current);
        b->SetColors({Color(1.0f), Color(0.85f, 0.85f, 0.85f, 1.0f), Color(1.0f)});
        Transform* t = &button->GetTransform();
        Image* picture = CreateImage(scene, "Picture", t, {120.0f, 120.0f}, Color(1.0f));
        picture->SetSprite(beaten || current ? game::GameIcon::Goblin : Icon::Lock);
        // Kept out of hit tests, so a tap on the picture lands on the level's own image beneath
        // it.
        picture->SetRaycastTarget(false);
        RectOf(picture)->SetAnchoredPosition({0.0f, 14.0f});
        if (beaten) picture->GetTransform().SetLocalScale({1.0f, 0.55f, 1.0f});  // flattened
        Text* number = CreateText(scene, "Number", t, std::to_string(level), 44.0f, Color(1.0f), TextAnchor::LowerCenter);
        number->SetBold(true);
        number->SetOutline(3.0f, Darker(face, 0.5f));
        RectOf(number)->SetStretch({0.0f, 8.0f}, {0.0f, 0.0f});
        // The loop doesn't run at all for a level not beaten. A beaten one shows level % 3 + 1
        // bright stars and dims the rest: level 1 has two, level 2 three, level 3 one. Child names
        // repeat in every cell, so look them up under their "Level N" parent.
        for (int s = 0; beaten && s < 3; ++s) {
            Image* nugget = CreateImage(scene, "Nugget", t, {52.0f, 52.0f},
                                        s < (level % 3) + 1 ? Color(1.0f) : Color(0.3f, 0.3f, 0.3f, 0.4f));
            nugget->SetSprite(game::GameIcon::Star);
            nugget->SetRaycastTarget(false);
            RectOf(nugget)->SetFixed({0.5f, 1.0f}, {52.0f, 52.0f}, {-56.0f + 56.0f * static_cast<float>(s), 6.0f});
        }
    }
}

void NavigationBar(Scene& scene, Transform* canvas) {
    Image* bar = CreateImage(scene, "NavBar", canvas, {1080.0f, 200.0f}, Rgb(0x1B1430, 0.55f));
    RectTransform* r = RectOf(bar);
    // Anchored along the whole bottom edge, the bar takes its width from the canvas with a delta
    // of 0, and its height becomes 180 in place of the 200 it was created with.
    r->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    r->SetPivot({0.5f, 0.0f});
    r->SetSizeDelta({0.0f, 180.0f});
    r->SetAnchoredPosition({0.0f, 0.0f});
    const struct {
        const char* name;
        Icon icon;
        Color color;
        float x;
    } items[] = {{"ShopButton", Icon::Shop, Rgb(0xFF9A1F), -330.0f},
                 {"HomeButton", Icon::Home, Rgb(0x3CA2F0), -110.0f},
                 {"SoundButton", Icon::SoundOff, Rgb(0x8C6CF0), 110.0f},
                 {"CloseButton", Icon::Close, Rgb(0xFF5E5B), 330.0f}};
    // Middles are 220 apart and symmetric about the bar's centre, which leaves 96 units between
    // the 124-unit buttons. Nothing goes into DemoScene, so these are reached by name.
    for (const auto& item : items) {
        Button* b = CreateIconButton(scene, item.name, &bar->GetTransform(), item.icon, 124.0f, item.color);
        RectOf(b)->SetAnchoredPosition({item.x, 6.0f});
    }
}

}  // namespace

DemoScene BuildDemoScene(Scene& scene) {
    // Has to stay a named local: it keeps the scope open until the function returns, around the
    // creation of every widget below.
    Scene::BuildScope build(scene);
    DemoScene demo;
    Canvas* canvas = CreateCanvas(scene, "Canvas");
    Transform* root = &canvas->GetTransform();

    // A dungeon-night backdrop standing in for the 3D level behind the interface.
    Image* backdrop = CreateImage(scene, "Backdrop", root, {0.0f, 0.0f}, Rgb(0x33407A));
    RectOf(backdrop)->SetStretch();
    // Covers the whole canvas, so it must not take part in hit tests.
    backdrop->SetRaycastTarget(false);
    const struct {
        float x, y, r, a;
    } blobs[] = {{0.15f, 0.85f, 260, 0.10f}, {0.9f, 0.6f, 340, 0.08f}, {0.2f, 0.3f, 300, 0.07f}, {0.8f, 0.1f, 220, 0.09f}};
    // Here x and y are fractions of the canvas, so the glows keep their relative places on other
    // screen shapes, while r is a radius in canvas units: 260 gives a 520-unit circle. Centred
    // pivots let some run off the edge.
    for (const auto& b : blobs) {
        Image* blob = CreateImage(scene, "Glow", root, glm::vec2(b.r * 2.0f), Color(0.7f, 0.8f, 1.0f, b.a));
        blob->SetShape(ImageShape::Circle);
        blob->SetRaycastTarget(false);
        RectOf(blob)->SetFixed({b.x, b.y}, glm::vec2(b.r * 2.0f));
        RectOf(blob)->SetPivot({0.5f, 0.5f});
    }

    TopBar(scene, root, demo);
    LevelCompleteWindow(scene, root, demo);
    SettingsCard(scene, root, demo);
    LevelSelector(scene, root, demo);
    NavigationBar(scene, root);
    // By now each field has been set by one of the sections. The pointers don't own their widgets,
    // so they are of use only while the scene's objects live.
    return demo;
}

}  // namespace uitest
