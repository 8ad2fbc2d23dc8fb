#include "game/scenes/LevelHudBuilder.h"

// Sections: helpers | top bar | level-complete window | pause window | level-up popup | fail notice | Build.
// Sizes are reference pixels of the 1080x1920 canvas.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/DeadGoblinUIManager.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/GoblinLaughController.h"
#include "game/screens/RockPicture.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/screens/UiParticleBurst.h"
#include "game/menus/WindowUIAnimation.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;
using engine::Transform;

const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
const Color kDim = Rgb(0x120C20, 0.62f);
const Color kBarBack = Rgb(0x1B1430, 0.55f);

const engine::UiStyle& Style() { return engine::DefaultUiStyle(); }
engine::RectTransform* RectOf(const engine::Component* c) { return c->GetComponent<engine::RectTransform>(); }
Transform* T(const engine::Component* c) { return &c->GetTransform(); }

void Place(const engine::Component* c, const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position,
           const glm::vec2& pivot = kCentre) {
    engine::RectTransform* r = RectOf(c);
    r->SetFixed(anchor, size, position);
    r->SetPivot(pivot);
}

engine::Text* Label(engine::Scene& scene, const std::string& name, Transform* parent, const std::string& text, float size,
                    const Color& colour, const glm::vec2& anchor, const glm::vec2& box, const glm::vec2& position,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text* label = engine::CreateText(scene, name, parent, text, size, colour, align);
    label->SetBold(true);
    label->SetRaycastTarget(false);
    Place(label, anchor, box, position);
    return label;
}

// White bold text with a dark edge, for reading over the level or a coloured face.
engine::Text* LightLabel(engine::Scene& scene, const std::string& name, Transform* parent, const std::string& text, float size,
                         const glm::vec2& anchor, const glm::vec2& box, const glm::vec2& position,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text* label = Label(scene, name, parent, text, size, Color(1.0f), anchor, box, position, align);
    label->SetOutline(4.0f, Style().textOutline);
    return label;
}

engine::Image* Picture(engine::Scene& scene, const std::string& name, Transform* parent, Icon icon, float size,
                       const glm::vec2& anchor, const glm::vec2& position) {
    engine::Image* image = engine::CreateImage(scene, name, parent, glm::vec2(size), Color(1.0f));
    image->SetSprite(icon);
    image->SetRaycastTarget(false);
    Place(image, anchor, glm::vec2(size), position);
    return image;
}

// The gold spark ring the HUD keeps under a timer marker or the level badge and plays again.
UiBurstSettings SparkBurst(int count, float distance, float sparkSize) {
    UiBurstSettings burst;
    burst.count = count;
    burst.distance = distance;
    burst.sparkSize = sparkSize;
    burst.lifetime = 0.6f;
    burst.colors = {Color(1.0f, 0.85f, 0.3f, 1.0f)};
    burst.starsAmongDots = true;
    burst.playOnStart = false;
    burst.destroyWhenDone = false;
    return burst;
}

// A full-screen shade that takes the taps meant for what lies under a window.
engine::Image* Shade(engine::Scene& scene, const std::string& name, Transform* parent) {
    engine::Image* shade = engine::CreateImage(scene, name, parent, glm::vec2(0.0f), kDim);
    RectOf(shade)->SetStretch();
    return shade;
}

// The orange ribbon across the top edge of a card.
void Ribbon(engine::Scene& scene, Transform* card, const std::string& title, float width) {
    const Color accent = Style().accent;
    engine::Image* ribbon = engine::CreateImage(scene, "Ribbon", card, {width, 140.0f}, accent);
    ribbon->SetCornerRadius(44.0f);
    ribbon->SetShadow({0.0f, -12.0f}, 0.0f, engine::Darker(accent, 0.3f));
    ribbon->SetRaycastTarget(false);
    Place(ribbon, kTop, {width, 140.0f}, {0.0f, 50.0f});
    engine::Text* text = engine::CreateText(scene, "Title", T(ribbon), title, Style().titleSize, Color(1.0f));
    text->SetBold(true);
    text->SetOutline(4.0f, engine::Darker(accent, 0.5f));
    text->SetRaycastTarget(false);
}

template <class F>
engine::Button* Bind(engine::Button* button, F&& onClick) {
    button->OnClick().AddListener(std::forward<F>(onClick));
    return button;
}

// --- Top bar ---------------------------------------------------------------------------------------

struct TopBar {
    engine::SceneObject* bar = nullptr;
};

void BuildTimer(engine::Scene& scene, Transform* bar, GameHUDManager& hud) {
    const glm::vec2 size{540.0f, 48.0f};
    engine::Slider* timer = engine::CreateSlider(scene, "LevelTimer", bar, size, Style().gold, false);
    timer->SetInteractable(false);
    timer->GetComponent<engine::Image>()->SetColor(Rgb(0x0E0A18, 0.55f));
    Place(timer, kBottom, size, {10.0f, 52.0f});
    hud._levelTimer = timer;

    // Each marker sits where the fill's end is when its stage is over, so the fill reaches it as it goes.
    const float minWidth = size.y - 12.0f;
    const float travel = size.x - 12.0f - minWidth;
    const struct {
        const char* name;
        float fill;
        engine::Ref<engine::SceneObject> GameHUDManager::*field;
    } markers[] = {{"FirstTimerItem", GameHUDManager::FirstTimerEnd, &GameHUDManager::_firstTimerItem},
                   {"SecondTimerItem", GameHUDManager::SecondTimerEnd, &GameHUDManager::_secondTimerItem},
                   {"ThirdTimerItem", GameHUDManager::ThirdTimerEnd, &GameHUDManager::_thirdTimerItem}};
    for (const auto& m : markers) {
        // Authored four times over at a quarter scale: the scale the timer puts back on a reset.
        const float x = 6.0f + minWidth + m.fill * travel - size.x * 0.5f;
        engine::Image* star = Picture(scene, m.name, T(timer), Icon::Star, 320.0f, kCentre, {x, 0.0f});
        star->GetTransform().SetLocalScale(GameHUDManager::MarkerScale);
        star->SetShadow({0.0f, -14.0f}, 10.0f, Rgb(0x000000, 0.35f));
        engine::RectTransform* sparks = engine::CreateUiObject(scene, "MarkerBurst", T(star), glm::vec2(10.0f));
        sparks->GetSceneObject().AddComponent<UiParticleBurst>(SparkBurst(10, 520.0f, 110.0f));
        hud.*(m.field) = &star->GetSceneObject();
    }
    Picture(scene, "TimerClock", T(timer), Icon::Play, 58.0f, {0.0f, 0.5f}, {-44.0f, 0.0f})->SetColor(Style().gold);
}

TopBar BuildTopBar(engine::Scene& scene, Transform* gameUI, GameHUDManager& hud) {
    engine::Image* bar = engine::CreateImage(scene, "RockHUDBar", gameUI, {1020.0f, 210.0f}, kBarBack);
    bar->SetCornerRadius(64.0f);
    Place(bar, kTop, {1020.0f, 210.0f}, {0.0f, -40.0f}, kTop);
    Transform* b = T(bar);

    engine::Button* pause = Bind(engine::CreateIconButton(scene, "OpenPauseWindowButton", b, Icon::Pause, 136.0f, Rgb(0x8C6CF0)),
                                 [&hud] { hud.OpenPauseWindow(); });
    Place(pause, {0.0f, 0.5f}, glm::vec2(136.0f), {95.0f, 4.0f});
    pause->SetCancelRole(engine::CancelRole::PausesGame);

    hud._levelText = LightLabel(scene, "LevelText", b, "Level 1", 56.0f, kTop, {420.0f, 80.0f}, {10.0f, -56.0f});
    BuildTimer(scene, b, hud);

    engine::Image* coins = engine::CreateImage(scene, "CoinCounter", b, {250.0f, 92.0f}, Rgb(0x0E0A18, 0.5f));
    coins->SetCornerRadius(46.0f);
    coins->SetRaycastTarget(false);
    Place(coins, {1.0f, 0.5f}, {250.0f, 92.0f}, {-36.0f, 4.0f}, {1.0f, 0.5f});
    Picture(scene, "Icon", T(coins), Icon::Coin, 104.0f, {0.0f, 0.5f}, {10.0f, 0.0f});
    engine::Text* amount = LightLabel(scene, "CoinCounterText", T(coins), "0", 50.0f, kCentre, {150.0f, 80.0f}, {40.0f, 0.0f});
    amount->SetAutoSize(true, 30.0f, 50.0f);
    hud._coinCounterText = amount;

    TopMenuAnimation* slide = bar->GetSceneObject().AddComponent<TopMenuAnimation>();
    slide->ShowPosition = {0.0f, -40.0f};
    slide->HidePosition = {0.0f, 280.0f};
    hud._rockHUDBarController = slide;
    return {&bar->GetSceneObject()};
}

void BuildShopButtons(engine::Scene& scene, Transform* gameUI, GameHUDManager& hud) {
    engine::Button* shop = Bind(engine::CreateIconButton(scene, "ShopButton", gameUI, Icon::Shop, 120.0f, Style().accent),
                                [&hud] { hud.OnShopButtonPress(); });
    Place(shop, {0.0f, 1.0f}, glm::vec2(120.0f), {100.0f, -330.0f});

    engine::Button* customize = Bind(engine::CreateIconButton(scene, "CustomizeButton", gameUI, Icon::None, 120.0f, Style().secondary),
                                     [&hud] { hud.OnCustomizeButtonPress(); });
    Place(customize, {0.0f, 1.0f}, glm::vec2(120.0f), {100.0f, -480.0f});
    engine::Image* rock = engine::CreateImage(scene, "Rock", T(customize), glm::vec2(70.0f), Color(1.0f));
    rock->SetRaycastTarget(false);
    rock->GetSceneObject().AddComponent<RockPicture>()->SetSprite("skin_pebble");
    engine::Image* badge = engine::CreateImage(scene, "CustomizeNewItemIndicator", T(customize), glm::vec2(46.0f), Style().danger);
    badge->SetShape(engine::ImageShape::Circle);
    badge->SetOutline(5.0f, Color(1.0f));
    badge->SetRaycastTarget(false);
    Place(badge, {1.0f, 1.0f}, glm::vec2(46.0f), {-10.0f, -10.0f});
    LightLabel(scene, "Mark", T(badge), "!", 34.0f, kCentre, glm::vec2(46.0f), {0.0f, 0.0f});
    badge->GetSceneObject().SetActive(false);
    hud._customizeNewItemIndicator = &badge->GetSceneObject();

    engine::Button* close = Bind(engine::CreateIconButton(scene, "CloseShopsButton", gameUI, Icon::Close, 120.0f, Style().danger),
                                 [&hud] { hud.OnCloseShopsButtonPress(); });
    Place(close, {1.0f, 1.0f}, glm::vec2(120.0f), {-100.0f, -330.0f});
    close->SetCancelRole(engine::CancelRole::ClosesWindow);
    close->GetSceneObject().SetActive(false);
    hud._closeShopsButton = &close->GetSceneObject();
}

// --- Level-complete window -------------------------------------------------------------------------

// One picture panel: the goblin (flattened under the rock, or standing and laughing) grows in, then the
// sign drops from above the screen onto the panel.
DeadGoblinUIManager* BuildPanel(engine::Scene& scene, Transform* card, const std::string& name, bool perfect) {
    // The sign lands at the panel's top edge (DeadGoblinUIManager::SignDropPosition plus half its height).
    engine::RectTransform* panel = engine::CreateUiObject(scene, name, card, {900.0f, 520.0f});
    Place(panel, kTop, {900.0f, 520.0f}, {0.0f, -345.0f}, kTop);
    DeadGoblinUIManager* controller = panel->GetSceneObject().AddComponent<DeadGoblinUIManager>();

    engine::RectTransform* group = engine::CreateUiObject(scene, "Group", T(panel), glm::vec2(240.0f));
    Place(group, kBottom, glm::vec2(240.0f), {0.0f, 190.0f});
    group->GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});
    engine::Image* glow = engine::CreateImage(scene, "Glow", T(group), glm::vec2(300.0f), Rgb(0xFFE3B8, 0.9f));
    glow->SetShape(engine::ImageShape::Circle);
    glow->SetRaycastTarget(false);

    engine::Image* goblin = Picture(scene, "DeadGoblin", T(group), Icon::Goblin, 230.0f, kCentre,
                                    perfect ? glm::vec2(0.0f, -62.0f) : glm::vec2(0.0f, 0.0f));
    engine::Animator* animator = goblin->GetSceneObject().AddComponent<engine::Animator>();
    animator->SetController(std::make_unique<GoblinLaughController>());
    if (perfect) {
        goblin->GetTransform().SetLocalScale({1.15f, 0.42f, 1.0f});  // flattened
        engine::Image* rock = engine::CreateImage(scene, "Rock", T(group), glm::vec2(170.0f), Color(1.0f));
        rock->SetRaycastTarget(false);
        rock->GetSceneObject().AddComponent<RockPicture>()->SetSprite("skin_pebble");
        Place(rock, kCentre, glm::vec2(170.0f), {0.0f, 30.0f});
    }

    const Color wood = Rgb(0xB77A45);
    engine::Image* sign = engine::CreateImage(scene, "Sign", T(panel), {560.0f, 120.0f}, wood);
    sign->SetCornerRadius(30.0f);
    sign->SetOutline(7.0f, engine::Darker(wood, 0.35f));
    sign->SetShadow({0.0f, -10.0f}, 6.0f, Style().shadow);
    sign->SetRaycastTarget(false);
    Place(sign, kBottom, {560.0f, 120.0f}, {0.0f, 1700.0f});
    LightLabel(scene, "SignText", T(sign), perfect ? "All goblins flattened!" : "Some goblins got away!", 46.0f, kCentre,
               {520.0f, 100.0f}, {0.0f, 0.0f});

    controller->Group = group;
    controller->DeadGoblin = RectOf(goblin);
    controller->Sign = RectOf(sign);
    panel->GetSceneObject().SetActive(false);
    return controller;
}

engine::Text* StatPill(engine::Scene& scene, const std::string& name, Transform* card, Icon icon, const std::string& caption,
                       float x, float y) {
    engine::Image* pill = engine::CreateImage(scene, name + "Pill", card, {210.0f, 96.0f}, Style().accentSoft);
    pill->SetCornerRadius(48.0f);
    pill->SetRaycastTarget(false);
    Place(pill, kTop, {210.0f, 96.0f}, {x, y});
    if (icon != Icon::None) {
        Picture(scene, "Icon", T(pill), icon, 78.0f, {0.0f, 0.5f}, {44.0f, 0.0f});
    } else {
        engine::Text* text = Label(scene, "Caption", T(pill), caption, 30.0f, Style().accent, {0.0f, 0.5f}, {96.0f, 60.0f}, {58.0f, 0.0f});
        text->SetAutoSize(true, 20.0f, 30.0f);
    }
    engine::Text* value = Label(scene, name, T(pill), "0", 48.0f, Style().textDark, kCentre, {100.0f, 80.0f}, {46.0f, 0.0f});
    value->SetAutoSize(true, 26.0f, 48.0f);
    return value;
}

void BuildXPBar(engine::Scene& scene, Transform* card, GameHUDManager& hud) {
    const glm::vec2 size{620.0f, 70.0f};
    engine::Slider* bar = engine::CreateSlider(scene, "LevelEndXPSlider", card, size, Rgb(0x8BE3FF), false);
    bar->SetInteractable(false);
    bar->GetComponent<engine::Image>()->SetColor(Rgb(0x3B2D4F, 0.9f));
    Place(bar, kTop, size, {60.0f, -1068.0f});
    hud._levelEndXPSlider = bar;

    // The amounts sit at 45 %, 52 % and 60 % of the bar, where their colours switch.
    Transform* b = T(bar);
    const float x45 = size.x * (0.45f - 0.5f), x52 = size.x * (0.52f - 0.5f), x60 = size.x * (0.6f - 0.5f);
    hud._levelEndCurrentXPAmount =
        Label(scene, "LevelEndCurrentXPAmount", b, "0", 40.0f, Color(1.0f), kCentre, {130.0f, 60.0f}, {x45 - 40.0f, 0.0f},
              engine::TextAnchor::MiddleRight);
    hud._levelEndXPAmountSlash = Label(scene, "LevelEndXPAmountSlash", b, "/", 40.0f, Color(1.0f), kCentre, {40.0f, 60.0f}, {x52, 0.0f});
    hud._levelEndNextLevelXPAmount =
        Label(scene, "LevelEndNextLevelXPAmount", b, "0", 40.0f, Color(1.0f), kCentre, {130.0f, 60.0f}, {x60 + 50.0f, 0.0f},
              engine::TextAnchor::MiddleLeft);

    engine::Image* badge = engine::CreateImage(scene, "XPLevelBadge", card, glm::vec2(130.0f), Style().secondary);
    badge->SetShape(engine::ImageShape::Circle);
    badge->SetOutline(8.0f, Color(1.0f));
    badge->SetShadow({0.0f, -8.0f}, 0.0f, engine::Darker(Style().secondary, 0.3f));
    badge->SetRaycastTarget(false);
    Place(badge, kTop, glm::vec2(130.0f), {-300.0f, -1068.0f});
    engine::Text* level = LightLabel(scene, "LevelEndXPLevel", T(badge), "1", 60.0f, kCentre, glm::vec2(120.0f), {0.0f, 0.0f});
    hud._levelEndXPLevel = level;

    engine::RectTransform* burst = engine::CreateUiObject(scene, "LevelUpBurst", b, glm::vec2(10.0f));
    Place(burst, {1.0f, 0.5f}, glm::vec2(10.0f), {-30.0f, 0.0f});
    hud._levelEndLVLUpEffect = burst->GetSceneObject().AddComponent<UiParticleBurst>(SparkBurst(14, 170.0f, 36.0f));
}

// The continue, replay and menu buttons, authored large: the row shows at 0.65 of its size.
engine::RectTransform* BuildContinueRow(engine::Scene& scene, Transform* card, GameHUDManager& hud) {
    engine::RectTransform* row = engine::CreateUiObject(scene, "Continue", card, {1380.0f, 240.0f});
    Place(row, kBottom, {1380.0f, 240.0f}, {0.0f, 100.0f});
    row->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Transform* r = T(row);
    const engine::UiStyle& s = Style();
    engine::UiStyle big = s;
    big.buttonTextSize = 80.0f;
    big.buttonRadius = 60.0f;
    big.lipDepth = 18.0f;

    // Both panels share this row; the first panel's controller answers its buttons.
    auto panel = [&hud] { return hud._levelComplete1Controller.Get(); };
    engine::Button* replay = Bind(engine::CreateButton(scene, "RestartLevelButton", r, "Replay", {380.0f, 210.0f}, s.secondary, big),
                                  [panel] {
                                    if (DeadGoblinUIManager* p = panel()) p->RestartLevel();
                                });
    Place(replay, kCentre, {380.0f, 210.0f}, {-500.0f, 0.0f});
    engine::Button* next = Bind(engine::CreateButton(scene, "ContinueButton", r, "Next Level", {560.0f, 210.0f}, s.primary, big),
                                [panel] {
                                    if (DeadGoblinUIManager* p = panel()) p->ContinuePlaying();
                                });
    Place(next, kCentre, {560.0f, 210.0f}, {0.0f, 0.0f});
    hud._continueButton = &next->GetSceneObject();
    engine::Button* selector = Bind(engine::CreateButton(scene, "SelectorButton", r, "Levels", {560.0f, 210.0f}, s.primary, big),
                                    [panel] {
                                    if (DeadGoblinUIManager* p = panel()) p->BackToMenu();
                                });
    Place(selector, kCentre, {560.0f, 210.0f}, {0.0f, 0.0f});
    selector->GetSceneObject().SetActive(false);
    hud._selectorButton = &selector->GetSceneObject();
    engine::Button* menu = Bind(engine::CreateIconButton(scene, "BackToMenuButton", r, Icon::Home, 210.0f, s.accent, big),
                                [panel] {
                                    if (DeadGoblinUIManager* p = panel()) p->BackToMenu();
                                });
    Place(menu, kCentre, glm::vec2(210.0f), {490.0f, 0.0f});
    return row;
}

void BuildLevelCompleteWindow(engine::Scene& scene, Transform* canvas, GameHUDManager& hud) {
    engine::Image* window = Shade(scene, "LevelCompleteWindow", canvas);
    // The menu's coin, level and XP bars show over this window and the ad banner under it: the card
    // keeps its ribbon below the bars (190 px) and its foot above the banner (150 px).
    engine::Image* card = engine::CreatePanel(scene, "LevelCompleteCard", T(window), {960.0f, 1430.0f});
    Place(card, kCentre, {960.0f, 1430.0f}, {0.0f, -65.0f});
    card->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    window->GetSceneObject().AddComponent<WindowUIAnimation>()->Group = RectOf(card);
    Transform* c = T(card);
    Ribbon(scene, c, "Level Complete!", 720.0f);

    // Earned stars over empty slots.
    const float starX[3] = {-240.0f, 0.0f, 240.0f}, starY[3] = {-180.0f, -160.0f, -180.0f}, starSize[3] = {180.0f, 220.0f, 180.0f};
    engine::Ref<engine::SceneObject> GameHUDManager::*starFields[3] = {
        &GameHUDManager::_levelCompleteStar1, &GameHUDManager::_levelCompleteStar2, &GameHUDManager::_levelCompleteStar3};
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = Picture(scene, "StarSlot" + std::to_string(i + 1), c, Icon::Star, starSize[i], kTop, {starX[i], starY[i]});
        slot->SetColor({0.36f, 0.30f, 0.42f, 0.28f});
        engine::Image* star = Picture(scene, "LevelCompleteStar" + std::to_string(i + 1), c, Icon::Star, starSize[i], kTop,
                                      {starX[i], starY[i]});
        star->SetShadow({0.0f, -8.0f}, 6.0f, Rgb(0x8A4B00, 0.35f));
        hud.*starFields[i] = &star->GetSceneObject();
    }
    hud._levelEndBonusText = Label(scene, "LevelEndBonusText", c, "No bonus!", 50.0f, engine::Darker(Style().accent, 0.15f), kTop,
                                   {800.0f, 70.0f}, {0.0f, -305.0f});

    DeadGoblinUIManager* perfect = BuildPanel(scene, c, "PerfectLevelAnimation", true);
    DeadGoblinUIManager* imperfect = BuildPanel(scene, c, "ImperfectLevelAnimation", false);
    hud._perfectLevelAnimation = &perfect->GetSceneObject();
    hud._imperfectLevelAnimation = &imperfect->GetSceneObject();
    hud._levelComplete1Controller = perfect;
    hud._levelComplete2Controller = imperfect;

    const float y = -945.0f;
    hud._levelEndCoinsText = StatPill(scene, "LevelEndCoinsText", c, Icon::Coin, "", -345.0f, y);
    hud._levelEndFlattenedEnemies = StatPill(scene, "LevelEndFlattenedEnemies", c, Icon::Goblin, "", -115.0f, y);
    hud._levelEndMoves = StatPill(scene, "LevelEndMoves", c, Icon::None, "Moves", 115.0f, y);
    hud._levelEndXPCounter = StatPill(scene, "LevelEndXPCounter", c, Icon::None, "XP", 345.0f, y);
    BuildXPBar(scene, c, hud);

    engine::Button* rewarded = Bind(engine::CreateButton(scene, "RewardedButton", c, "x2 Coins & XP", {600.0f, 120.0f}, Style().gold),
                                    [&hud] { hud.OnRewardedButtonPress(); });
    Place(rewarded, kTop, {600.0f, 120.0f}, {0.0f, -1192.0f});
    rewarded->SetInteractable(false);
    hud._rewardedButton = rewarded;

    // Built last so it draws over the panels' pictures.
    engine::RectTransform* continueRow = BuildContinueRow(scene, c, hud);
    perfect->Continue = continueRow;
    imperfect->Continue = continueRow;
    window->GetSceneObject().SetActive(false);
    hud._levelCompleteWindow = &window->GetSceneObject();
}

// --- Pause window ----------------------------------------------------------------------------------

void BuildPauseWindow(engine::Scene& scene, Transform* canvas, GameHUDManager& hud) {
    engine::Image* window = Shade(scene, "PauseWindow", canvas);
    engine::Image* card = engine::CreatePanel(scene, "PauseCard", T(window), {820.0f, 720.0f});
    Place(card, kCentre, {820.0f, 720.0f}, {0.0f, 40.0f});
    card->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    window->GetSceneObject().AddComponent<WindowUIAnimation>()->Group = RectOf(card);
    Transform* c = T(card);
    Ribbon(scene, c, "Paused", 560.0f);
    Label(scene, "Hint", c, "Take a breath. The clock waits for you.", 42.0f, Style().textDark, kTop, {720.0f, 120.0f}, {0.0f, -200.0f});
    engine::Button* resume = Bind(engine::CreateButton(scene, "ClosePauseWindowButton", c, "Resume", {520.0f, 150.0f}, Style().primary),
                                  [&hud] { hud.ClosePauseWindow(); });
    Place(resume, kTop, {520.0f, 150.0f}, {0.0f, -380.0f});
    resume->SetCancelRole(engine::CancelRole::ClosesWindow);
    engine::Button* menu = Bind(engine::CreateButton(scene, "BackToMenuButton", c, "Menu", {520.0f, 150.0f}, Style().accent),
                                [&hud] { hud.OnBackToMenuTap(); });
    Place(menu, kTop, {520.0f, 150.0f}, {0.0f, -570.0f});
    window->GetSceneObject().SetActive(false);
    hud._pauseWindow = &window->GetSceneObject();
}

// --- Level-up popup --------------------------------------------------------------------------------

void BuildLevelUpPopup(engine::Scene& scene, Transform* canvas, GameHUDManager& hud) {
    engine::Image* popup = Shade(scene, "LevelUpPopup", canvas);
    engine::Image* card = engine::CreatePanel(scene, "LevelUpPopupWindow", T(popup), {860.0f, 1040.0f});
    Place(card, kCentre, {860.0f, 1040.0f}, {0.0f, 40.0f});
    Transform* c = T(card);
    Ribbon(scene, c, "Level Up!", 600.0f);

    engine::Image* badge = engine::CreateImage(scene, "LevelBadge", c, glm::vec2(230.0f), Style().secondary);
    badge->SetShape(engine::ImageShape::Circle);
    badge->SetOutline(10.0f, Color(1.0f));
    badge->SetShadow({0.0f, -12.0f}, 0.0f, engine::Darker(Style().secondary, 0.3f));
    badge->SetRaycastTarget(false);
    Place(badge, kTop, glm::vec2(230.0f), {0.0f, -250.0f});
    hud._lvlUpPopupLevelText = LightLabel(scene, "LevelUpPopupLevelText", T(badge), "2", 110.0f, kCentre, glm::vec2(220.0f), {0.0f, 0.0f});

    engine::RectTransform* none = engine::CreateUiObject(scene, "LevelUpPopupNoUnlocks", c, {760.0f, 260.0f});
    Place(none, kTop, {760.0f, 260.0f}, {0.0f, -530.0f});
    Label(scene, "Text", T(none), "No new rock this time.<br>Keep rolling!", 44.0f, Style().textDark, kCentre, {760.0f, 200.0f}, {0.0f, 0.0f});
    hud._lvlUpPopupNoUnlocks = &none->GetSceneObject();

    engine::RectTransform* unlocks = engine::CreateUiObject(scene, "LevelUpPopupUnlocks", c, {760.0f, 300.0f});
    Place(unlocks, kTop, {760.0f, 300.0f}, {0.0f, -540.0f});
    Label(scene, "Text", T(unlocks), "New rocks unlocked!", 46.0f, Style().accent, kTop, {760.0f, 70.0f}, {0.0f, -20.0f});
    for (int i = 0; i < 2; ++i) {
        engine::Image* rock = engine::CreateImage(scene, "LevelUpPopupRock" + std::to_string(i + 1), T(unlocks), glm::vec2(170.0f), Color(1.0f));
        rock->SetRaycastTarget(false);
        rock->GetSceneObject().AddComponent<RockPicture>()->SetSprite("skin_pebble");
        Place(rock, kTop, glm::vec2(170.0f), {i == 0 ? -110.0f : 110.0f, -170.0f});
        hud._lvlUpPopupRocks.emplace_back(rock);
    }
    engine::Text* more = Label(scene, "LevelUpPopup2MoreText", T(unlocks), "...and more in the shop!", 36.0f, Style().textDark, kBottom,
                               {760.0f, 50.0f}, {0.0f, -10.0f});
    hud._lvlUpPopup2MoreText = &more->GetSceneObject();
    hud._lvlUpPopupUnlocks = &unlocks->GetSceneObject();

    Label(scene, "NextUnlockCaption", c, "Next rock at level", 40.0f, Style().textDark, kTop, {520.0f, 60.0f}, {-40.0f, -800.0f},
          engine::TextAnchor::MiddleRight);
    hud._lvlUpPopupNextUnlockLevelText = Label(scene, "LevelUpPopupNextUnlockLevelText", c, "", 48.0f, Style().accent, kTop,
                                               {150.0f, 60.0f}, {300.0f, -800.0f}, engine::TextAnchor::MiddleLeft);

    engine::Button* close = Bind(engine::CreateButton(scene, "HideLevelUpPopupButton", c, "Great!", {440.0f, 140.0f}, Style().primary),
                                 [&hud] { hud.HideLevelUpPopup(); });
    Place(close, kBottom, {440.0f, 140.0f}, {0.0f, 70.0f}, kBottom);
    close->SetCancelRole(engine::CancelRole::ClosesWindow);

    popup->GetSceneObject().SetActive(false);
    hud._lvlUpPopup = &popup->GetSceneObject();
    hud._lvlUpPopupWindow = RectOf(card);
}

// --- Rewarded-ad fail notice -----------------------------------------------------------------------

void BuildRewardedFailWindow(engine::Scene& scene, Transform* canvas, GameHUDManager& hud) {
    engine::Image* window = Shade(scene, "RewardedFailWindow", canvas);
    engine::Image* card = engine::CreatePanel(scene, "RewardedFailCard", T(window), {820.0f, 560.0f});
    Place(card, kCentre, {820.0f, 560.0f}, {0.0f, 0.0f});
    Transform* c = T(card);
    Ribbon(scene, c, "No reward", 520.0f);
    Label(scene, "Text", c, "The video stopped before the end,<br>so there is no reward this time.", 40.0f, Style().textDark, kTop,
          {740.0f, 160.0f}, {0.0f, -210.0f});
    engine::Button* ok = Bind(engine::CreateButton(scene, "HideRewardedWindowButton", c, "OK", {360.0f, 140.0f}, Style().secondary),
                              [&hud] { hud.OnHideRewardedWindowPress(); });
    Place(ok, kBottom, {360.0f, 140.0f}, {0.0f, 60.0f}, kBottom);
    ok->SetCancelRole(engine::CancelRole::ClosesWindow);
    window->GetSceneObject().SetActive(false);
    hud._rewardedFailWindow = &window->GetSceneObject();
}

}  // namespace

GameHUDManager* LevelHudBuilder::Build(engine::Scene& scene) {
    engine::Canvas* canvas = engine::CreateCanvas(scene, "GameCanvas", CanvasSortOrder);
    Transform* root = T(canvas);
    GameHUDManager* hud = scene.CreateObject("GameHUDManager")->AddComponent<GameHUDManager>();

    engine::RectTransform* gameUI = engine::CreateUiObject(scene, "GameUI", root);
    gameUI->SetStretch();
    hud->_gameUI = &gameUI->GetSceneObject();
    const TopBar bar = BuildTopBar(scene, T(gameUI), *hud);
    for (engine::Graphic* part : bar.bar->GetComponentsInChildren<engine::Graphic>(true)) hud->_rockHUDBarCanvases.emplace_back(part);
    BuildShopButtons(scene, T(gameUI), *hud);

    BuildPauseWindow(scene, root, *hud);
    BuildLevelCompleteWindow(scene, root, *hud);
    BuildLevelUpPopup(scene, root, *hud);
    BuildRewardedFailWindow(scene, root, *hud);
    return hud;
}

}  // namespace game
