#include "game/scenes/MainMenuBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/PavrelAdManager.h"
#include "game/ads/RewardedAdButton.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/SaveNoticeToast.h"
#include "game/menus/ToggleableButton.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/screens/UiParticleBurst.h"

namespace game {
namespace {

using engine::Color;
using engine::Rgb;
using engine::Scene;
using engine::Transform;
using menu::Place;

constexpr glm::vec2 Top{0.5f, 1.0f};
constexpr glm::vec2 Bottom{0.5f, 0.0f};
constexpr float NavBarHeight = 230.0f;
constexpr float RockRest = 260.0f;  // above the screen's top edge, out of sight
constexpr float RockSize = 170.0f;

engine::RectTransform* RectOf(engine::Component* c) { return c->GetComponent<engine::RectTransform>(); }

// The factory's first child of a button: its "Label" text or its "Icon" image.
engine::SceneObject& FirstChild(engine::Component* button) { return button->GetTransform().Children().front()->GetSceneObject(); }

const std::vector<Color>& SparkColors() {
    static const std::vector<Color> colors{Rgb(0xFFD54A), Color(1.0f), Rgb(0xFFA53A), Rgb(0xFFF1B8)};
    return colors;
}

engine::Template TapParticlesTemplate() {
    return [](Scene& scene) {
        engine::RectTransform* rect = engine::CreateUiObject(scene, "TapParticles", nullptr, glm::vec2(10.0f));
        UiBurstSettings burst;
        burst.count = 9;
        burst.distance = 120.0f;
        burst.sparkSize = 26.0f;
        burst.lifetime = 0.4f;
        burst.colors = SparkColors();
        rect->GetSceneObject().AddComponent<UiParticleBurst>(burst);
        return &rect->GetSceneObject();
    };
}

// A plain text label laid at `position` from `anchor`.
engine::Text* Label(Scene& scene, const std::string& name, Transform* parent, const std::string& text, float size,
                    const Color& color, const glm::vec2& anchor, const glm::vec2& box, const glm::vec2& position,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text* label = engine::CreateText(scene, name, parent, text, size, color, alignment);
    Place(RectOf(label), anchor, box, position);
    return label;
}

}  // namespace

class MainMenuBuilder::Wiring {
public:
    Wiring(Scene& scene, MainMenuHUDManager& menu) : scene_(scene), menu_(menu) {}

    void Canvas() {
        engine::Canvas* canvas = engine::CreateCanvas(scene_, "Canvas", MainMenuBuilder::CanvasSortOrder);
        root_ = &canvas->GetTransform();
        menu_._canvas = &canvas->GetSceneObject();
        menu_._tapParticles = TapParticlesTemplate();

        // The in-game interface, when the HUD has built one already; else an empty root for it.
        engine::SceneObject* gameUI = scene_.Find("GameUI", true);
        if (!gameUI) {
            engine::RectTransform* rect = engine::CreateUiObject(scene_, "GameUI", root_);
            rect->SetStretch();
            gameUI = &rect->GetSceneObject();
        }
        gameUI->SetActive(false);
        menu_._gameUI = gameUI;

        engine::RectTransform* menuUI = engine::CreateUiObject(scene_, "MenuUI", root_);
        menuUI->SetStretch();
        menu_._menuUI = &menuUI->GetSceneObject();
        menuRoot_ = &menuUI->GetTransform();
    }

    void TitleAndPlay() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        // A soft shade behind the title keeps it readable over any level colour.
        engine::Image* shade = engine::CreateImage(scene_, "TitleShade", menuRoot_, {980.0f, 300.0f}, Rgb(0x140E24, 0.28f));
        shade->SetCornerRadius(150.0f);
        shade->SetRaycastTarget(false);
        Place(RectOf(shade), Top, {980.0f, 300.0f}, {0.0f, -420.0f});
        engine::Text* title = menu::CreateOutlinedLabel(scene_, "Title", menuRoot_, "ROCK ROLL", 150.0f, Color(1.0f));
        Place(RectOf(title), Top, {1000.0f, 170.0f}, {0.0f, -375.0f});
        engine::Text* subtitle = menu::CreateOutlinedLabel(scene_, "Subtitle", menuRoot_, "DUNGEON", 92.0f, style.gold);
        Place(RectOf(subtitle), Top, {1000.0f, 110.0f}, {0.0f, -500.0f});

        // "LEVEL" and the level line side by side over the play button.
        engine::Image* ribbon = engine::CreateImage(scene_, "LevelRibbon", menuRoot_, {360.0f, 84.0f}, Rgb(0x1B1430, 0.6f));
        ribbon->SetCornerRadius(42.0f);
        ribbon->SetRaycastTarget(false);
        Place(RectOf(ribbon), Bottom, {360.0f, 84.0f}, {0.0f, 600.0f});
        // Caption and line meet in the middle, so the line's dash joins them: "LEVEL-7".
        Label(scene_, "LevelCaption", &ribbon->GetTransform(), "LEVEL", 48.0f, style.gold, {0.5f, 0.5f}, {200.0f, 84.0f},
              {-101.0f, 0.0f}, engine::TextAnchor::MiddleRight)
            ->SetBold(true);
        engine::Text* level = Label(scene_, "MenuLevelText", &ribbon->GetTransform(), "-1", 48.0f, Color(1.0f), {0.5f, 0.5f},
                                    {200.0f, 84.0f}, {101.0f, 0.0f}, engine::TextAnchor::MiddleLeft);
        level->SetBold(true);
        menu_._levelText = &level->GetSceneObject();

        engine::Button* play = engine::CreateButton(scene_, "PlayButton", menuRoot_, "PLAY", {600.0f, 200.0f}, style.primary);
        Place(RectOf(play), Bottom, {600.0f, 200.0f}, {0.0f, 420.0f});
        auto* label = FirstChild(play).GetComponent<engine::Text>();
        label->SetFontSize(92.0f);
        label->SetOutline(5.0f, engine::Darker(style.primary, 0.5f));
        RectOf(label)->SetStretch({90.0f, 0.0f}, {0.0f, 0.0f});
        engine::Image* arrow = engine::CreateImage(scene_, "PlayIcon", &play->GetTransform(), {110.0f, 110.0f}, Color(1.0f));
        arrow->SetSprite(engine::Icon::Play);
        arrow->SetRaycastTarget(false);
        Place(RectOf(arrow), {0.0f, 0.5f}, {110.0f, 110.0f}, {110.0f, 0.0f});
        play->OnClick().AddListener([m = &menu_] { m->OnPlayTap(false); });
    }

    void FloatingButtons() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        // Free coins: slides in from the right edge each time the menu shows; ready once a video is.
        engine::Button* reward = engine::CreateButton(scene_, "RewardedAdButton", menuRoot_, "FREE", {330.0f, 150.0f}, style.gold);
        engine::RectTransform* rewardRect = RectOf(reward);
        rewardRect->SetFixed({1.0f, 0.0f}, {330.0f, 150.0f}, {0.0f, 860.0f});
        rewardRect->SetPivot({0.0f, 0.5f});
        auto* rewardLabel = FirstChild(reward).GetComponent<engine::Text>();
        rewardLabel->SetFontSize(46.0f);
        rewardLabel->SetOutline(4.0f, engine::Darker(style.gold, 0.5f));
        RectOf(rewardLabel)->SetStretch({110.0f, 0.0f}, {40.0f, 0.0f});
        engine::Image* coin = engine::CreateImage(scene_, "CoinIcon", &reward->GetTransform(), {100.0f, 100.0f}, Color(1.0f));
        coin->SetSprite(engine::Icon::Coin);
        coin->SetRaycastTarget(false);
        Place(RectOf(coin), {0.0f, 0.5f}, {100.0f, 100.0f}, {70.0f, 4.0f});
        engine::Image* video = engine::CreateImage(scene_, "VideoBadge", &reward->GetTransform(), {64.0f, 64.0f}, style.danger);
        video->SetShape(engine::ImageShape::Circle);
        video->SetOutline(4.0f, Color(1.0f));
        video->SetRaycastTarget(false);
        Place(RectOf(video), {0.0f, 1.0f}, {64.0f, 64.0f}, {18.0f, -8.0f});
        engine::Image* videoIcon = engine::CreateImage(scene_, "Icon", &video->GetTransform(), {36.0f, 36.0f}, Color(1.0f));
        videoIcon->SetSprite(engine::Icon::Play);
        videoIcon->SetRaycastTarget(false);
        reward->GetSceneObject().AddComponent<RewardedAdButton>();
        reward->SetInteractable(false);
        reward->OnClick().AddListener([m = &menu_] { m->OnRewardedAdPressed(); });
        menu_._rewardedAdButton = reward;

        engine::Button* rate = RoundButtonWithCaption("RateUsButton", engine::Icon::Star, style.accent, "Rate us", {0.0f, 0.0f},
                                                      {130.0f, 640.0f});
        rate->SetInteractable(false);
        rate->OnClick().AddListener([m = &menu_] { m->OnRateUsButtonPressed(); });
        menu_._rateUsButton = rate;

        engine::Button* levels = RoundButtonWithCaption("LevelSelectButton", engine::Icon::Lock, style.secondary, "Levels",
                                                        {1.0f, 0.0f}, {-130.0f, 640.0f});
        // The lock opens into a grid picture: levels are a grid of squares.
        FirstChild(levels).SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::Image* cell = engine::CreateImage(scene_, "Cell", &levels->GetTransform(), {30.0f, 30.0f}, Color(1.0f));
            cell->SetCornerRadius(7.0f);
            cell->SetRaycastTarget(false);
            RectOf(cell)->SetAnchoredPosition({(i % 2 == 0) ? -19.0f : 19.0f, (i < 2) ? 19.0f : -19.0f});
        }
        levels->OnClick().AddListener([m = &menu_] { m->OnLevelSelectorPress(); });
        menu_._levelSelectButton = &levels->GetSceneObject();
    }

    void NavigationBar() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        engine::Image* bar = engine::CreateImage(scene_, "NavigationBar", menuRoot_, {0.0f, NavBarHeight}, Rgb(0x1B1430, 0.72f));
        engine::RectTransform* rect = RectOf(bar);
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({0.0f, NavBarHeight});
        auto* slide = bar->GetSceneObject().AddComponent<TopMenuAnimation>();
        slide->HidePosition = {0.0f, -NavBarHeight - 40.0f};
        slide->ShowPosition = {0.0f, 0.0f};
        slide->Delay = 0.3f;
        slide->AnimationTime = 0.25f;
        engine::Image* edge = engine::CreateImage(scene_, "Edge", &bar->GetTransform(), {0.0f, 8.0f}, Rgb(0xFFC233, 0.85f));
        engine::RectTransform* edgeRect = RectOf(edge);
        edgeRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        edgeRect->SetPivot({0.5f, 1.0f});
        edgeRect->SetSizeDelta({0.0f, 8.0f});
        edge->SetRaycastTarget(false);

        struct Item {
            const char* name;
            engine::Icon icon;
            Color color;
            const char* caption;
            void (MainMenuHUDManager::*handler)();
        };
        const Item items[] = {{"ShopButton", engine::Icon::Shop, style.accent, "Shop", &MainMenuHUDManager::OnShopButtonPress},
                              {"CustomizeButton", engine::Icon::None, Rgb(0x8C6CF0), "Rocks", &MainMenuHUDManager::OnCustomizeButtonPress},
                              {"HomeButton", engine::Icon::Home, style.secondary, "Home", &MainMenuHUDManager::OnHomeButtonPress},
                              {"SettingsButton", engine::Icon::Settings, Rgb(0x5E6B8C), "Settings", &MainMenuHUDManager::OnSettingsButtonPress}};
        float x = -390.0f;
        for (const Item& item : items) {
            engine::Button* button = engine::CreateIconButton(scene_, item.name, &bar->GetTransform(), item.icon, 136.0f, item.color);
            Place(RectOf(button), Bottom, {136.0f, 136.0f}, {x, 140.0f});
            Label(scene_, "Caption", &bar->GetTransform(), item.caption, 34.0f, Color(1.0f), Bottom, {240.0f, 50.0f}, {x, 38.0f})
                ->SetBold(true);
            button->OnClick().AddListener([m = &menu_, handler = item.handler] { (m->*handler)(); });
            if (item.icon == engine::Icon::None) {
                FirstChild(button).SetActive(false);
                menu::CreateRock(scene_, "RockIcon", &button->GetTransform(), 84.0f, {0.0f, -68.0f});
                engine::Image* badge = engine::CreateImage(scene_, "CustomizeButtonNewItemIndicator", &button->GetTransform(),
                                                           {44.0f, 44.0f}, style.danger);
                badge->SetShape(engine::ImageShape::Circle);
                badge->SetOutline(5.0f, Color(1.0f));
                badge->SetRaycastTarget(false);
                Place(RectOf(badge), {1.0f, 1.0f}, {44.0f, 44.0f}, {-12.0f, -12.0f});
                menu_._customizeButtonNewItemIndicator = &badge->GetSceneObject();
            }
            x += 260.0f;
        }
    }

    // The shop, customize and level-selector windows, open and empty until their contents arrive.
    void EmptyScreens() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        struct Screen {
            const char* name;
            const char* title;
            const char* closeName;
            Color ribbon;
            void (MainMenuHUDManager::*close)();
            engine::Ref<engine::SceneObject> MainMenuHUDManager::*window;
            engine::Ref<engine::RectTransform> MainMenuHUDManager::*rock;
            float MainMenuHUDManager::*top;
            float MainMenuHUDManager::*bottom;
            float cardTop;
        };
        const Screen screens[] = {
            {"ShopWindow", "Shop", "ShopCloseButton", style.accent, &MainMenuHUDManager::OnShopCloseButtonPress,
             &MainMenuHUDManager::_shopWindow, &MainMenuHUDManager::_shopRock, &MainMenuHUDManager::_shopRockTop,
             &MainMenuHUDManager::_shopRockBottom, -330.0f},
            {"CustomizeWindow", "Customize", "CustomizeCloseButton", Rgb(0x8C6CF0), &MainMenuHUDManager::OnCustomizeCloseButtonPress,
             &MainMenuHUDManager::_customizeWindow, &MainMenuHUDManager::_customizeRock, &MainMenuHUDManager::_customizeRockTop,
             &MainMenuHUDManager::_customizeRockBottom, -330.0f},
            {"LevelSelector", "Levels", "LevelSelectorCloseButton", style.secondary,
             &MainMenuHUDManager::OnLevelSelectorCloseButtonPress, &MainMenuHUDManager::_levelSelector,
             &MainMenuHUDManager::_levelSelectorRock, &MainMenuHUDManager::_levelSelectorTop,
             &MainMenuHUDManager::_levelSelectorBottom, -200.0f},
        };
        for (const Screen& s : screens) {
            menu::WindowLook look;
            look.ribbon = s.ribbon;
            look.closeButtonName = s.closeName;
            look.cardTop = s.cardTop;
            look.cardSize.y = 1920.0f + s.cardTop - NavBarHeight - 90.0f;
            look.backdropBottomInset = NavBarHeight;
            const menu::WindowShell shell = menu::CreateWindowShell(scene_, s.name, root_, s.title, look);
            shell.closeButton->OnClick().AddListener([m = &menu_, close = s.close] { (m->*close)(); });
            menu_.*s.window = shell.root;
            menu_.*s.rock = ScreenRock(shell, s.cardTop);
            menu_.*s.top = s.cardTop + 10.0f;
            menu_.*s.bottom = RockRest;
        }
    }

    void Settings(int levelMaterialSets) {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        menu::WindowLook look;
        look.ribbon = Rgb(0x5E6B8C);
        look.closeButtonName = "SettingsCloseButton";
        look.cardTop = -200.0f;
        look.cardSize.y = 1200.0f;
        look.backdropBottomInset = NavBarHeight;
        const menu::WindowShell shell = menu::CreateWindowShell(scene_, "SettingsWindow", root_, "Settings", look);
        shell.closeButton->OnClick().AddListener([m = &menu_] { m->OnSettingsCloseButtonPress(); });
        menu_._settingsWindow = shell.root;
        menu_._settingsRock = ScreenRock(shell, look.cardTop);
        menu_._settingsRockTop = look.cardTop + 10.0f;
        menu_._settingsRockBottom = RockRest;
        Transform* card = shell.card;

        menu_._volumeSlider = SwitchRow(card, "Sound", "SoundButton", engine::Icon::Sound, engine::Icon::SoundOff,
                                        "VolumeSlider", -230.0f, &MainMenuHUDManager::OnVolumeChange, menu_._soundIcon);
        menu_._vibrationSlider = SwitchRow(card, "Vibration", "VibrationButton", engine::Icon::Vibration,
                                           engine::Icon::VibrationOff, "VibrationSlider", -400.0f,
                                           &MainMenuHUDManager::OnVibrationChange, menu_._vibrationIcon);

        engine::Button* credits = engine::CreateButton(scene_, "CreditsButton", card, "Credits", {600.0f, 140.0f}, style.secondary);
        Place(RectOf(credits), Top, {600.0f, 140.0f}, {0.0f, -600.0f});
        credits->OnClick().AddListener([m = &menu_] { m->OnCreditsPressed(); });

        // Developer corner: the dungeon's look and the ad test panel.
        Label(scene_, "DungeonCaption", card, "Dungeon look", style.bodySize, style.textDark, Top, {360.0f, 90.0f},
              {-230.0f, -780.0f}, engine::TextAnchor::MiddleLeft);
        std::vector<std::string> looks;
        for (int i = 1; i <= levelMaterialSets; ++i) looks.push_back("Style " + std::to_string(i));
        engine::Dropdown* dungeon = engine::CreateDropdown(scene_, "LevelSkinDropdown", card, {330.0f, 100.0f}, looks);
        Place(RectOf(dungeon), Top, {330.0f, 100.0f}, {220.0f, -780.0f});
        dungeon->OnValueChanged().AddListener([m = &menu_](int) { m->OnLevelSkinNumberSet(); });
        menu_._levelSkinDropdown = dungeon;
        engine::Button* adTest = engine::CreateButton(scene_, "AdTestButton", card, "Ad test", {330.0f, 110.0f}, Rgb(0x9A8FB0));
        Place(RectOf(adTest), Top, {330.0f, 110.0f}, {-200.0f, -930.0f});
        FirstChild(adTest).GetComponent<engine::Text>()->SetFontSize(42.0f);
        adTest->OnClick().AddListener([m = &menu_] { m->OnAdTestPressed(); });

        engine::Button* reset = engine::CreateButton(scene_, "ResetButton", card, "Reset", {330.0f, 110.0f}, style.danger);
        Place(RectOf(reset), Top, {330.0f, 110.0f}, {200.0f, -930.0f});
        FirstChild(reset).GetComponent<engine::Text>()->SetFontSize(42.0f);
        reset->OnClick().AddListener([m = &menu_] { m->OnResetButtonPress(); });
        Label(scene_, "ResetHint", card, "Reset erases all progress", 32.0f, Rgb(0x8A7563), Top, {600.0f, 50.0f},
              {0.0f, -1025.0f});
    }

    void Credits() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        menu::WindowLook look;
        look.ribbon = style.secondary;
        look.closeButtonName = "CreditsClosedButton";
        look.cardTop = -260.0f;
        look.cardSize = {900.0f, 1100.0f};
        look.backdropBottomInset = NavBarHeight;
        const menu::WindowShell shell = menu::CreateWindowShell(scene_, "Credits", root_, "Credits", look);
        shell.closeButton->OnClick().AddListener([m = &menu_] { m->OnCreditsClosed(); });
        menu_._credits = shell.root;
        engine::Text* body = engine::CreateText(
            scene_, "Body", shell.card,
            "<size=64><b>Rock Roll Dungeon</b></size><br><br>"
            "<b>Made by Pebble Forge</b><br>Design, code, levels, art and sound<br><br>"
            "<color=#8A7563>Letters set in DejaVu Sans<br>Built with SDL, OpenAL, Bullet,<br>SQLite, FreeType and friends</color><br><br>"
            "Thanks for playing!",
            style.bodySize, style.textDark);
        body->SetWrap(true);
        RectOf(body)->SetStretch({70.0f, 80.0f}, {70.0f, 150.0f});
    }

    void Bars() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        engine::RectTransform* bars = engine::CreateUiObject(scene_, "MenuBars", root_);
        bars->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        bars->SetPivot({0.5f, 1.0f});
        bars->SetSizeDelta({0.0f, 190.0f});
        menu_._menuBars = &bars->GetSceneObject();
        Transform* t = &bars->GetTransform();

        engine::Text* coins = menu::CreateValuePill(scene_, "CoinCounter", t, engine::Icon::Coin, {330.0f, 100.0f});
        coins->GetSceneObject().SetName("MainCoinCounterText");
        Place(coins->GetTransform().Parent()->GetSceneObject().GetComponent<engine::RectTransform>(),
              {0.0f, 0.5f}, {330.0f, 100.0f}, {250.0f, -10.0f});
        menu_._mainCoinCounterText = coins;

        engine::Slider* xp = engine::CreateSlider(scene_, "MainExpSlider", t, {400.0f, 60.0f}, style.secondary, false);
        Place(RectOf(xp), {1.0f, 0.5f}, {400.0f, 60.0f}, {-250.0f, -10.0f});
        menu_._mainExpSlider = xp;
        engine::Image* badge = engine::CreateImage(scene_, "LevelBadge", t, {130.0f, 130.0f}, style.secondary);
        badge->SetShape(engine::ImageShape::Circle);
        badge->SetOutline(8.0f, Color(1.0f));
        badge->SetShadow({0.0f, -8.0f}, 6.0f, style.shadow);
        Place(RectOf(badge), {1.0f, 0.5f}, {130.0f, 130.0f}, {-450.0f, -10.0f});
        engine::Text* level = engine::CreateText(scene_, "MainLevelText", &badge->GetTransform(), "1", 62.0f, Color(1.0f));
        level->SetBold(true);
        level->SetOutline(4.0f, engine::Darker(style.secondary, 0.5f));
        menu_._mainLevelText = level;
        UiBurstSettings burst;
        burst.count = 14;
        burst.distance = 170.0f;
        burst.sparkSize = 30.0f;
        burst.lifetime = 0.6f;
        burst.colors = SparkColors();
        burst.playOnStart = false;
        burst.destroyWhenDone = false;
        engine::RectTransform* sparks = engine::CreateUiObject(scene_, "MainLevelUpAnimation", &badge->GetTransform(), glm::vec2(10.0f));
        menu_._mainLevelUpAnimation = sparks->GetSceneObject().AddComponent<UiParticleBurst>(burst);
    }

    void RewardWindows() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        menu::WindowLook look;
        look.cardSize = {860.0f, 760.0f};
        look.cardTop = -520.0f;
        look.ribbon = style.gold;
        menu::WindowShell success = menu::CreateWindowShell(scene_, "RewardSuccess", root_, "Free coins!", look);
        engine::Image* coin = engine::CreateImage(scene_, "CoinIcon", success.card, {230.0f, 230.0f}, Color(1.0f));
        coin->SetSprite(engine::Icon::Coin);
        Place(RectOf(coin), Top, {230.0f, 230.0f}, {-150.0f, -270.0f});
        engine::Text* amount = menu::CreateOutlinedLabel(scene_, "RewardSuccessCoinText", success.card, "+0", 120.0f, style.gold);
        Place(RectOf(amount), Top, {400.0f, 160.0f}, {140.0f, -270.0f});
        menu_._rewardSuccessCoinText = amount;
        WideButton(success.card, "HideRewardButton", "Collect", style.primary, &MainMenuHUDManager::OnHideRewardPressed);
        menu_._rewardSuccess = success.root;

        look.ribbon = Rgb(0x9A8FB0);
        menu::WindowShell failed = menu::CreateWindowShell(scene_, "RewardFailed", root_, "No video", look);
        engine::Text* why = engine::CreateText(scene_, "Message", failed.card,
                                               "There is no video to watch right now.<br>Try again in a little while!",
                                               style.bodySize + 4.0f, style.textDark);
        why->SetWrap(true);
        Place(RectOf(why), Top, {720.0f, 260.0f}, {0.0f, -300.0f});
        WideButton(failed.card, "HideRewardButton", "OK", style.secondary, &MainMenuHUDManager::OnHideRewardPressed);
        menu_._rewardFailed = failed.root;
    }

    void ResetConfirmWindow() {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        menu::WindowLook look;
        look.cardSize = {900.0f, 800.0f};
        look.cardTop = -520.0f;
        look.ribbon = style.danger;
        menu::WindowShell shell = menu::CreateWindowShell(scene_, "ResetConfirmWindow", root_, "Reset progress?", look);
        engine::Text* warning = engine::CreateText(
            scene_, "Message", shell.card,
            "Every level, coin, experience point and rock you own will be erased.<br><b>This cannot be undone.</b>",
            style.bodySize + 4.0f, style.textDark);
        warning->SetWrap(true);
        Place(RectOf(warning), Top, {760.0f, 300.0f}, {0.0f, -310.0f});
        engine::Button* cancel = engine::CreateButton(scene_, "ResetCancelButton", shell.card, "Cancel", {360.0f, 140.0f}, style.secondary);
        Place(RectOf(cancel), Bottom, {360.0f, 140.0f}, {-200.0f, 130.0f});
        cancel->OnClick().AddListener([m = &menu_] { m->OnResetCancelTap(); });
        engine::Button* confirm = engine::CreateButton(scene_, "ResetConfirmButton", shell.card, "Reset", {360.0f, 140.0f}, style.danger);
        Place(RectOf(confirm), Bottom, {360.0f, 140.0f}, {200.0f, 130.0f});
        confirm->OnClick().AddListener([m = &menu_] { m->OnResetConfirmTap(); });
        menu_._resetConfirmWindow = shell.root;
    }

    // Over everything, so the first taps of a fresh scene cannot land on half-built screens.
    void TapBlocker() {
        engine::Image* blocker = engine::CreateImage(scene_, "TapBlocker", root_, glm::vec2(0.0f), Color(0.0f));
        RectOf(blocker)->SetStretch();
        menu_._tapBlocker = &blocker->GetSceneObject();
    }

private:
    engine::Button* RoundButtonWithCaption(const char* name, engine::Icon icon, const Color& face, const char* caption,
                                           const glm::vec2& anchor, const glm::vec2& position) {
        engine::Button* button = engine::CreateIconButton(scene_, name, menuRoot_, icon, 150.0f, face);
        Place(RectOf(button), anchor, {150.0f, 150.0f}, position);
        engine::Text* text = menu::CreateOutlinedLabel(scene_, "Caption", &button->GetTransform(), caption, 38.0f, Color(1.0f));
        Place(RectOf(text), Bottom, {260.0f, 60.0f}, {0.0f, -40.0f});
        return button;
    }

    engine::RectTransform* ScreenRock(const menu::WindowShell& shell, float cardTop) {
        (void)cardTop;
        return menu::CreateRock(scene_, "Rock", &shell.root->GetTransform(), RockSize, {-370.0f, RockRest});
    }

    // A row of the settings card: an icon button that flips the switch, a caption and the switch.
    engine::Slider* SwitchRow(Transform* card, const char* caption, const char* buttonName, engine::Icon on, engine::Icon off,
                              const char* sliderName, float y, void (MainMenuHUDManager::*onChange)(),
                              engine::Ref<ToggleableButton>& iconField) {
        const engine::UiStyle& style = engine::DefaultUiStyle();
        engine::Button* icon = engine::CreateIconButton(scene_, buttonName, card, on, 130.0f, style.secondary);
        Place(RectOf(icon), Top, {130.0f, 130.0f}, {-320.0f, y});
        Label(scene_, std::string(caption) + "Caption", card, caption, style.bodySize + 6.0f, style.textDark, Top,
              {330.0f, 100.0f}, {-60.0f, y}, engine::TextAnchor::MiddleLeft)
            ->SetBold(true);
        engine::Slider* slider = engine::CreateSlider(scene_, sliderName, card, {190.0f, 64.0f}, style.primary);
        slider->SetWholeNumbers(true);
        Place(RectOf(slider), Top, {190.0f, 64.0f}, {290.0f, y});

        auto* image = FirstChild(icon).GetComponent<engine::Image>();
        auto* toggle = icon->GetSceneObject().AddComponent<ToggleableButton>(on, off, image);
        iconField = toggle;
        // The switch is the setting; the icon shows it and flips it.
        icon->OnClick().AddListener([toggle, slider] {
            toggle->SwapSprite();
            slider->SetValue(toggle->ShowsActive() ? 1.0f : 0.0f);
        });
        slider->OnValueChanged().AddListener([m = &menu_, onChange, toggle](float value) {
            toggle->ShowActive(value >= 1.0f);
            (m->*onChange)();
        });
        return slider;
    }

    void WideButton(Transform* card, const char* name, const char* text, const Color& face, void (MainMenuHUDManager::*handler)()) {
        engine::Button* button = engine::CreateButton(scene_, name, card, text, {420.0f, 140.0f}, face);
        Place(RectOf(button), Bottom, {420.0f, 140.0f}, {0.0f, 120.0f});
        button->OnClick().AddListener([m = &menu_, handler] { (m->*handler)(); });
    }

public:
    Transform* root_ = nullptr;
    Transform* menuRoot_ = nullptr;

private:
    Scene& scene_;
    MainMenuHUDManager& menu_;
};

MainMenuHUDManager* MainMenuBuilder::Build(engine::Scene& scene, int levelMaterialSets) {
    // The ad layer's doorway; an earlier copy (or a persistent one) keeps the role and this one stays inert.
    if (!scene.FindObjectOfType<PavrelAdManager>(true)) scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>();

    auto* menu = scene.CreateObject("MainMenuHUDManager")->AddComponent<MainMenuHUDManager>();
    Wiring b(scene, *menu);
    b.Canvas();
    b.TitleAndPlay();
    b.FloatingButtons();
    b.NavigationBar();
    b.EmptyScreens();
    b.Settings(levelMaterialSets);
    b.Bars();
    b.Credits();
    b.RewardWindows();
    b.ResetConfirmWindow();
    b.TapBlocker();
    SaveNoticeToast::Build(scene, b.root_);
    return menu;
}

}  // namespace game
