// Frame cost of the renderer's CPU side (null backend: the draw list is built and counted, no GL).
//   BM_BuildDrawList: 2,500 blocks + 700 six-part figures + particles, time per frame.
//   BM_DrawCalls: draw calls per frame for 25 / 400 / 2,500 blocks and 10..700 figures (counter).

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

// Fills a scene with a camera, a field of blocks 50 wide, six-part figures and looping torches,
// then times the renderer over it. Each benchmark builds the scene, creates a null-mode
// RenderSystem and steps the engine some frames before its loop. Inside the loop only Render is
// called, so every iteration draws the same frozen moment. The counters are read after the loop
// and describe the last render.
struct BenchScene {
    BenchScene(int blocks, int figures, int torches) {
        Log::SetEchoToStderr(false);
        engine.Scenes().Register("Bench", [](Scene&) {});
        engine.Scenes().LoadSceneNow("Bench");
        Scene& scene = engine.Scenes().ActiveScene();
        Scene::BuildScope build(scene);
        SceneObject* cam = scene.CreateObject("Camera");
        cam->GetTransform().SetPosition({0, 60, -40});
        cam->GetTransform().SetEulerAngles({55, 0, 0});
        // The far corners of the full field are about 91 units from the camera, well inside this
        // distance.
        cam->AddComponent<Camera>()->farClip = 500.0f;
        // Created once, outside the loops, so all the blocks share three materials and all the
        // figures share two.
        const auto floor = Material::Create("Floor");
        const auto painted = Material::Create("Painted");
        const auto wall = Material::Create("Wall");
        const auto skin = Material::Create("Skin");
        const auto cloth = Material::Create("Cloth");
        const int side = 50;
        for (int i = 0; i < blocks; ++i) {
            SceneObject* block = scene.CreateObject("Block");
            // Fills rows of 50 from one corner: block 120 is column 20 of row 2, at x -5 and z
            // -23.
            block->GetTransform().SetPosition({static_cast<float>(i % side) - 25.0f, 0, static_cast<float>(i / side) - 25.0f});
            // The multiple of 7 is tested first, so block 21 is wall although odd; of the rest,
            // odd ones are painted and even ones floor.
            block->AddComponent<MeshRenderer>(Meshes::BevelledCube(), i % 7 == 0 ? wall : (i % 2 ? painted : floor));
        }
        for (int i = 0; i < figures; ++i) {
            SceneObject* figure =
                FigureBuilder::Build(scene, "Goblin",
                                     {{"Body", Meshes::Capsule(), cloth, {0, 0.5f, 0}},
                                      {"Head", Meshes::Sphere(), skin, {0, 1.1f, 0}, glm::vec3(0.5f)},
                                      {"EarLeft", Meshes::Cone(), skin, {-0.3f, 1.1f, 0}, glm::vec3(0.2f)},
                                      {"EarRight", Meshes::Cone(), skin, {0.3f, 1.1f, 0}, glm::vec3(0.2f)},
                                      {"ArmLeft", Meshes::Cylinder(), cloth, {-0.35f, 0.6f, 0}, {0.1f, 0.5f, 0.1f}},
                                      {"ArmRight", Meshes::Cylinder(), cloth, {0.35f, 0.6f, 0}, {0.1f, 0.5f, 0.1f}}});
            // Figures stand one unit above the blocks with their rows two apart, so 700 of them
            // fill 14 rows, from z -25 to 1.
            figure->GetTransform().SetPosition(
                {static_cast<float>(i % side) - 25.0f, 1, static_cast<float>((i / side) * 2) - 25.0f});
        }
        for (int i = 0; i < torches; ++i) {
            ParticleSettings fire;
            fire.looping = true;
            // At 60 a second and lifetimes of 0.5 to 0.8 seconds, a torch settles at between 30
            // and 48 live particles, in under a second.
            fire.rateOverTime = 60.0f;
            fire.startLifetime = {0.5f, 0.8f};
            SceneObject* torch = scene.CreateObject("Torch");
            torch->GetTransform().SetPosition({static_cast<float>(i * 6) - 24.0f, 2, 25});
            torch->AddComponent<ParticleSystem>(fire);
        }
    }

    Engine engine{EngineConfig{}};
    HeadlessPlatform platform;
};

void BM_BuildDrawList(benchmark::State& state) {
    BenchScene bench(2500, 700, 8);
    // Declared after bench, so it is destroyed before the platform it was given.
    RenderSystem render(bench.platform, RenderMode::Null);
    bench.engine.StepFrames(60);  // the torches reach their steady particle count
    Renderer& renderer = render.GetRenderer();
    for (auto _ : state) {
        renderer.Render(bench.platform.ScreenSize());
        benchmark::DoNotOptimize(renderer.Stats().drawCalls);
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["instances"] = renderer.Stats().instances;
    state.counters["particles"] = renderer.Stats().particles;
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_DrawCalls(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2);
    RenderSystem render(bench.platform, RenderMode::Null);
    // Ten frames are shorter than the shortest particle lifetime, so the torches are still filling
    // up; this benchmark reports no particle count.
    bench.engine.StepFrames(10);
    Renderer& renderer = render.GetRenderer();
    for (auto _ : state) {
        renderer.Render(bench.platform.ScreenSize());
        benchmark::DoNotOptimize(renderer.Stats().drawCalls);
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["instances"] = renderer.Stats().instances;
}
// The product gives nine runs. The first argument is the block count, the second the figure count;
// 25 blocks fill only half a row.
BENCHMARK(BM_DrawCalls)
    ->ArgsProduct({{25, 400, 2500}, {10, 100, 700}})
    ->ArgNames({"blocks", "figures"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
