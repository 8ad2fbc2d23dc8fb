// Draws the example scene on the real GL backend and checks the picture, then leaves the PNG in
// <build>/screenshots for a human look.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "render/ExampleScene.h"
#include "support/GlWindowFixture.h"

using namespace engine;

namespace {

using glshots::OutputDir;
using Image = glshots::Picture;

}  // namespace

TEST(GlScreenshot, ExampleSceneShowsLitShapesTorchAndParticles) {
    PlatformOptions options;
    options.title = "gl_tests";
    options.pauseOnFocusLoss = false;  // another window on the display may take the focus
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
    EXPECT_GT(image.Luminance(upLeft, 2), image.Luminance(downRight, 2) + 0.08f);
    const glm::vec3 sphereColour =
        image.At(static_cast<int>(camera.WorldToScreenPoint(centre).x), static_cast<int>(camera.WorldToScreenPoint(centre).y));
    EXPECT_GT(sphereColour.r, sphereColour.g * 1.5f) << "the red sphere is not where the camera projects it";

    // A cube's top takes more key light than its side facing the camera.
    const glm::vec3 cube = parts.litCube->GetTransform().Position();
    const glm::vec3 top = camera.WorldToScreenPoint(cube + glm::vec3(0.0f, 0.5f, 0.0f));
    const glm::vec3 front = camera.WorldToScreenPoint(cube + glm::vec3(0.0f, 0.0f, -0.5f));
    EXPECT_GT(image.Luminance(top, 2), image.Luminance(front, 2));
}
