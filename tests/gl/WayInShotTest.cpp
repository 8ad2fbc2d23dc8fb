// The screens of the way in on the real window and GL backend, at the two sizes the game is checked at:
// the studio logo's last picture, a tutorial message, and the level selector around level 12. PNGs stay
// in <build>/screenshots for a look.

#include <memory>
#include <string>

#include "GameSceneShots.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"

namespace gltest {
namespace {

engine::Rect ScreenRectOf(const std::string& name) {
    engine::SceneObject* object = engine::FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
}

bool Golden(const glm::vec3& c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.9f && c.b < 0.45f; }

class WayInShots : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        size = GetParam();
        engine::KeyValueStore::SetShared(&store);
        game::TickCount::Fix(99u);
        folder = std::filesystem::temp_directory_path() / ("gl_way_in_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        for (int level = 0; level <= 30; ++level) {
            std::ofstream file(folder / (std::to_string(level) + ".txt"), std::ios::binary);
            file << "11111\n10001\n10001\n11111\n";
        }
        engine::PlatformOptions options;
        options.title = "way in screenshots";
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
        game::SplashSceneBuilder::Register(engine.Scenes());
        game::TutorialSceneBuilder::Register(engine.Scenes(), config);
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

    Picture Capture(const std::string& kind) {
        const std::string name = kind + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        std::string error;
        EXPECT_TRUE(platform->Render().CaptureNow(OutputDir() / name, error)) << error;
        Picture picture;
        EXPECT_TRUE(platform->Render().GetRenderer().Backend().ReadPixels(picture.size, picture.rgba));
        return picture;
    }
    static glm::vec2 Inside(const engine::Rect& r, float fx, float fy) { return {r.x + r.width * fx, r.y + r.height * fy}; }
    // Frames of a tenth of a second: every frame is drawn, and the tall window draws slowly.
    void Seconds(float seconds) {
        for (; seconds > 1e-4f; seconds -= 0.1f) engine.Tick(std::min(seconds, 0.1f));
    }
    void RunUntilScene(const char* name) {
        for (int i = 0; i < 150 && engine.Scenes().ActiveScene().Name() != name; ++i) engine.Tick(0.1f);
        ASSERT_EQ(engine.Scenes().ActiveScene().Name(), name);
    }

    glm::ivec2 size{0};
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    std::unique_ptr<engine::PlatformSetup> platform;
    engine::UiSystem ui;
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    std::filesystem::path folder;
    int pass = -1;
};

TEST_P(WayInShots, TheLogoEndsOnAGoldStarBetweenGreyHalvesOverTheDarkCave) {
    engine.Scenes().LoadSceneNow(game::SplashSceneBuilder::SceneName);
    Seconds(5.0f);
    const Picture picture = Capture("splash_logo");
    EXPECT_TRUE(Golden(picture.At(static_cast<int>(Inside(ScreenRectOf("Star"), 0.5f, 0.3f).x),
                                  static_cast<int>(Inside(ScreenRectOf("Star"), 0.5f, 0.3f).y))))
        << "the star is gold";
    const glm::vec2 left = Inside(ScreenRectOf("LeftHalf"), 0.2f, 0.5f);
    const glm::vec3 stone = picture.At(static_cast<int>(left.x), static_cast<int>(left.y));
    EXPECT_NEAR(stone.r, stone.b, 0.08f) << "the pebble is grey";
    EXPECT_GT(stone.g, 0.4f);
    EXPECT_LT(picture.Luminance({4.0f, 4.0f}), 0.1f) << "over the dark cave";
}

TEST_P(WayInShots, TheFirstTutorialMessageSitsUnderTheLevel) {
    engine.Scenes().LoadSceneNow(game::SplashSceneBuilder::SceneName);
    RunUntilScene(game::TutorialSceneBuilder::SceneName);
    Seconds(3.2f);
    const Picture picture = Capture("tutorial_message");
    const engine::Rect card = ScreenRectOf("MessageWindow");
    EXPECT_GT(picture.Luminance(Inside(card, 0.5f, 0.93f), 1), 0.8f) << "the light card is drawn";
    EXPECT_LT(card.y + card.height, static_cast<float>(size.y) * 0.35f) << "low on the screen, out of the level's way";
}

TEST_P(WayInShots, TheSelectorAtLevel12ShowsBeatenCardsTheGoldCurrentOneAndDarkLockedOnes) {
    std::string json = "[";
    for (int level = 1; level <= 11; ++level) {
        json += (level > 1 ? "," : "") + std::string("{\"LevelNumber\":") + std::to_string(level) +
                ",\"Nuggets\":3,\"Moves\":4,\"Enemies\":1,\"EnemiesKilled\":1,\"Coins\":10}";
    }
    store.SetString("LevelStatus", json + "]");
    store.SetInt("MaxLevel", 11);
    store.SetInt("TutorialStatus", 1);
    store.SetInt("HasPersonalizedAds", 1);
    engine.Scenes().LoadSceneNow(game::SplashSceneBuilder::SceneName);
    RunUntilScene(game::GameSceneBuilder::SceneName);
    Seconds(0.5f);
    ASSERT_TRUE(ui.Click("LevelSelectButton").ok);
    Seconds(1.0f);
    const Picture picture = Capture("level_selector_12");
    // Just inside each card's left edge, half way up: its face.
    const glm::vec2 current = Inside(ScreenRectOf("LevelButton12"), 0.06f, 0.5f);
    EXPECT_TRUE(Golden(picture.At(static_cast<int>(current.x), static_cast<int>(current.y)))) << "the current level is gold";
    const glm::vec2 locked = Inside(ScreenRectOf("LevelButton13"), 0.06f, 0.5f);
    EXPECT_LT(picture.Luminance(locked, 1), 0.35f) << "a locked level is dark stone";
    const glm::vec2 beaten = Inside(ScreenRectOf("LevelButton11"), 0.06f, 0.1f);
    if (beaten.y > 0.0f && beaten.y < static_cast<float>(size.y)) {
        EXPECT_GT(picture.Luminance(beaten, 1), 0.8f) << "a beaten level is a light card";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WayInShots, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
}  // namespace gltest
