/*
 * Builds the ad test scene in code: a save manager, an ad manager, a canvas, and a panel whose row
 * buttons ask AdTestUIManager for one kind of ad from one network. The table Rows drives the
 * layout: for each row, Build's loop makes a label and three buttons, wires their clicks and
 * stores the buttons in the panel's Setup. Configure hands that Setup over at the end, once it is
 * complete. Register ties Build to the scene's name, so the scene manager can find it.
 */
#include "game/scenes/AdCheckSceneBuilder.h"

#include <array>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdTestUIManager.h"
#include "game/ads/PavrelAdManager.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

using engine::AdNetwork;

// One row of the panel: a network's label and its three buttons, by field.
struct NetworkRow {
    // Build casts this to int, the form in which the panel's Show methods take the network.
    AdNetwork network;
    const char* label;
    const char* fieldPrefix;  // the buttons are named "<prefix>InterstitialButton" and so on
    // A pointer to member names a Setup field without needing a Setup object. Build applies it to
    // its own Setup with .* and so fills fifteen differently named fields from one loop.
    engine::Ref<engine::Button> AdTestUIManager::Setup::*interstitial;
    engine::Ref<engine::Button> AdTestUIManager::Setup::*rewarded;
    engine::Ref<engine::Button> AdTestUIManager::Setup::*banner;
};

// The order here is the order down the screen. A new network needs a row, the three Setup fields
// it points at and a larger array size; the Hide and Back buttons then move down by themselves,
// since they are placed from the y the loop ends with.
constexpr std::array<NetworkRow, 5> Rows{{
    {AdNetwork::AdMob, "AdMob", "Admob", &AdTestUIManager::Setup::AdmobInterstitialButton,
     &AdTestUIManager::Setup::AdmobRewardedButton, &AdTestUIManager::Setup::AdmobBannerButton},
    {AdNetwork::VendorAds, "VendorAds", "VendorAds", &AdTestUIManager::Setup::VendorAdsInterstitialButton,
     &AdTestUIManager::Setup::VendorAdsRewardedButton, &AdTestUIManager::Setup::VendorAdsBannerButton},
    {AdNetwork::AdColony, "AdColony", "AdColony", &AdTestUIManager::Setup::AdColonyInterstitialButton,
     &AdTestUIManager::Setup::AdColonyRewardedButton, &AdTestUIManager::Setup::AdColonyBannerButton},
    {AdNetwork::AppLovin, "AppLovin", "AppLovin", &AdTestUIManager::Setup::AppLovinInterstitialButton,
     &AdTestUIManager::Setup::AppLovinRewardedButton, &AdTestUIManager::Setup::AppLovinBannerButton},
    {AdNetwork::AudienceNetwork, "Audience Network", "AudienceNW", &AdTestUIManager::Setup::AudienceNWInterstitialButton,
     &AdTestUIManager::Setup::AudienceNWRewardedButton, &AdTestUIManager::Setup::AudienceNWBannerButton},
}};

// Makes a 300 by 120 button anchored to the middle of the parent's top edge, so x is the offset
// from the centre line and a negative y goes down. Build sets a row's three buttons at x -330, 0
// and 330, which leaves a gap of 30 between neighbours.
engine::Button* PlacedButton(engine::Scene& scene, const std::string& name, engine::Transform* parent, const char* label,
                             const engine::Color& face, const glm::vec2& position) {
    const glm::vec2 size{300.0f, 120.0f};
    engine::Button* button = engine::CreateButton(scene, name, parent, label, size, face);
    button->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 1.0f}, size, position);
    return button;
}

// Makes a bold line near the bottom edge, switched off from the start. Both signs share one place,
// so showing the two at once would draw them over each other. The object is returned rather than
// the Text, because the object is what gets switched on and off.
engine::SceneObject* Sign(engine::Scene& scene, const char* name, engine::Transform* parent, const char* text,
                          const engine::Color& color) {
    engine::Text* label = engine::CreateText(scene, name, parent, text, 56.0f, color);
    label->SetBold(true);
    label->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 0.0f}, {900.0f, 100.0f}, {0.0f, 200.0f});
    label->GetSceneObject().SetActive(false);
    return &label->GetSceneObject();
}

}  // namespace

void AdCheckSceneBuilder::Build(engine::Scene& scene) {
    const engine::Scene::BuildScope build(scene);
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Made first because the ad manager's constructor takes it.
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    auto* ads = scene.CreateObject("PavrelAdManager")->AddComponent<PavrelAdManager>(engine::AdMediation::Instance, save);

    engine::Canvas* canvas = engine::CreateCanvas(scene, "AdTestCanvas");
    engine::Transform* root = &canvas->GetTransform();
    engine::Image* background = engine::CreateImage(scene, "Background", root, glm::vec2(0.0f), style.accentSoft);
    background->GetComponent<engine::RectTransform>()->SetStretch();
    engine::Text* title = engine::CreateText(scene, "Title", root, "Ad test panel", style.titleSize, style.textDark);
    title->SetBold(true);
    title->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 1.0f}, {1000.0f, 120.0f}, {0.0f, -60.0f});

    auto* panel = canvas->GetSceneObject().AddComponent<AdTestUIManager>();
    AdTestUIManager::Setup s;
    s.ads = ads;
    // Each row takes 240: the label at y, its buttons 90 lower. The five labels stand at -220,
    // -460, -700, -940 and -1180, and y leaves the loop at -1420, which puts the last two buttons
    // at -1460.
    float y = -220.0f;
    for (const NetworkRow& row : Rows) {
        const int number = static_cast<int>(row.network);
        engine::Text* label =
            engine::CreateText(scene, std::string(row.fieldPrefix) + "Label", root, row.label, style.bodySize, style.textDark);
        label->GetComponent<engine::RectTransform>()->SetFixed({0.5f, 1.0f}, {1000.0f, 60.0f}, {0.0f, y});
        const std::string prefix = row.fieldPrefix;
        engine::Button* interstitial =
            PlacedButton(scene, prefix + "InterstitialButton", root, "Interstitial", style.secondary, {-330.0f, y - 90.0f});
        // The number is captured by value, so each button keeps its own row's network after the
        // loop has moved on.
        interstitial->OnClick().AddListener([panel, number] { panel->ShowInterstitialAd(number); });
        engine::Button* rewarded =
            PlacedButton(scene, prefix + "RewardedButton", root, "Rewarded", style.primary, {0.0f, y - 90.0f});
        rewarded->OnClick().AddListener([panel, number] { panel->ShowRewardedAd(number); });
        engine::Button* banner = PlacedButton(scene, prefix + "BannerButton", root, "Banner", style.accent, {330.0f, y - 90.0f});
        banner->OnClick().AddListener([panel, number] { panel->ShowBanner(number); });
        s.*row.interstitial = interstitial;
        s.*row.rewarded = rewarded;
        s.*row.banner = banner;
        y -= 240.0f;
    }
    engine::Button* hide = PlacedButton(scene, "HideBannerButton", root, "Hide banner", style.danger, {-170.0f, y - 40.0f});
    hide->OnClick().AddListener([panel] { panel->HideBanner(); });
    // Not part of the panel's own duties: a way back to the game for whoever opened it.
    engine::Button* back = PlacedButton(scene, "BackButton", root, "Back", style.secondary, {170.0f, y - 40.0f});
    back->SetCancelRole(engine::CancelRole::ClosesWindow);
    back->OnClick().AddListener([panel] {
        // The panel's banner is the panel's: left up, it would cover the menu's navigation bar.
        panel->HideBanner();
        // Without a current engine there is no scene manager to ask, and the click only takes the
        // banner down.
        if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene("GameScene");
    });

    s.RewardSuccess = Sign(scene, "RewardSuccess", root, "Reward granted", style.primary);
    s.RewardFail = Sign(scene, "RewardFail", root, "Reward failed", style.danger);
    // Comes last because the move gives the Setup away; the ad manager, buttons and signs must be
    // in it by now.
    panel->Configure(std::move(s));
}

void AdCheckSceneBuilder::Register(engine::SceneManager& scenes) { scenes.Register(SceneName, Build); }

}  // namespace game
