/*
 * Builds the main menu out of tables of widget descriptions and wires them to the managers behind
 * it. The managers are created first but left unconfigured, so click handlers in the tables can
 * hold their pointers. As ui::Build turns a table into scene objects, each Into writes a reference
 * into a Setup struct, and MainMenuBuilder::Build adds the other managers to the same structs.
 * Configure then takes each Setup by move, so it has to come after both. The order of the
 * ui::Build calls matters too, because what is built later lies over what was built earlier.
 */
#include "game/scenes/MainMenuBuilder.h"

// Sections: pieces | canvas | main screen | navigation bar | menu screens | bars | small windows | Build.

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/i18n/Translations.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/core/GameIcon.h"
#include "game/progression/SaveManager.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/ads/RewardedAdButton.h"
#include "game/content/LevelMaterials.h"
#include "game/control/LevelManager.h"
#include "game/menus/AccessibilitySettings.h"
#include "game/menus/FullscreenSetting.h"
#include "game/menus/LanguageSettings.h"
#include "game/menus/MusicSetting.h"
#include "game/menus/FreeCoinsOffer.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/MenuBars.h"
#include "game/menus/SoundAndVibrationSettings.h"
#include "game/menus/TapSparks.h"
#include "game/menus/ToggleableButton.h"
#include "game/menus/TopMenuAnimation.h"
#include "game/menus/UiParticleBurst.h"
#include "game/audio/GameAudioManager.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"
#include "game/levels/LevelLoader.h"
#include "game/scenes/LevelSelectorBuilder.h"
#include "game/scenes/PersonalizedAdsBuilder.h"
#include "game/scenes/SaveNoticeToastBuilder.h"
#include "game/ui/HouseKit.h"
#include "game/ui/Landscape.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;
using Menu = MainMenuHUDManager;
constexpr auto MiddleLeft = engine::TextAnchor::MiddleLeft;
constexpr auto MiddleRight = engine::TextAnchor::MiddleRight;

// Shared by the bar's own height, the strip that window backdrops leave free, the height of the
// tall cards and the limit of the dropdown lists, so a change here moves them together.
constexpr float NavBarHeight = ui::NavigationBarHeight;
constexpr float RockRest = 260.0f;  // above the screen's top edge, out of sight
// The emblem on a window's rock scales with this: its disc is 0.62 of it, about 105, and the
// picture inside is 0.46 of it, about 78.
constexpr float RockSize = 170.0f;

const engine::UiStyle& Style() { return engine::DefaultUiStyle(); }

// The menu's own pieces, made first so the buttons can be bound to them, and what each is built with.
struct MenuPieces {
    // Created in Build before any table is made. Handlers copy these pointers, so they must be set
    // by then.
    FreeCoinsOffer* freeCoins;
    SoundAndVibrationSettings* sound;
    // The three setups are filled from two sides: the tables write object references through Into,
    // and Build writes the managers. They have to stay in place until the last ui::Build that
    // writes to them, and hold nothing dependable once moved into Configure.
    FreeCoinsOffer::Setup f;
    SoundAndVibrationSettings::Setup v;
    MenuBars::Setup b;
};

// --- Pieces --------------------------------------------------------------------------------------

const std::vector<Color>& SparkColors() {
    // Made on the first call and kept for the rest of the program, so the returned reference stays
    // valid. The tap sparks and the level-up burst share it.
    static const std::vector<Color> colors{Rgb(0xFFD54A), Color(1.0f), Rgb(0xFFA53A), Rgb(0xFFF1B8)};
    return colors;
}

engine::Template TapParticlesTemplate() {
    // Each call makes a fresh burst object with no parent. Build hands this template to TapSparks
    // together with the canvas object it belongs to.
    return [](engine::Scene& scene) {
        engine::RectTransform* rect = engine::CreateUiObject(scene, "TapParticles", nullptr, glm::vec2(10.0f));
        rect->GetSceneObject().AddComponent<UiParticleBurst>(
            UiBurstSettings{.count = 9, .distance = 120.0f, .sparkSize = 26.0f, .lifetime = 0.4f, .colors = SparkColors()});
        return &rect->GetSceneObject();
    };
}

// A button's label at `size` with a darker edge, kept `left` and `right` from the button's sides.
ui::Widget::Step BigLabel(float size, float edge, const Color& face, float left, float right) {
    // Captured by value because the step runs when the button is built, after the arguments,
    // `face` among them, may be gone. The button must have a text below it, as the lookup is not
    // checked. The insets shift the label's middle: PLAY is 600 wide with 90 kept free at the left
    // for its icon, so its label centres on 345 instead of 300.
    return [=](engine::SceneObject& button) {
        auto* label = button.GetComponentInChildren<engine::Text>(true);
        label->SetFontSize(size);
        label->SetOutline(edge, engine::Darker(face, 0.5f));
        label->GetComponent<engine::RectTransform>()->SetStretch({left, 0.0f}, {right, 0.0f});
    };
}

// A button's label shrinks to stay on one line rather than break between its words.
void OneLineLabel(engine::SceneObject& button) { button.GetComponentInChildren<engine::Text>(true)->SetWrap(false); }

// The factory's first child of a button (its "Label" or "Icon") hidden, for a picture of our own.
void HideFirstChild(engine::SceneObject& button) { button.GetTransform().Children().front()->GetSceneObject().SetActive(false); }

// A round floating button with a caption under it.
ui::Widget CaptionedButton(const char* name, Icon icon, const Color& face, const char* caption, const glm::vec2& anchor,
                           const glm::vec2& position) {
    // The caption is a child of the button, so it follows wherever the caller places it. `anchor`
    // and `position` are for the tall layout; callers chain LeftColumn or RightColumn onto the
    // result for the wide one.
    return ui::RoundButton(name, icon, face, 150.0f)
        .At(anchor, position)
        .With({ui::OutlinedLabel("Caption", caption, 38.0f).At(ui::Bottom, {0.0f, -40.0f}, {200.0f, 60.0f})});
}

// A menu window over the level that leaves the navigation bar usable.
ui::WindowOptions MenuWindow(float cardTop, glm::vec2 cardSize, const char* closeName) {
    return {.cardSize = cardSize, .cardTop = cardTop, .backdropBottomInset = NavBarHeight, .closeButtonName = closeName};
}

// One of the menu's screens: the window, its rock beside the card, and the rock's two heights. The
// rock carries the window's emblem, so each header says at a glance which window it is.
ui::Widget ScreenWindow(const char* name, const char* title, const Color& ribbon, const ui::WindowOptions& look, Menu* menu,
                        void (Menu::*close)(), Menu::MenuScreen& screen, Icon emblem) {
    // The shown height is 10 above the card's top edge: a card at -330 gives -320, one at -200
    // gives -190. Both heights are stored at once, while `window` and `rock` are filled only when
    // ui::Build makes the objects, so `screen` must outlive the returned description.
    screen.rockTop = look.cardTop + 10.0f;
    screen.rockBottom = RockRest;
    // Starts at its resting height, out of sight, and matches rockBottom above.
    ui::Widget rock = ui::Rock("Rock", RockSize, {-370.0f, RockRest});
    // With Icon::None the rock stays bare, as on the customize window, whose subject is the rocks
    // themselves.
    if (emblem != Icon::None) {
        rock.With({ui::Image("Emblem", glm::vec2(RockSize * 0.62f), ribbon).Circle().Edge(5.0f, Color(1.0f)).NoRaycast()
                       .With({ui::Picture("Icon", emblem, RockSize * 0.46f).NoRaycast()})});
    }
    // The rock goes in through Around rather than With because it stands beside the card and not
    // among its contents.
    return ui::Window(name, title, ribbon, look)
        .OnClick(menu, close)
        .Into(screen.window)
        .Around({std::move(rock).Into(screen.rock)});
}

ui::Widget WideButton(const char* name, const char* text, const Color& face, FreeCoinsOffer* offer, void (FreeCoinsOffer::*handler)()) {
    // The reward cards' only button closes them.
    return ui::Button(name, text, {420.0f, 140.0f}, face)
        .At(ui::Bottom, {0.0f, 120.0f})
        .OnClick(offer, handler)
        .Cancels(engine::CancelRole::ClosesWindow);
}

// --- Main screen ---------------------------------------------------------------------------------
// The tables below keep their own layout: one widget, then its finishing touches, a line or two each.
// clang-format off

std::vector<ui::Widget> MainScreen(Menu* menu, Menu::Setup& s, MenuPieces& k) {
    // Only describes the widgets; nothing exists until Build passes the list to ui::Build. The
    // references given to Into point into `s` and `k`, so both must still be in place then.
    const engine::UiStyle& style = Style();
    std::vector<ui::Widget> levelCells;
    // Lays out a two by two grid around the button's centre: 0 is top left at (-19, 19), 1 top
    // right, 2 bottom left, 3 bottom right at (19, -19). Centres 38 apart with squares of 30 leave
    // a gap of 8.
    for (int i = 0; i < 4; ++i) {
        // The lock opens into a grid picture: levels are a grid of squares.
        levelCells.push_back(ui::Image("Cell", {30.0f, 30.0f}, Color(1.0f)).Corner(7.0f).NoRaycast().Offset(
            {(i % 2 == 0) ? -19.0f : 19.0f, (i < 2) ? 19.0f : -19.0f}));
    }
    // Listed from back to front, so the shade comes before the title it backs. In the ribbon, two
    // boxes 200 wide are centred at -101 and 101, so the right-aligned caption ends at -1 and the
    // left-aligned number starts at 1. The FREE button has its pivot on its left side and sits on
    // the right screen edge, which puts its whole width outside until it slides in. It and "Rate
    // us" start not interactable, so a tap does nothing until they are enabled.
    return {
        // A soft shade behind the title keeps it readable over any level colour.
        ui::Image("TitleShade", {980.0f, 300.0f}, Rgb(0x140E24, 0.28f)).Corner(150.0f).NoRaycast().At(ui::Top, {0.0f, -420.0f})
            .LeftColumn({0.0f, 420.0f}).WideScale(0.6f),
        ui::OutlinedLabel("Title", "ROCK ROLL", 150.0f).At(ui::Top, {0.0f, -375.0f}, {1000.0f, 170.0f})
            .LeftColumn({0.0f, 447.0f}).WideScale(0.6f),
        ui::OutlinedLabel("Subtitle", "DUNGEON", 92.0f, style.gold).At(ui::Top, {0.0f, -500.0f}, {1000.0f, 110.0f})
            .LeftColumn({0.0f, 372.0f}).WideScale(0.6f),
        // Caption and line meet in the middle, so the line's dash joins them: "LEVEL-7".
        ui::Image("LevelRibbon", {360.0f, 84.0f}, Rgb(0x1B1430, 0.6f)).Corner(42.0f).NoRaycast().At(ui::Bottom, {0.0f, 600.0f})
            .RightColumn({0.0f, 190.0f})
            .With({ui::Text("LevelCaption", "LEVEL", 48.0f, style.gold).Align(MiddleRight).At(ui::Centre, {-101.0f, 0.0f}, {200.0f, 84.0f})
                       .Bold(),
                   ui::Text("MenuLevelText", "-1", 48.0f, Color(1.0f)).Align(MiddleLeft).At(ui::Centre, {101.0f, 0.0f}, {200.0f, 84.0f})
                       .Bold().Into(s.levelText)}),
        ui::Button("PlayButton", "PLAY", {600.0f, 200.0f}, style.primary)
            .At(ui::Bottom, {0.0f, 420.0f})
            .RightColumn({0.0f, 20.0f})
            .Then(BigLabel(92.0f, 5.0f, style.primary, 90.0f, 0.0f))
            .With({ui::Picture("PlayIcon", Icon::Play, 110.0f).At(ui::Left, {110.0f, 0.0f})})
            .OnClick([menu] { menu->OnPlayTap(false); })
            .MainAction(),
        // Free coins: slides in from the right edge each time the menu shows; ready once a video is.
        ui::Button("RewardedAdButton", "FREE", {330.0f, 150.0f}, style.gold)
            .At(ui::BottomRight, {0.0f, 860.0f})
            .Pivot(ui::Left)
            .Wide(ui::Right, {0.0f, 430.0f})
            .NearColumns()
            .WidePivot(ui::Left)
            .Then(BigLabel(46.0f, 4.0f, style.gold, 110.0f, 40.0f))
            .With({
                ui::Picture("CoinIcon", game::GameIcon::Coin, 100.0f).At(ui::Left, {70.0f, 4.0f}),
                ui::Image("VideoBadge", {64.0f, 64.0f}, style.danger).Circle().Edge(4.0f, Color(1.0f)).NoRaycast()
                    .At(ui::TopLeft, {18.0f, -8.0f}).With({ui::Picture("Icon", Icon::Play, 36.0f)}),
            })
            .Then([](engine::SceneObject& button) { button.AddComponent<RewardedAdButton>(); })
            .NotInteractable()
            .OnClick(k.freeCoins, &FreeCoinsOffer::OnRewardedAdPressed)
            .Into(k.f.rewardedAdButton),
        CaptionedButton("RateUsButton", game::GameIcon::Star, style.accent, "Rate us", ui::BottomLeft, {130.0f, 640.0f})
            .LeftColumn({130.0f, -80.0f})
            .NotInteractable()
            .OnClick(k.freeCoins, &FreeCoinsOffer::OnRateUsButtonPressed)
            .Into(k.f.rateUsButton),
        CaptionedButton("LevelSelectButton", Icon::Lock, style.secondary, "Levels", ui::BottomRight, {-130.0f, 640.0f})
            .RightColumn({0.0f, -260.0f})
            .With(std::move(levelCells))
            .Then(HideFirstChild)
            .OnClick(menu, &Menu::OnLevelSelectorPress)
            .Into(s.levelSelectButton),
    };
}

// --- Navigation bar ------------------------------------------------------------------------------

ui::Widget NavigationBar(Menu* menu, Menu::Setup& s) {
    const engine::UiStyle& style = Style();
    struct Item {
        const char* name;
        Icon icon;
        Color color;
        const char* caption;
        void (Menu::*handler)();
    };
    // Icon::None doubles as the mark of the button that shows a rock instead of an icon. A second
    // entry with it would also get a rock and a new-item dot, and would bind the same indicator
    // reference twice. Captions are only marked for translation here, not translated.
    const Item items[] = {{"ShopButton", Icon::Shop, style.accent, engine::TrMark("Shop"), &Menu::OnShopButtonPress},
                          {"CustomizeButton", Icon::None, Rgb(0x8C6CF0), engine::TrMark("Rocks"), &Menu::OnCustomizeButtonPress},
                          {"HomeButton", Icon::Home, style.secondary, engine::TrMark("Home"), &Menu::OnHomeButtonPress},
                          {"SettingsButton", Icon::Settings, Rgb(0x5E6B8C), engine::TrMark("Settings"), &Menu::OnSettingsButtonPress}};
    // The gold line along the bar's top comes first in the row, so buttons and captions lie over
    // it.
    std::vector<ui::Widget> row{
        ui::Image("Edge", {0.0f, 8.0f}, Rgb(0xFFC233, 0.85f)).Then([](engine::SceneObject& edge) {
            auto* rect = edge.GetComponent<engine::RectTransform>();
            // Anchored to both top corners, so a width delta of 0 means exactly as wide as the
            // bar. With the pivot at the top, the 8 units of height reach down into the bar
            // instead of above it.
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({0.0f, 8.0f});
        }).NoRaycast(),
    };
    // Four items 260 apart land on -390, -130, 130 and 390, centred on the bar. The start depends
    // on the count: a fifth item would need -520 to keep the row centred.
    float x = -390.0f;
    for (const Item& item : items) {
        ui::Widget button =
            ui::RoundButton(item.name, item.icon, item.color, 136.0f).At(ui::Bottom, {x, 140.0f}).OnClick(menu, item.handler);
        // The round button still comes with an icon child, even for Icon::None, and HideFirstChild
        // switches that front child off. The rock is 68 below the button's top edge, half of 136,
        // which puts it in the middle.
        if (item.icon == Icon::None) {
            button.Then(HideFirstChild).With({
                ui::Rock("RockIcon", 84.0f, {0.0f, -68.0f}),
                ui::Image("CustomizeButtonNewItemIndicator", {44.0f, 44.0f}, style.danger).Circle().Edge(5.0f, Color(1.0f))
                    .NoRaycast().At(ui::TopRight, {-12.0f, -12.0f}).Into(s.customizeButtonNewItemIndicator),
            });
        }
        row.push_back(std::move(button));
        // The caption is a sibling of the button rather than its child, so both have to use the
        // same x.
        row.push_back(ui::Label("Caption", item.caption, 34.0f).At(ui::Bottom, {x, 38.0f}, {240.0f, 50.0f}));
        x += 260.0f;
    }
    return ui::Image("NavigationBar", {0.0f, NavBarHeight}, Rgb(0x1B1430, 0.72f))
        .Then([](engine::SceneObject& bar) {
            auto* rect = bar.GetComponent<engine::RectTransform>();
            // Spans the screen's bottom edge at any width, which is why the image is created with
            // a width of 0. The pivot at the bottom makes position (0, 0) the resting place.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
            rect->SetPivot({0.5f, 0.0f});
            rect->SetSizeDelta({0.0f, NavBarHeight});
            TopMenuAnimation::Setup slide;
            // One bar height down hides the bar itself; the extra 40 is a margin below the
            // screen's edge.
            slide.hidePosition = {0.0f, -NavBarHeight - 40.0f};
            slide.showPosition = {0.0f, 0.0f};
            slide.delay = 0.3f;
            slide.animationTime = 0.25f;
            bar.AddComponent<TopMenuAnimation>()->Configure(std::move(slide));
        })
        .With(std::move(row));
}

// --- Menu screens --------------------------------------------------------------------------------

// A switch of the settings without an icon of its own: its caption across the row, the switch at
// the right, a line of explanation under it.
std::vector<ui::Widget> CaptionSwitchRow(const std::string& caption, const std::string& explanation, const std::string& sliderName,
                                         float y, std::function<void()> onChange, engine::Ref<engine::Slider>& slider) {
    // `y` is the row's middle: for -645 the caption is at -633, the explanation at -687 and the
    // switch at -645. The caption text also becomes part of the object names, as in "Reduced
    // motionCaption", so rewording it renames the objects.
    const engine::UiStyle& style = Style();
    return {
        ui::Label(caption + "Caption", caption, style.bodySize + 6.0f, style.textDark).Bold().Align(MiddleLeft)
            .At(ui::Top, {-120.0f, y + 12.0f}, {580.0f, 80.0f}),
        ui::Text(caption + "Hint", explanation, 30.0f, Rgb(0x8A7563)).Align(MiddleLeft).At(ui::Top, {-120.0f, y - 42.0f}, {580.0f, 44.0f}),
        ui::Slider(sliderName, {190.0f, 64.0f}, style.primary).At(ui::Top, {290.0f, y})
            .Then([onChange = std::move(onChange)](engine::SceneObject& made) {
                // The slider serves as a switch, and whole numbers keep it from resting part way.
                // The listener drops the new value because `onChange` takes none; the manager gets
                // the switch itself through its setup. The listener holds its own copy of
                // `onChange`, as the step it came from does not last.
                auto* bar = made.GetComponent<engine::Slider>();
                bar->SetWholeNumbers(true);
                bar->OnValueChanged().AddListener([onChange](float) { onChange(); });
            })
            .Into(slider),
    };
}

// The settings screen's own managers beside the menu's, with the setups the screen's widgets fill.
struct SettingsManagers {
    // The pointers must be set before MenuScreens is called: its handlers copy them, so one still
    // null at that moment would stay null in the handler. The setups beside them are filled by
    // reference, and are therefore written later, when the widgets are built.
    AccessibilitySettings* access = nullptr;
    AccessibilitySettings::Setup a;
    LanguageSettings* language = nullptr;
    LanguageSettings::Setup l;
    MusicSetting* music = nullptr;
    MusicSetting::Setup m;
    FullscreenSetting* fullscreen = nullptr;
    FullscreenSetting::Setup f;
};

// The shop, customize and level-selector windows stay empty until their contents arrive.
std::vector<ui::Widget> MenuScreens(Menu* menu, Menu::Setup& s, MenuPieces& k, SettingsManagers& managers, int levelMaterialSets) {
    // Pointers are taken by value for the handlers, setups by reference for Into, so that the
    // built switches end up in the caller's structs.
    AccessibilitySettings* access = managers.access;
    AccessibilitySettings::Setup& a = managers.a;
    LanguageSettings* language = managers.language;
    LanguageSettings::Setup& l = managers.l;
    const engine::UiStyle& style = Style();
    // Stretches a card from its top to 90 above the navigation bar on a screen 1920 high.
    // `cardTop` is negative, counted down from the top edge: -330 gives 1500 less the bar's
    // height, -200 gives 1630 less it.
    auto tall = [](float cardTop) { return glm::vec2(940.0f, 1920.0f + cardTop - NavBarHeight - 90.0f); };
    // One entry for each material set, counted from 1. Sets beyond the named looks get a number:
    // with 5 sets and 3 names, the last two read "Style 4" and "Style 5". Surplus names are
    // ignored, and a count of 0 gives an empty list. Names are translated inside the call, so
    // calling it again picks up the language of that moment. It holds the count by value because
    // the dropdown is given the function itself as well as its first result.
    const auto looks = [levelMaterialSets] {
        const std::vector<std::string> named = content::LevelLookNames();
        std::vector<std::string> names;
        for (int i = 1; i <= levelMaterialSets; ++i) {
            const size_t at = static_cast<size_t>(i - 1);
            names.push_back(at < named.size() ? engine::Tr(named[at]) : engine::TrFormat("Style {}", i));
        }
        return names;
    };
    // An open list keeps above the navigation bar, where its lower options would be out of reach.
    const auto clearOfTheBar = [](engine::SceneObject& made) { made.GetComponent<engine::Dropdown>()->SetKeepClearBelow(NavBarHeight); };

    // The rows go down in steps of 145 from -210 to -935, then the buttons and smaller rows
    // follow. The last line sits at -1425 in a card 1480 high, so another row means moving the
    // ones below it and making the card taller. The handler copies the manager's pointer instead
    // of capturing `k`, which is a local of Build and gone by the time a switch is moved.
    std::vector<ui::Widget> settings = ui::SwitchRow("Sound", "SoundButton", Icon::Sound, Icon::SoundOff, "VolumeSlider", -210.0f,
                                                     [sound = k.sound] { sound->OnVolumeChange(); }, k.v.soundIcon, k.v.volumeSlider);
    MusicSetting* music = managers.music;
    // A row comes back as several widgets, which are moved one by one into the single list that
    // fills the card. The temporary vector lives until the loop ends, so moving out of it is fine.
    for (ui::Widget& w : ui::SwitchRow("Music", "MusicButton", Icon::Music, Icon::MusicOff, "MusicSlider", -355.0f,
                                       [music] { music->OnMusicChange(); }, managers.m.musicIcon, managers.m.musicSwitch)) {
        settings.push_back(std::move(w));
    }
    for (ui::Widget& w : ui::SwitchRow("Vibration", "VibrationButton", Icon::Vibration, Icon::VibrationOff, "VibrationSlider",
                                       -500.0f, [sound = k.sound] { sound->OnVibrationChange(); }, k.v.vibrationIcon, k.v.vibrationSlider)) {
        settings.push_back(std::move(w));
    }
    for (ui::Widget& w : CaptionSwitchRow("Reduced motion", engine::TrMark("No shaking, a calmer level end"), "ReducedMotionSlider", -645.0f,
                                          [access] { access->OnReducedMotionChange(); }, a.reducedMotionSwitch)) {
        settings.push_back(std::move(w));
    }
    for (ui::Widget& w : CaptionSwitchRow("Patterned paint", engine::TrMark("Painted tiles get stripes too"), "PatternedPaintSlider", -790.0f,
                                          [access] { access->OnPatternedPaintChange(); }, a.patternedPaintSwitch)) {
        settings.push_back(std::move(w));
    }
    // These have layouts of their own. The language list starts without options here;
    // LanguageSettings receives the dropdown through its setup. The look list's handler ignores
    // the index, since the menu holds that dropdown too. The full screen switch is written out
    // instead of using CaptionSwitchRow because it shares its row with Reset: the switch reaches
    // from -135 to 55 and Reset starts at 75.
    for (ui::Widget& w : std::vector<ui::Widget>{
             ui::Label("LanguageCaption", "Language", style.bodySize + 6.0f, style.textDark).Align(MiddleLeft)
                 .At(ui::Top, {-200.0f, -935.0f}, {420.0f, 90.0f}),
             ui::Dropdown("LanguageDropdown", {360.0f, 100.0f}, {}).At(ui::Top, {200.0f, -935.0f}).Then(clearOfTheBar)
                 .OnIndex([language](int index) { language->OnLanguageChosen(index); }).Into(l.languageDropdown),
             ui::Button("CreditsButton", "Credits", {360.0f, 140.0f}, style.secondary).FontSize(46.0f).At(ui::Top, {-195.0f, -1080.0f})
                 .OnClick(menu, &Menu::OnCreditsPressed),
             // Brings the personalised-ads question back, to change the answer.
             ui::Button("AdSettingsButton", "Ad settings", {360.0f, 140.0f}, style.secondary).FontSize(46.0f)
                 .At(ui::Top, {195.0f, -1080.0f}).Then(OneLineLabel)
                 .OnClick([menu] {
                     // Two steps, so this needs a lambda instead of a plain handler. The ads
                     // question is built later than this table, so there is no object to bind yet;
                     // the relay names only the method to call.
                     menu->OnAdSettingsPressed();
                     engine::Relay(&PersonalizedAdsManager::Show);
                 }),
             // The dungeon's look; a developer's build has the ad test panel's button in its caption's place.
             ui::Text("DungeonCaption", "Dungeon look", style.bodySize, style.textDark).Align(MiddleLeft)
                 .At(ui::Top, {-230.0f, -1215.0f}, {360.0f, 90.0f}),
             ui::Button("AdTestButton", "Ad test", {330.0f, 110.0f}, Rgb(0x9A8FB0)).FontSize(42.0f).At(ui::Top, {-230.0f, -1215.0f})
                 .Hidden().OnClick(menu, &Menu::OnAdTestPressed),
             ui::Dropdown("LevelSkinDropdown", {330.0f, 100.0f}, looks()).At(ui::Top, {220.0f, -1215.0f}).Then(clearOfTheBar)
                 .Then([looks](engine::SceneObject& made) { made.GetComponent<engine::Dropdown>()->SetOptionsFrom(looks); })
                 .OnIndex([menu](int) { menu->OnLevelSkinNumberSet(); }).Into(s.levelSkinDropdown),
             // Wraps onto two lines where the words run long; the switch keeps clear of Reset.
             ui::Label("FullscreenCaption", "Full screen", style.bodySize, style.textDark).Align(MiddleLeft)
                 .At(ui::Top, {-290.0f, -1335.0f}, {280.0f, 110.0f}),
             ui::Slider("FullscreenSlider", {190.0f, 64.0f}, style.primary).At(ui::Top, {-40.0f, -1335.0f})
                 .Then([fullscreen = managers.fullscreen](engine::SceneObject& made) {
                     // Set up like the switches of CaptionSwitchRow: whole positions only, and a
                     // handler that takes no value.
                     auto* bar = made.GetComponent<engine::Slider>();
                     bar->SetWholeNumbers(true);
                     bar->OnValueChanged().AddListener([fullscreen](float) { fullscreen->OnFullscreenChange(); });
                 })
                 .Into(managers.f.fullscreenSwitch),
             ui::Button("ResetButton", "Reset", {330.0f, 110.0f}, style.danger).FontSize(42.0f).At(ui::Top, {240.0f, -1335.0f})
                 .OnClick(menu, &Menu::OnResetButtonPress),
             ui::Text("ResetHint", "Reset erases all progress", 32.0f, Rgb(0x8A7563)).At(ui::Top, {0.0f, -1425.0f}, {600.0f, 50.0f}),
         }) {
        settings.push_back(std::move(w));
    }
    // A screen's number is one more than its slot in `s.screens`, hence the - 1; Build finds the
    // level selector's window by the same rule. The shop, customize and level selector cards reach
    // down almost to the navigation bar, while the settings card has a fixed height that fits its
    // rows.
    return {
        ScreenWindow("ShopWindow", "Shop", style.accent, MenuWindow(-330.0f, tall(-330.0f), "ShopCloseButton"),
                     menu, &Menu::OnShopCloseButtonPress, s.screens[Menu::ShopScreen - 1], Icon::Shop),
        ScreenWindow("CustomizeWindow", "Rocks", Rgb(0x8C6CF0), MenuWindow(-330.0f, tall(-330.0f), "CustomizeCloseButton"),
                     menu, &Menu::OnCustomizeCloseButtonPress, s.screens[Menu::CustomizeScreen - 1], Icon::None),
        ScreenWindow("LevelSelector", "Levels", style.secondary, MenuWindow(-200.0f, tall(-200.0f), "LevelSelectorCloseButton"),
                     menu, &Menu::OnLevelSelectorCloseButtonPress, s.screens[Menu::LevelSelectorScreen - 1], game::GameIcon::Star),
        ScreenWindow("SettingsWindow", "Settings", Rgb(0x5E6B8C), MenuWindow(-200.0f, {940.0f, 1480.0f}, "SettingsCloseButton"),
                     menu, &Menu::OnSettingsCloseButtonPress, s.screens[Menu::SettingsScreen - 1], Icon::Settings)
            .With(std::move(settings)),
    };
}

// --- Bars ----------------------------------------------------------------------------------------

ui::Widget Bars(MenuBars::Setup& s) {
    const engine::UiStyle& style = Style();
    // One burst object serves every level-up, held in `s.mainLevelUpAnimation`. It must not play
    // when the menu is built, and must not destroy itself after playing, or that reference would
    // have nothing left to play.
    UiBurstSettings burst{.count = 14, .distance = 170.0f, .sparkSize = 30.0f, .lifetime = 0.6f, .colors = SparkColors()};
    burst.playOnStart = false;
    burst.destroyWhenDone = false;
    return ui::Group("MenuBars")
        .Then([](engine::SceneObject& bars) {
            auto* rect = bars.GetComponent<engine::RectTransform>();
            // A strip 190 high across the top edge at any width. Its contents hang on its left and
            // right ends, so they keep to the screen's corners as the width changes.
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({0.0f, 190.0f});
        })
        .Into(s.menuBars)
        .With({
            ui::Pill("CoinCounter", game::GameIcon::Coin, {330.0f, 100.0f})
                .At(ui::Left, {250.0f, -10.0f})
                .Then([](engine::SceneObject& pill) {
                    // Goes by position: the pill's last child at this moment gets the name. Should
                    // the pill gain another child after its number, that one would be renamed
                    // instead.
                    pill.GetTransform().Children().back()->GetSceneObject().SetName("MainCoinCounterText");
                })
                .Into(s.mainCoinCounterText),
            ui::Slider("MainExpSlider", {400.0f, 60.0f}, style.secondary).NoHandle().At(ui::Right, {-250.0f, -10.0f})
                .Into(s.mainExpSlider),
            ui::Image("LevelBadge", {130.0f, 130.0f}, style.secondary).Circle().Edge(8.0f, Color(1.0f))
                .Shadow({0.0f, -8.0f}, 6.0f, style.shadow).At(ui::Right, {-450.0f, -10.0f})
                .With({ui::Label("MainLevelText", "1", 62.0f).Edge(4.0f, engine::Darker(style.secondary, 0.5f)).Into(s.mainLevelText),
                       ui::Group("MainLevelUpAnimation", glm::vec2(10.0f)).Then(ui::Add<UiParticleBurst>(burst))
                           .Into(s.mainLevelUpAnimation)}),
        });
}

// --- Small windows -------------------------------------------------------------------------------

std::vector<ui::Widget> SmallWindows(Menu* menu, Menu::Setup& s, MenuPieces& k) {
    const engine::UiStyle& style = Style();
    // Shared by the two reward cards. It names no close button, as their wide button does the
    // closing.
    const ui::WindowOptions reward{.cardSize = {860.0f, 760.0f}, .cardTop = -520.0f};
    // Credits uses MenuWindow and so leaves the navigation bar usable, while the reward and reset
    // cards set no such inset. The "+0" is a placeholder that FreeCoinsOffer can overwrite through
    // the reference it is given. The reset window offers Cancel and Reset as separate handlers, so
    // opening it erases nothing by itself.
    return {
        ui::Window("Credits", "Credits", style.secondary, MenuWindow(-260.0f, {900.0f, 1100.0f}, "CreditsClosedButton"))
            .OnClick(menu, &Menu::OnCreditsClosed)
            .Into(s.credits)
            .With({ui::Text("Body",
                            "<size=64><b>Rock Roll Dungeon</b></size><br><br>"
                            "<b>Made by Pebble Forge</b><br>Design, code, levels, art and sound<br><br>"
                            "<color=#8A7563>Letters set in DejaVu Sans<br>Built with SDL, OpenAL, Bullet,<br>"
                            "SQLite, FreeType and friends</color><br><br>"
                            "Thanks for playing!",
                            style.bodySize, style.textDark)
                       .Wrap()
                       .Stretch({70.0f, 80.0f}, {70.0f, 150.0f})}),
        ui::Window("RewardSuccess", "Free coins!", style.gold, reward).Into(k.f.rewardSuccess).With({
            ui::Image("CoinIcon", {230.0f, 230.0f}, Color(1.0f)).Sprite(game::GameIcon::Coin).At(ui::Top, {-150.0f, -270.0f}),
            ui::OutlinedLabel("RewardSuccessCoinText", "+0", 120.0f, style.gold).At(ui::Top, {140.0f, -270.0f}, {400.0f, 160.0f})
                .Into(k.f.rewardSuccessCoinText),
            WideButton("HideRewardButton", "Collect", style.primary, k.freeCoins, &FreeCoinsOffer::OnHideRewardPressed),
        }),
        ui::Window("RewardFailed", "No video", Rgb(0x9A8FB0), reward).Into(k.f.rewardFailed).With({
            ui::Text("Message", "There is no video to watch right now.<br>Try again in a little while!", style.bodySize + 4.0f,
                     style.textDark).Wrap().At(ui::Top, {0.0f, -300.0f}, {720.0f, 260.0f}),
            WideButton("HideRewardButton", "OK", style.secondary, k.freeCoins, &FreeCoinsOffer::OnHideRewardPressed),
        }),
        ui::Window("ResetConfirmWindow", "Reset progress?", style.danger, {.cardSize = {900.0f, 800.0f}, .cardTop = -520.0f})
            .Into(s.resetConfirmWindow)
            .With({
                ui::Text("Message",
                         "Every level, coin, experience point and rock you own will be erased.<br><b>This cannot be undone.</b>",
                         style.bodySize + 4.0f, style.textDark).Wrap().At(ui::Top, {0.0f, -310.0f}, {760.0f, 300.0f}),
                ui::Button("ResetCancelButton", "Cancel", {360.0f, 140.0f}, style.secondary).At(ui::Bottom, {-200.0f, 130.0f})
                    .OnClick(menu, &Menu::OnResetCancelTap),
                ui::Button("ResetConfirmButton", "Reset", {360.0f, 140.0f}, style.danger).At(ui::Bottom, {200.0f, 130.0f})
                    .OnClick(menu, &Menu::OnResetConfirmTap),
            }),
    };
}

// Over everything, so the first taps of a fresh scene cannot land on half-built screens.
ui::Widget TapBlocker(Menu::Setup& s) { return ui::Image("TapBlocker", glm::vec2(0.0f), Color(0.0f)).Stretch().Into(s.tapBlocker); }

// clang-format on

}  // namespace

// The scene's managers must exist before this call: each is looked up once and its pointer stored,
// so one added afterwards is not noticed. A lookup that finds nothing passes null on to the
// setups. `wallet` is kept by address and has to outlive the menu. The returned manager is a
// component of an object in `scene`.
MainMenuHUDManager* MainMenuBuilder::Build(engine::Scene& scene, int levelMaterialSets, Wallet& wallet) {
    // The ad layer's doorway; an earlier copy (or a persistent one) keeps the role and this one stays inert.
    auto* save = scene.FindObjectOfType<SaveManager>(true);
    auto* ads = scene.FindObjectOfType<PavrelAdManager>(true);
    // A new ad manager takes the save manager as an argument, which is why `save` is looked up
    // first.
    if (!ads) ads = scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, save);
    // The level play's managers the menu calls. The rocks are the player's across scenes: a rock
    // collection kept from an earlier scene is the one.
    auto* audio = scene.FindObjectOfType<GameAudioManager>(true);
    auto* graphics = scene.FindObjectOfType<LevelGraphicsManager>(true);
    // The shared instance goes first; the scene is searched only when there is none, and `skins`
    // stays null if that finds nothing either.
    SkinManager* skins = SkinManager::Instance;
    if (!skins) skins = scene.FindObjectOfType<SkinManager>(true);

    // The pieces live beside the manager, on the object scripts and tools know it by.
    engine::SceneObject* object = scene.CreateObject("MainMenuHUDManager");
    // The components are added bare here and configured at the end, because their setups need
    // widgets that do not exist yet, while those widgets' handlers need these pointers.
    auto* menu = object->AddComponent<MainMenuHUDManager>();
    auto* bars = object->AddComponent<MenuBars>();
    auto* sparks = object->AddComponent<TapSparks>();
    MenuPieces k{.freeCoins = object->AddComponent<FreeCoinsOffer>(),
                 .sound = object->AddComponent<SoundAndVibrationSettings>(),
                 .f = {},
                 .v = {},
                 .b = {}};
    Menu::Setup s;
    // Resolved when called, not now, so the menu holds no pointer to a LevelManager.
    s.placePlayer = [] { engine::Relay(&LevelManager::PlacePlayer); };
    engine::Canvas* canvas = engine::CreateCanvas(scene, "Canvas", CanvasSortOrder);
    engine::Transform* root = &canvas->GetTransform();
    // Can be configured right away, unlike its neighbours, as it needs nothing but the canvas and
    // the template.
    sparks->Configure({.canvas = &canvas->GetSceneObject(), .tapParticles = TapParticlesTemplate()});

    // The in-game interface, when the HUD has built one already; else an empty root for it.
    engine::SceneObject* gameUI = scene.Find("GameUI", true);
    // An interface that already exists is used where it is, without being moved under this canvas.
    // Either way it ends up inactive, since the scene opens on the menu.
    if (!gameUI) gameUI = ui::Build(scene, root, ui::Group("GameUI").Stretch());
    gameUI->SetActive(false);
    s.gameUI = gameUI;

    // First of the menu's layers under the canvas. From back to front come this one with the
    // navigation bar, the save notice, the screens, the top bars, the small windows, the ads
    // question and the tap blocker. So the coin counter stays visible over an open shop, and a
    // small window covers the counter. The navigation bar lies under the screens and gets its taps
    // through the strip their backdrops leave free.
    engine::SceneObject* menuUI = ui::Build(scene, root, ui::Group("MenuUI").Stretch().Into(s.menuUI));
    std::vector<ui::Widget> main = MainScreen(menu, s, k);
    main.push_back(NavigationBar(menu, s));
    ui::Build(scene, &menuUI->GetTransform(), main);
    // Under the windows, so an open window covers the notice instead of the notice its close button.
    SaveNoticeToastBuilder::Build(scene, root, *menu);
    SettingsManagers settings;
    // Created ahead of MenuScreens, whose handlers copy these four pointers. Each lives on an
    // object of its own rather than beside the menu's manager.
    settings.access = scene.CreateObject("AccessibilitySettings")->AddComponent<AccessibilitySettings>();
    settings.language = scene.CreateObject("LanguageSettings")->AddComponent<LanguageSettings>();
    settings.music = scene.CreateObject("MusicSetting")->AddComponent<MusicSetting>();
    settings.fullscreen = scene.CreateObject("FullscreenSetting")->AddComponent<FullscreenSetting>();
    settings.f.platform = engine::Platform::Current();
    settings.f.save = scene.FindObjectOfType<SaveManager>(true);
    // Once this returns, the switches and dropdowns are in the settings' setups and the four
    // windows are in `s.screens`. The configuring and the level selector below rely on that.
    ui::Build(scene, root, MenuScreens(menu, s, k, settings, levelMaterialSets));
    // The other half of the setups: the widgets are in already, the managers follow here. Each
    // setup is moved away by its Configure, so a field assigned after that call would never
    // arrive.
    settings.a.save = save;
    settings.a.cameras = scene.FindObjectOfType<CameraManager>(true);
    settings.a.graphics = graphics;
    settings.l.save = save;
    settings.m.save = save;
    settings.m.audio = audio;
    settings.access->Configure(std::move(settings.a));
    settings.language->Configure(std::move(settings.l));
    settings.music->Configure(std::move(settings.m));
    settings.fullscreen->Configure(std::move(settings.f));
    // Needs the level selector's window to exist and has to read it before `s` is moved into the
    // menu at the end.
    LevelSelectorBuilder::Build(scene, s.screens[Menu::LevelSelectorScreen - 1].window.Get(),
                                {.loader = scene.FindObjectOfType<LevelLoader>(true), .save = save, .menu = menu, .audio = audio});
    ui::Build(scene, root, Bars(k.b));
    ui::Build(scene, root, SmallWindows(menu, s, k));
    PersonalizedAdsBuilder::Build(scene, root, save, ads);
    ui::Build(scene, root, TapBlocker(s));
    // The remaining fields can be set in any order, as long as it is before the Configure calls.
    // The same save, audio and sparks pointers go to several setups, so the pieces work on the
    // same managers.
    k.f.wallet = &wallet;
    k.f.ads = ads;
    k.f.save = save;
    k.f.audio = audio;
    k.v.save = save;
    k.v.audio = audio;
    k.b.experience = scene.FindObjectOfType<ExpManager>(true);
    s.save = save;
    s.audio = audio;
    s.ads = ads;
    s.graphics = graphics;
    s.skins = skins;
    k.f.bars = bars;
    k.f.sparks = sparks;
    k.v.sparks = sparks;
    s.bars = bars;
    s.freeCoins = k.freeCoins;
    s.sparks = sparks;
    // The menu comes last: its setup points to the bars, the coin offer and the sparks, which are
    // configured by then, so it may call them from its own Configure. After these lines `k` and
    // `s` are used up.
    bars->Configure(std::move(k.b));
    k.freeCoins->Configure(std::move(k.f));
    k.sound->Configure(std::move(k.v));
    menu->Configure(std::move(s));
    return menu;
}

}  // namespace game
