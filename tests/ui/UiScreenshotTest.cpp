// Draws the demo screen with the real GL backend into an offscreen frame at the two sizes the game is
// checked at, writes PNGs beside the test binary's working directory and checks pixels that must show.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#include <cstdlib>
#include "support/DisplayRequired.h"

#include <string>

#include <gtest/gtest.h>

#include "DemoScene.h"
#include "GlTestContext.h"
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace uitest {
namespace {

struct Pixel {
    int r, g, b;
};

class UiScreenshot : public UiFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    UiScreenshot() : UiFixture(true) {}
    // `p` in screen pixels (origin bottom left); the pixels are stored top row first.
    Pixel At(const std::vector<uint8_t>& rgba, glm::ivec2 size, glm::vec2 p) const {
        const size_t row = static_cast<size_t>(size.y - 1 - static_cast<int>(p.y));
        const size_t i = (row * static_cast<size_t>(size.x) + static_cast<size_t>(p.x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The centre of an element, in window pixels (y down).
};

TEST_P(UiScreenshot, DrawsTheDemoScreenReadably) {
    const glm::ivec2 size = GetParam();
    GlTestContext gl;
    // Only under a real (virtual) X display: other fallbacks SDL may find are slow and leak at exit.
    GL_CASE_REQUIRES(std::getenv("DISPLAY"), "no X display");
    GL_CASE_REQUIRES(gl.Open(size.x, size.y), "no display for a GL context: " << gl.Error());

    const DemoScene demo = BuildDemoScene(scene());
    Frames(1);
    engine::UiRenderer renderer(ui, engine::UiBackend::OpenGL);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(size.x, size.y);
    ASSERT_TRUE(renderer.Ok());
    const std::vector<uint8_t> pixels = gl.ReadPixels();

    const std::string path = "ui_demo_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    ASSERT_NE(stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4), 0);

    // The continue button's face is its green and the backdrop is blue.
    const engine::Rect face = demo.continueButton->GetComponent<engine::RectTransform>()->ScreenRect();
    const Pixel go = At(pixels, size, {face.x + face.width * 0.08f, face.y + face.height * 0.5f});
    EXPECT_GT(go.g, go.r + 40) << "continue button is green";
    const Pixel corner = At(pixels, size, {2.0f, static_cast<float>(size.y) * 0.5f});
    EXPECT_GT(corner.b, corner.r) << "backdrop is blue";
    // The label is drawn: white glyph pixels exist on the green button.
    int white = 0;
    for (int y = static_cast<int>(face.y); y < static_cast<int>(face.y + face.height); ++y) {
        for (int x = static_cast<int>(face.x); x < static_cast<int>(face.x + face.width); ++x) {
            const Pixel p = At(pixels, size, {static_cast<float>(x), static_cast<float>(y)});
            if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
        }
    }
    EXPECT_GT(white, static_cast<int>(face.width * face.height * 0.03f)) << "the label shows in white";
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiScreenshot, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& p) { return std::to_string(p.param.x) + "x" + std::to_string(p.param.y); });

}  // namespace
}  // namespace uitest
