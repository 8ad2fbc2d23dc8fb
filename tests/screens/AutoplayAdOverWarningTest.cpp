// The headless player when an interstitial opens at the switch into a level whose enemy warning opens
// too: the ad covers the warning, so the ad is closed first and the warning tapped through after, as a
// player would. Before, the player waited for a tap to reach the covered warning and gave up.

#include <sstream>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ads/AdCanvasPresenter.h"
#include "engine/core/EngineSystem.h"
#include "game/autoplay/Autoplayer.h"
#include "game/content/EnemyRoster.h"

namespace game::test {
namespace {

// Notes whether an ad and the enemy warning were ever up in the same frame: the case this is about.
class BothUpWatch final : public engine::EngineSystem {
public:
    void EndFrame(float) override {
        const engine::AdMediation* ads = engine::AdMediation::Instance;
        seen = seen || (ads && ads->Overlay() && GameHUDManager::Instance &&
                        GameHUDManager::Instance->Parts().warning->WarningStatus() != EnemyHPWarning::EnemyWarningStatus::Inactive);
    }
    bool seen = false;
};

class AutoplayAdOverWarning : public ScreensFixture {};

TEST_F(AutoplayAdOverWarning, ClosesTheAdThenTapsThroughTheWarningItCovered) {
    engine::AdCanvasPresenter presenter(ads);
    // Four levels won, then the switch into the shield goblin's level: the first interstitial is due
    // after four levels, and that level opens its warning as the rock lands.
    const int first = content::ShieldGoblinLevel - 4;
    store.SetInt("MaxLevel", first - 1);
    for (int level = first; level <= content::ShieldGoblinLevel; ++level) WriteLevel(level, {"1111", "1000"});
    std::ostringstream out;
    AutoplayOptions options;
    options.levels = 5;
    BothUpWatch watch;
    engine.AddSystem(watch);
    EXPECT_EQ(RunAutoplay(engine, options, out), 0) << out.str();
    engine.RemoveSystem(watch);
    EXPECT_TRUE(watch.seen) << "the ad never opened over the warning";
    EXPECT_NE(out.str().find("\"completed\":5"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace game::test
