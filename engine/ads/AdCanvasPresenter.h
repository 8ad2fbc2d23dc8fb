#pragma once
// The ads' look, drawn with the interface toolkit: a banner strip on its own canvas, and a full-screen
// overlay on top of everything (a dark backdrop that takes every tap, a panel "Advertisement" with the
// network's name, the countdown and the close button "AdCloseButton", which scripts can press).
// The objects live in the persistent scene, so a scene switch under an ad does not take it away.

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdPresenter.h"
#include "engine/core/Ref.h"

namespace engine {

class AdMediation;
class Button;
class SceneObject;
class Image;
class Text;

class AdCanvasPresenter : public AdPresenter {
public:
    static constexpr int BannerSortOrder = 900;
    static constexpr int OverlaySortOrder = 1000;  // above every game canvas

    // Presents `ads` from now on, until destroyed.
    explicit AdCanvasPresenter(AdMediation& ads);
    ~AdCanvasPresenter() override;
    AdCanvasPresenter(const AdCanvasPresenter&) = delete;
    AdCanvasPresenter& operator=(const AdCanvasPresenter&) = delete;

    // What the stand-in ads advertise (the game's own rocks and levels), one line per ad in turn; with
    // none, an ad shows only the network that served it. Asked for at each ad, so the lines are in the
    // language in use then.
    void SetHouseAds(std::function<std::vector<std::string>()> lines) { houseAds_ = std::move(lines); }

    void BannerShown(const BannerState& banner) override;
    void BannerHidden() override;
    void OverlayOpened(const AdPlayback& playback) override;
    void OverlayChanged(const AdPlayback& playback) override;
    void OverlayClosed() override;

private:
    std::function<std::vector<std::string>()> houseAds_;
    size_t nextHouseAd_ = 0;
    void BuildBanner();
    void BuildOverlay();

    AdMediation& ads_;
    Ref<SceneObject> bannerCanvas_;
    Ref<SceneObject> bannerStrip_;
    Ref<Text> bannerLabel_;
    Ref<SceneObject> overlayCanvas_;
    Ref<Text> networkLabel_;
    Ref<Text> countdown_;
    Ref<Image> progress_;  // the video's bar
    Ref<Button> closeButton_;
    Ref<Text> closeLabel_;
};

}  // namespace engine
