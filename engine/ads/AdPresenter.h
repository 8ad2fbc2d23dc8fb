#pragma once
// Where the package's ads become visible. The package keeps all the logic (what is shown, the
// timers, the outcomes) and tells a presenter what to draw; without one, ads run as logic only, which
// is how headless runs and tests see them. A presenter presses the close button through
// AdMediation::CloseOverlay.

namespace engine {

class AdPlayback;
enum class AdNetwork : int;

enum class BannerPosition { Bottom, Top };

// Banner size in reference pixels of the 1080x1920 canvas; a width of 0 spans the screen.
struct BannerSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const BannerSize&, const BannerSize&) = default;
};

struct BannerState {
    AdNetwork network;
    BannerPosition position;
    BannerSize size;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void BannerShown(const BannerState& banner) = 0;
    virtual void BannerHidden() = 0;
    virtual void OverlayOpened(const AdPlayback& playback) = 0;
    // Every frame while the overlay is up: the countdown and whether closing is allowed.
    virtual void OverlayChanged(const AdPlayback& playback) = 0;
    virtual void OverlayClosed() = 0;
};

}  // namespace engine
