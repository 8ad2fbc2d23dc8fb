// A portrait screen stays whole on every window shape: scaled down to the window, never up.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/ScreenFit.h"

namespace uitest {
namespace {

class ScreenFitting : public UiFixture, public ::testing::WithParamInterface<std::pair<glm::ivec2, float>> {};

TEST_P(ScreenFitting, TheWholePortraitScreenLiesInsideTheWindow) {
    const auto [window, scale] = GetParam();
    engine::Screen::SetSize(window);
    ui.SetScreenSize(glm::vec2(window));
    engine::Canvas* canvas = engine::CreateCanvas(scene(), "Canvas");
    engine::SceneObject* screen = game::ui::Build(scene(), &canvas->GetTransform(), game::ui::PortraitScreen("Screen"));
    Frames(2);
    EXPECT_NEAR(screen->GetComponent<game::ui::ScreenFit>()->Scale(), scale, 1e-3f);
    const engine::Rect r = screen->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, -0.5f);
    EXPECT_GE(r.y, -0.5f);
    EXPECT_LE(r.x + r.width, static_cast<float>(window.x) + 0.5f);
    EXPECT_LE(r.y + r.height, static_cast<float>(window.y) + 0.5f);
}

// The canvas matches width and height halfway, so a 16:9 landscape window is 1920 x 1080 units: the
// 1920-unit-tall layout shrinks to 1080 / 1920 of its size; portrait windows hold it whole.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenFitting,
                         ::testing::Values(std::pair{glm::ivec2(540, 960), 1.0f}, std::pair{glm::ivec2(1080, 1920), 1.0f},
                                           std::pair{glm::ivec2(1280, 720), 0.5625f}),
                         [](const auto& info) {
                             return std::to_string(info.param.first.x) + "x" + std::to_string(info.param.first.y);
                         });

}  // namespace
}  // namespace uitest
