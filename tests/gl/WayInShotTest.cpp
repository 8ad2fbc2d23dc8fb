// The screens of the way in on the real window and GL backend, at the two sizes the game is checked at:
// the studio logo's last picture, a tutorial message, and the level selector around level 12. PNGs stay
// in <build>/screenshots for a look.

#include <fstream>
#include <string>

#include "GameSceneShots.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"

namespace gltest {
namespace {

// An unknown name is recorded as a failure but does not stop the test: the empty rectangle
// returned keeps the caller from reading through a null object.
engine::Rect ScreenRectOf(const std::string& name) {
    engine::SceneObject* object = engine::FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
}

// Each channel is bounded on its own: (0.95, 0.75, 0.2) passes, white fails on green and blue, and
// no grey can pass because red must exceed 0.8 while blue stays under 0.45.
bool Golden(const glm::vec3& c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.9f && c.b < 0.45f; }

class WayInShots : public glshots::GlWindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        size = GetParam();
        UseStore(99u);
        MakeFolder("gl_way_in");
        // The selector test needs files beyond level 12, and the tutorial reads the same folder
        // through the shared config.
        for (int level = 0; level <= 30; ++level) {
            std::ofstream file(folder / (std::to_string(level) + ".txt"), std::ios::binary);
            file << "11111\n10001\n10001\n11111\n";
        }
        if (!OpenWindow("way in screenshots", size)) return;
        Install(true);
        game::GameSceneConfig config;
        config.levelsFolder = folder;
        game::SplashSceneBuilder::Register(engine.Scenes());
        game::TutorialSceneBuilder::Register(engine.Scenes(), config);
        game::GameSceneBuilder::Register(engine.Scenes(), config);
    }

    // Hides the base method of the same name, so the qualified call is needed; without it this
    // would call itself endlessly.
    Picture Capture(const std::string& kind) { return GlWindowFixture::Capture(ShotName(kind, size)); }
    // Fractions run from the rectangle's x, y corner, with y growing upwards: x 100 and width 200
    // at fx 0.06 give 112.
    static glm::vec2 Inside(const engine::Rect& r, float fx, float fy) { return {r.x + r.width * fx, r.y + r.height * fy}; }
    void Seconds(float seconds) { SecondsInFrames(seconds, 0.1f); }
    // Gives the scene change at most 150 ticks of 0.1 s, 15 s of game time. ASSERT_EQ requires the
    // void return type.
    void RunUntilScene(const char* name) {
        for (int i = 0; i < 150 && engine.Scenes().ActiveScene().Name() != name; ++i) engine.Tick(0.1f);
        ASSERT_EQ(engine.Scenes().ActiveScene().Name(), name);
    }

    glm::ivec2 size{0};
};

TEST_P(WayInShots, TheLogoEndsOnAGoldStarBetweenGreyHalvesOverTheDarkCave) {
    engine.Scenes().LoadSceneNow(game::SplashSceneBuilder::SceneName);
    Seconds(5.0f);
    // The rectangles are looked up after the capture with no frame stepped in between, so they
    // match the layout in the picture.
    const Picture picture = Capture("splash_logo");
    EXPECT_TRUE(Golden(picture.At(static_cast<int>(Inside(ScreenRectOf("Star"), 0.5f, 0.3f).x),
                                  static_cast<int>(Inside(ScreenRectOf("Star"), 0.5f, 0.3f).y))))
        << "the star is gold";
    const glm::vec2 left = Inside(ScreenRectOf("LeftHalf"), 0.2f, 0.5f);
    const glm::vec3 stone = picture.At(static_cast<int>(left.x), static_cast<int>(left.y));
    // Near-equal red and blue alone would also accept black, so the green check below demands some
    // brightness too.
    EXPECT_NEAR(stone.r, stone.b, 0.08f) << "the pebble is grey";
    EXPECT_GT(stone.g, 0.4f);
    EXPECT_LT(picture.Luminance({4.0f, 4.0f}), 0.1f) << "over the dark cave";
}

TEST_P(WayInShots, TheFirstTutorialMessageSitsUnderTheLevel) {
    // No progress is saved here, and the splash leads to the tutorial; the selector test saves its
    // progress first and reaches the game scene.
    engine.Scenes().LoadSceneNow(game::SplashSceneBuilder::SceneName);
    RunUntilScene(game::TutorialSceneBuilder::SceneName);
    Seconds(3.2f);
    const Picture picture = Capture("tutorial_message");
    const engine::Rect card = ScreenRectOf("MessageWindow");
    EXPECT_GT(picture.Luminance(Inside(card, 0.5f, 0.93f), 1), 0.8f) << "the light card is drawn";
    // The card's top edge must stay below 336 of 960 pixels, or 672 of 1920.
    EXPECT_LT(card.y + card.height, static_cast<float>(size.y) * 0.35f) << "low on the screen, out of the level's way";
}

TEST_P(WayInShots, TheSelectorAtLevel12ShowsBeatenCardsTheGoldCurrentOneAndDarkLockedOnes) {
    std::string json = "[";
    for (int level = 1; level <= 11; ++level) {
        // The comma precedes every entry but the first, keeping the array valid JSON; the closing
        // bracket is added when it is stored.
        json += (level > 1 ? "," : "") + std::string("{\"LevelNumber\":") + std::to_string(level) +
                ",\"Nuggets\":3,\"Moves\":4,\"Enemies\":1,\"EnemiesKilled\":1,\"Coins\":10}";
    }
    store.SetString("LevelStatus", json + "]");
    // Agrees with the eleven entries above, which makes 12 the current level and 13 the first
    // locked one. All of this is stored before the splash loads.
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
    // The card can lie partly outside the picture, where there is no pixel to read, so its check
    // is then left out.
    if (beaten.y > 0.0f && beaten.y < static_cast<float>(size.y)) {
        EXPECT_GT(picture.Luminance(beaten, 1), 0.8f) << "a beaten level is a light card";
    }
}

// Every test runs once per size; names such as 540x960 keep to the letters and digits GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(Sizes, WayInShots, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace gltest
