// Draws the example scene on the real GL backend and checks the picture, then leaves the PNG in
// <build>/screenshots for a human look.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "support/DisplayRequired.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "render/ExampleScene.h"

using namespace engine;

namespace {

struct Image {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;

    glm::vec3 At(int x, int yFromBottom) const {
        const int y = size.y - 1 - yFromBottom;
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
    // Mean over a small square, so one odd pixel does not decide.
    float Luminance(glm::vec2 p) const {
        float sum = 0.0f;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const glm::vec3 c = At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                sum += 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    }
};

std::filesystem::path OutputDir() {
    const char* dir = std::getenv("GL_TEST_OUTPUT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("screenshots");
}

}  // namespace

TEST(GlScreenshot, ExampleSceneShowsLitShapesTorchAndParticles) {
    PlatformOptions options;
    options.title = "gl_tests";
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options, error);
    GL_CASE_REQUIRES(platform, "no display: " << error);

    Engine engine;
    engine.Scenes().Register("Example", [](Scene&) {});
    engine.Scenes().LoadSceneNow("Example");
    Input input;
    input.SetEventSource(platform.get());
    RenderSystem render(*platform, RenderMode::Gl);
    ASSERT_FALSE(render.IsNull());
    engine.AddSystem(input);
    engine.AddSystem(render);

    const testsupport::ExampleSceneParts parts = testsupport::BuildExampleScene(engine.Scenes().ActiveScene());
    engine.StepFrames(12);  // the flame is up and the sparks are in flight

    const std::filesystem::path path = OutputDir() / "example_scene.png";
    ASSERT_TRUE(render.CaptureNow(path, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));

    Image image;
    ASSERT_TRUE(render.GetRenderer().Backend().ReadPixels(image.size, image.rgba));
    ASSERT_EQ(image.size, platform->ScreenSize());
    EXPECT_GT(render.GetRenderer().Stats().particles, 0);
    EXPECT_LT(render.GetRenderer().Stats().drawCalls, 20);

    const glm::vec3 background = glm::vec3(parts.camera->backgroundColor);
    int drawn = 0;
    for (int y = 0; y < image.size.y; y += 4) {
        for (int x = 0; x < image.size.x; x += 4) {
            if (glm::length(image.At(x, y) - background) > 0.05f) ++drawn;
        }
    }
    const int samples = (image.size.x / 4) * (image.size.y / 4);
    EXPECT_GT(drawn, samples / 5) << "too little of the scene is drawn";

    // The sphere faces the key light on its upper left and turns away from it on its lower right.
    const Camera& camera = *parts.camera;
    const glm::vec3 centre = parts.sphere->GetTransform().Position();
    const float radius = 0.45f * 0.6f;
    const glm::vec3 upLeft =
        camera.WorldToScreenPoint(centre + (-camera.GetTransform().Right() + camera.GetTransform().Up()) * radius * 0.7f -
                                  camera.GetTransform().Forward() * 0.3f);
    const glm::vec3 downRight =
        camera.WorldToScreenPoint(centre + (camera.GetTransform().Right() - camera.GetTransform().Up()) * radius * 0.7f -
                                  camera.GetTransform().Forward() * 0.3f);
    EXPECT_GT(image.Luminance(upLeft), image.Luminance(downRight) + 0.08f);
    const glm::vec3 sphereColour =
        image.At(static_cast<int>(camera.WorldToScreenPoint(centre).x), static_cast<int>(camera.WorldToScreenPoint(centre).y));
    EXPECT_GT(sphereColour.r, sphereColour.g * 1.5f) << "the red sphere is not where the camera projects it";

    // A cube's top takes more key light than its side facing the camera.
    const glm::vec3 cube = parts.litCube->GetTransform().Position();
    const glm::vec3 top = camera.WorldToScreenPoint(cube + glm::vec3(0.0f, 0.5f, 0.0f));
    const glm::vec3 front = camera.WorldToScreenPoint(cube + glm::vec3(0.0f, 0.0f, -0.5f));
    EXPECT_GT(image.Luminance(top), image.Luminance(front));
}
