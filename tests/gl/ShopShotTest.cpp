// The Rocks screen on the real window and GL backend, at the two sizes the game is checked at: the
// rocks' rendered pictures reach the screen through the interface's picture texture. PNGs stay in
// <build>/screenshots for a look.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneShots.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/core/TickCount.h"
#include "game/scenes/GameSceneBuilder.h"

namespace gltest {
namespace {

class ShopShots : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        size = GetParam();
        engine::KeyValueStore::SetShared(&store);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        game::TickCount::Fix(99u);
        folder = std::filesystem::temp_directory_path() / ("gl_shop_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "1.txt", std::ios::binary) << "11111\n10001\n11111\n";
        engine::PlatformOptions options;
        options.title = "shop screenshots";
        options.width = size.x;
        options.height = size.y;
        std::string error;
        platform = engine::PlatformSetup::Create(options, error);
        if (!platform) GTEST_SKIP() << "No display: " << error;
        if (platform->Render().IsNull()) GTEST_SKIP() << "no GL context";
        if (platform->GetPlatform().ScreenSize() != size) GTEST_SKIP() << "the display cannot hold the window";
        platform->Install(engine);
        engine.AddSystem(ui);
        uiRenderer = std::make_unique<engine::UiRenderer>(ui, engine::UiBackend::OpenGL);
        pass = platform->Render().AddOverlayPass([this](glm::ivec2 viewport) { uiRenderer->Draw(viewport.x, viewport.y); });
        game::GameSceneConfig config;
        config.levelsFolder = folder;
        game::GameSceneBuilder::Register(engine.Scenes(), config);
    }
    void TearDown() override {
        if (platform && pass >= 0) {
            engine.UnloadScenes();
            platform->Render().RemoveOverlayPass(pass);
            uiRenderer.reset();
            engine.RemoveSystem(ui);
            platform->Uninstall();
        }
        engine::KeyValueStore::SetShared(nullptr);
        game::TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Frames of a tenth of a second, every one drawn.
    void Seconds(float seconds) {
        for (; seconds > 1e-4f; seconds -= 0.1f) engine.Tick(std::min(seconds, 0.1f));
    }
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
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    engine::UiSystem ui{""};
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    std::unique_ptr<engine::PlatformSetup> platform;
    int pass = -1;
    std::filesystem::path folder;
};

TEST_P(ShopShots, TheRocksScreenShowsEachRockInItsOwnColours) {
    store.SetInt("TutorialStatus", 1);
    store.SetInt("XPLevel", 9);
    store.SetInt("Coin", 80);
    engine.Scenes().LoadSceneNow(game::GameSceneBuilder::SceneName);
    Seconds(0.5f);
    ASSERT_TRUE(ui.Click("CustomizeButton").ok);
    Seconds(1.0f);
    std::string error;
    const std::string name = "rocks_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    ASSERT_TRUE(platform->Render().CaptureNow(OutputDir() / name, error)) << error;
    Picture picture;
    ASSERT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(picture.size, picture.rgba));
    // Skin 3 is the pale blue frost rock, skin 4 the dark iron one: on the cream cells, neither is
    // the cell's own colour, and each has its hue.
    const glm::vec2 frostAt = RockOf(3), ironAt = RockOf(4);
    const glm::vec3 frost = picture.At(static_cast<int>(frostAt.x), static_cast<int>(frostAt.y));
    const glm::vec3 iron = picture.At(static_cast<int>(ironAt.x), static_cast<int>(ironAt.y));
    EXPECT_GT(frost.b, frost.r + 0.05f) << "frost is blue";
    EXPECT_LT(picture.Luminance(ironAt, 2), 0.45f) << "iron is dark metal";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopShots, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace gltest
