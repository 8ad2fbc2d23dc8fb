/*
 * Draws the ads that AdMediation runs, turning banner and playback state into labels, a progress
 * bar and a close button, with no timers of its own. Each canvas is built on first use in the
 * persistent scene, then only switched on and off until the destructor removes it. OverlayOpened
 * picks the ad's text and passes on to OverlayChanged, which refreshes whatever depends on elapsed
 * time. Input runs the other way: the close button calls AdMediation::CloseOverlay, and the
 * mediation decides the outcome.
 */
#include "engine/ads/AdCanvasPresenter.h"

#include <string>

#include <fmt/format.h>

#include "engine/i18n/Translations.h"
#include "engine/ads/AdMediation.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

constexpr Color Backdrop{0.02f, 0.01f, 0.05f, 0.82f};
constexpr Color BannerFace = Rgb(0x2B2140);

// Null while no engine is current; the build methods then leave their refs empty and nothing is
// drawn.
Scene* Persistent() { return Engine::Current() ? &Engine::Current()->Scenes().PersistentScene() : nullptr; }

// A rewarded ad shows its count to the end, while an interstitial's line goes empty once closing
// is allowed. With 2.3 s left, either one prints 3.
std::string CountdownText(const AdPlayback& playback) {
    if (playback.Kind() == AdKind::Rewarded) return TrFormat("Reward in {} s", playback.CountdownNumber());
    return playback.CanClose() ? std::string() : TrFormat("You can close this in {} s", playback.CountdownNumber());
}

void DestroyObject(const Ref<SceneObject>& object) {
    if (object) object->GetScene().DestroyImmediate(object.Get());
}

}  // namespace

AdCanvasPresenter::AdCanvasPresenter(AdMediation& ads) : ads_(ads) { ads_.SetPresenter(this); }

AdCanvasPresenter::~AdCanvasPresenter() {
    // Detach first, so the mediation no longer points here while the canvases go. ads_ is a plain
    // reference, so the mediation must outlive this presenter.
    ads_.SetPresenter(nullptr);
    DestroyObject(bannerCanvas_);
    DestroyObject(overlayCanvas_);
}

// ---- Banner

void AdCanvasPresenter::BuildBanner() {
    Scene* scene = Persistent();
    // Called for every banner, but builds only while no canvas exists.
    if (!scene || bannerCanvas_) return;
    Canvas* canvas = CreateCanvas(*scene, "AdBannerCanvas", BannerSortOrder);
    bannerCanvas_ = &canvas->GetSceneObject();
    Image* strip = CreateImage(*scene, "AdBanner", &canvas->GetTransform(), glm::vec2(0.0f), BannerFace);
    bannerStrip_ = &strip->GetSceneObject();
    bannerLabel_ =
        CreateText(*scene, "AdBannerLabel", &strip->GetTransform(), "", DefaultUiStyle().bodySize, DefaultUiStyle().textLight);
}

void AdCanvasPresenter::BannerShown(const BannerState& banner) {
    BuildBanner();
    if (!bannerStrip_) return;
    auto* rect = bannerStrip_->GetComponent<RectTransform>();
    const bool bottom = banner.position == BannerPosition::Bottom;
    const float edge = bottom ? 0.0f : 1.0f;
    const float width = static_cast<float>(banner.size.width);
    // With the anchors spread across the width, a size delta of 0 in x means exactly full width:
    // SmartBannerSize {0, 150} gives a strip 150 high from side to side.
    if (width <= 0.0f) {
        rect->SetAnchors({0.0f, edge}, {1.0f, edge});  // spans the screen
        rect->SetSizeDelta({0.0f, static_cast<float>(banner.size.height)});
    } else {
        rect->SetAnchors({0.5f, edge}, {0.5f, edge});
        rect->SetSizeDelta({width, static_cast<float>(banner.size.height)});
    }
    // The pivot lies on the same edge as the anchors, so position zero sets the strip flush with
    // that edge and its height grows inward.
    rect->SetPivot({0.5f, edge});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    if (bannerLabel_) bannerLabel_->SetText(TrFormat("Ad · {}", AdNetworkName(banner.network)));
    bannerCanvas_->SetActive(true);
}

void AdCanvasPresenter::BannerHidden() {
    if (bannerCanvas_) bannerCanvas_->SetActive(false);
}

// ---- Overlay

void AdCanvasPresenter::BuildOverlay() {
    Scene* scene = Persistent();
    if (!scene || overlayCanvas_) return;
    const UiStyle& style = DefaultUiStyle();
    Canvas* canvas = CreateCanvas(*scene, "AdOverlayCanvas", OverlaySortOrder);
    overlayCanvas_ = &canvas->GetSceneObject();
    Transform* root = &canvas->GetTransform();

    Image* backdrop = CreateImage(*scene, "AdBackdrop", root, glm::vec2(0.0f), Backdrop);
    backdrop->GetComponent<RectTransform>()->SetStretch();

    Image* panel = CreatePanel(*scene, "AdPanel", root, {900.0f, 1200.0f});
    Transform* inside = &panel->GetTransform();
    Text* title = CreateText(*scene, "AdTitle", inside, "Advertisement", style.titleSize, style.textDark);
    title->SetBold(true);
    title->GetComponent<RectTransform>()->SetFixed({0.5f, 1.0f}, {800.0f, 120.0f}, {0.0f, -40.0f});

    Image* artwork = CreateImage(*scene, "AdArtwork", inside, {780.0f, 680.0f}, style.accentSoft);
    artwork->SetCornerRadius(style.cornerRadius);
    artwork->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 40.0f});
    networkLabel_ = CreateText(*scene, "AdNetworkLabel", &artwork->GetTransform(), "", style.titleSize, style.accent);
    networkLabel_->SetBold(true);

    // The video's progress, as a player's video shows it: the bar and the count under it agree.
    Image* track = CreateImage(*scene, "AdProgressTrack", inside, {780.0f, 24.0f}, Rgb(0xE3D3BC));
    track->SetCornerRadius(12.0f);
    track->GetComponent<RectTransform>()->SetFixed({0.5f, 0.0f}, {780.0f, 24.0f}, {0.0f, 268.0f});
    // The bar stretches over the whole track and shows progress by its fill amount, so an update
    // sets one fraction and resizes nothing: 2 s into a 5 s rewarded ad gives 0.4.
    Image* fill = CreateImage(*scene, "AdProgress", &track->GetTransform(), glm::vec2(0.0f), style.accent);
    fill->GetComponent<RectTransform>()->SetStretch();
    fill->SetCornerRadius(12.0f);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    progress_ = fill;

    countdown_ = CreateText(*scene, "AdCountdown", inside, "", style.bodySize, style.textDark);
    countdown_->GetComponent<RectTransform>()->SetFixed({0.5f, 0.0f}, {800.0f, 80.0f}, {0.0f, 200.0f});

    closeButton_ = CreateButton(*scene, "AdCloseButton", inside, "Close", {420.0f, 130.0f}, style.danger);
    closeButton_->GetComponent<RectTransform>()->SetFixed({0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 50.0f});
    // The listener captures this, so the button must not outlive the presenter; the destructor
    // removes the overlay canvas it sits under.
    closeButton_->OnClick().AddListener([this] { ads_.CloseOverlay(); });
    closeButton_->SetCancelRole(CancelRole::ClosesWindow);
    closeLabel_ = closeButton_->GetSceneObject().GetComponentInChildren<Text>(true);
}

void AdCanvasPresenter::OverlayOpened(const AdPlayback& playback) {
    BuildOverlay();
    if (!overlayCanvas_) return;
    if (networkLabel_) {
        const std::vector<std::string> lines = houseAds_ ? houseAds_() : std::vector<std::string>{};
        if (lines.empty()) {
            networkLabel_->SetText(std::string(AdNetworkName(playback.Network())));
        } else {
            // The counter only grows and is reduced by the current list size, so the list may
            // change length between ads: counter 7 with 3 lines picks index 1. The empty check
            // above keeps the modulo from dividing by zero.
            networkLabel_->SetText(lines[nextHouseAd_++ % lines.size()]);
        }
    }
    overlayCanvas_->SetActive(true);
    // The overlay is reused, so without this call it would still show the last ad's countdown, bar
    // and button state until the next update.
    OverlayChanged(playback);
}

void AdCanvasPresenter::OverlayChanged(const AdPlayback& playback) {
    if (countdown_) countdown_->SetText(CountdownText(playback));
    if (progress_) progress_->SetFillAmount(playback.Progress());
    // True from the start for a rewarded ad, and only after the close delay for an interstitial.
    if (closeButton_) closeButton_->SetInteractable(playback.CanClose());
    // Closing a rewarded ad before its countdown ends gives up the reward; the label says so.
    const bool skips = playback.Kind() == AdKind::Rewarded && !playback.CountdownOver();
    // An interstitial reads Close even while its button is still disabled.
    if (closeLabel_) closeLabel_->SetLocalizedText(skips ? TrMark("Skip") : TrMark("Close"));
}

void AdCanvasPresenter::OverlayClosed() {
    if (overlayCanvas_) overlayCanvas_->SetActive(false);
}

}  // namespace engine
