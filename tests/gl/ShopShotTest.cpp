// The Rocks screen on the real window and GL backend, at the two sizes the game is checked at: the
// rocks' rendered pictures reach the screen through the interface's picture texture. PNGs stay in
// <build>/screenshots for a look.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneShots.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameSceneBuilder.h"

namespace gltest {
namespace {

class ShopShots : public glshots::GlWindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        size = GetParam();
        UseStore(99u);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        std::ofstream(MakeFolder("gl_shop") / "1.txt", std::ios::binary) << "11111\n10001\n11111\n";
        if (!OpenWindow("shop screenshots", size)) return;
        Install(true);
        game::GameSceneConfig config;
        config.levelsFolder = folder;
        game::GameSceneBuilder::Register(engine.Scenes(), config);
    }
    void Seconds(float seconds) { SecondsInFrames(seconds, 0.1f); }
    // The middle of a button's rock picture.
    glm::vec2 RockOf(int skin) {
        engine::SceneObject* button = engine::FindObject("SkinButton" + std::to_string(skin));
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        return button->GetTransform()
            .Find("RockPicture")
            ->GetSceneObject()
            .GetComponent<engine::RectTransform>()
            ->ScreenRect()
            .Center();
    }

    glm::ivec2 size{0};
};

TEST_P(ShopShots, TheRocksScreenShowsEachRockInItsOwnColours) {
    store.SetInt("TutorialStatus", 1);
    store.SetInt("XPLevel", 9);
    store.SetInt("Coin", 80);
    engine.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
    Seconds(0.5f);
    ASSERT_TRUE(ui.Click("CustomizeButton").ok);
    Seconds(1.0f);
    const Picture picture = Capture(ShotName("rocks", size));
    ASSERT_EQ(picture.size, size);
    // Skin 3 is the pale blue frost rock, skin 4 the dark iron one: on the cream cells, neither is
    // the cell's own colour, and each has its hue.
    const glm::vec2 frostAt = RockOf(3), ironAt = RockOf(4);
    const glm::vec3 frost = picture.At(static_cast<int>(frostAt.x), static_cast<int>(frostAt.y));
    EXPECT_GT(frost.b, frost.r + 0.05f) << "frost is blue";
    EXPECT_LT(picture.Luminance(ironAt, 2), 0.45f) << "iron is dark metal";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopShots, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace gltest
