// The menu and the settings window on the real window and GL backends, at the two sizes the game is
// checked at, over the first shipped level. The PNGs land in <build>/screenshots for a human look.
// Without a display the test skips.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/control/LevelManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/presentation/PaintableLevelBlock.h"
#include "game/scenes/GameSceneBuilder.h"
#include "support/GlWindowFixture.h"

namespace game::test {
namespace {

using glshots::OutputDir;
using glshots::Picture;

// Until the camera rig is in the game scene, a camera that frames the level the way the menu expects:
// centred a little below the middle of the screen, between the title and the play button.
void FrameTheLevel(engine::Scene& scene) {
    const LevelGrid& grid = LevelManager::Instance->Grid();
    const LevelGraphicsManager& graphics = *LevelGraphicsManager::Instance;
    const glm::vec3 first = graphics.PositionToXYZ({0, 0});
    const glm::vec3 last = graphics.PositionToXYZ({grid.Rows() - 1, grid.Columns() - 1});
    const glm::vec3 centre = (first + last) * 0.5f;
    const float width = std::abs(last.x - first.x) + 3.0f;
    engine::SceneObject* cameraObject = scene.CreateObject("TestCamera");
    cameraObject->GetTransform().SetPosition(centre + glm::vec3(0.0f, 1.5f, -width * 3.1f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.13f, 0.11f, 0.2f, 1.0f};
    engine::SceneObject* lightObject = scene.CreateObject("TestLight");
    lightObject->GetTransform().SetEulerAngles({30.0f, -20.0f, 0.0f});
    lightObject->AddComponent<engine::Light>(engine::LightType::Directional, glm::vec3(1.0f, 0.95f, 0.88f), 1.1f);
}

void Down(engine::UiSystem& ui, glm::vec2 at) {
    ui.InjectPointer({0, engine::PointerPhase::Down, at, {}});
    ui.InjectPointer({0, engine::PointerPhase::Up, at, {}});
}

class MenuScreenshot : public glshots::GlWindowFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        if (!OpenWindow("menu screenshots", GetParam())) return;
        UseStore(11u);
        store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
        store.SetInt("Coin", 1250);
        store.SetInt("XPLevel", 4);
        store.SetInt("XPAmount", 40);
        Install(true);
    }
};

TEST_P(MenuScreenshot, MenuAndSettingsReadOverTheLevel) {
    const glm::ivec2 size = GetParam();
    GameSceneConfig config;
    config.levelsFolder = GAME_LEVELS_DIR;
    GameSceneBuilder::Register(engine.Scenes(), config);
    engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName);
    engine.StepFrames(1);
    FrameTheLevel(engine.Scenes().ActiveScene());
    engine.AdvanceSeconds(1.5f);  // the navigation bar has slid in, the free-coins button with it

    std::filesystem::create_directories(OutputDir());
    const Picture menu = Capture(ShotName("menu", size));
    ASSERT_EQ(menu.size, size);

    auto centreOf = [](const char* name) {
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    };
    auto leftOf = [](const char* name) {
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->ScreenRect();
        return glm::vec2(r.x + r.width * 0.06f, r.y + r.height * 0.5f);
    };
    const glm::ivec3 play = menu.Rgb(leftOf("PlayButton"));
    EXPECT_GT(play.g, play.r + 40) << "the play button is green";
    const glm::vec2 middle{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f};
    EXPECT_FALSE(ui.IsPointerOverUi(middle)) << "the middle of the screen is left to the level";

    // The keyboard's focus: a bright frame just outside the play button, there only once a key is used.
    const engine::Rect playRect = engine::FindObject("PlayButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    auto frameBeside = [&](const Picture& picture) {
        for (float out = 1.0f; out <= 24.0f; out += 1.0f) {
            const glm::ivec3 c = picture.Rgb({playRect.x - out, playRect.y + playRect.height * 0.5f});
            if (c.r > 200 && c.g > 170 && c.b < 140) return true;
        }
        return false;
    };
    EXPECT_FALSE(frameBeside(menu));
    ui.Navigator().Press(engine::NavKey::Down);
    engine.StepFrames(1);
    const Picture focused = Capture(ShotName("menu_focus", size));
    EXPECT_TRUE(frameBeside(focused)) << "the focused play button is framed";
    Down(ui, {1.0f, 1.0f});  // a pointer press puts the focus away again

    ASSERT_TRUE(ui.Click("SettingsButton").ok);
    engine.AdvanceSeconds(0.8f);  // the card has grown and the rock has landed
    const Picture settings = Capture(ShotName("settings", size));
    // Below the credits button, between the dungeon-look caption and its dropdown.
    const glm::ivec3 card = settings.Rgb(centreOf("CreditsButton") - glm::vec2(0.0f, static_cast<float>(size.y) * 0.09f));
    EXPECT_GT(card.r, 200) << "the settings card is light";
    const glm::ivec3 credits = settings.Rgb(leftOf("CreditsButton"));
    EXPECT_GT(credits.b, credits.r + 40) << "the credits button is blue";
    for (const char* name : {"ReducedMotionSlider", "PatternedPaintSlider"}) {
        EXPECT_NE(ui.PressTargetAt(centreOf(name)), nullptr) << name << " is on the card, in reach";
    }

    // Patterned paint on, a tile painted: its stripes show on the level once the window is shut.
    ui.Navigator().Press(engine::NavKey::Cancel);
    engine::ActiveScene()->Find("PatternedPaintSlider", true)->GetComponent<engine::Slider>()->SetValue(1.0f);
    PaintableLevelBlock* tile = nullptr;
    const LevelGrid& grid = LevelManager::Instance->Grid();
    for (int i = 0; i < grid.Rows() && !tile; ++i) {
        for (int j = 0; j < grid.Columns() && !tile; ++j) tile = LevelGraphicsManager::Instance->PaintableAt({i, j});
    }
    ASSERT_NE(tile, nullptr);
    tile->Paint();
    engine.AdvanceSeconds(0.5f);
    EXPECT_TRUE(tile->ShowsPaintMark());
    Capture(ShotName("pattern", size));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace game::test
