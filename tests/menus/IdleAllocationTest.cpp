// An idle menu allocates nothing: frames where nobody touches the screen and nothing moves run on
// memory the game already holds, so a long idle stretch cannot fragment or grow the heap.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/core/TickCount.h"
#include "game/scenes/GameSceneBuilder.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// Every allocation of this test binary passes here; only those made while `counting` are counted.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// GCC pairs the free below with the library's operator new, not with the replacement above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace game::test {
namespace {

TEST(IdleMenu, SixtyIdleFramesAllocateNothing) {
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::KeyValueStore::SetShared(&store);
    store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
    TickCount::Fix(777u);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "idle_menu_levels";
    std::filesystem::create_directories(folder);
    // The rock's cell only: no goblin wanders, so nothing moves once the menu has settled.
    for (int level = 1; level <= 3; ++level) std::ofstream(folder / (std::to_string(level) + ".txt")) << "000\n010\n000\n";
    {
        engine::PlatformOptions options;
        options.headless = true;
        std::string error;
        const std::unique_ptr<engine::PlatformSetup> platform = engine::PlatformSetup::Create(options, error);
        ASSERT_TRUE(platform) << error;
        engine::Engine engine{engine::EngineConfig{}};
        engine::TweenManager tweens(engine);
        platform->Install(engine);
        engine::UiSystem ui;
        engine.AddSystem(ui);
        engine::UiRenderer uiRenderer(ui, engine::UiBackend::Null);
        const int pass =
            platform->Render().AddOverlayPass([&uiRenderer](glm::ivec2 viewport) { uiRenderer.Draw(viewport.x, viewport.y); });

        GameSceneConfig config;
        config.levelsFolder = folder;
        GameSceneBuilder::Register(engine.Scenes(), config);
        engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName);
        engine.AdvanceSeconds(4.0f);  // the rock has landed, the bars have slid in, the first video check is done

        allocations = 0;
        counting = true;
        engine.StepFrames(60);
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "allocations over 60 idle menu frames";

        engine.UnloadScenes();
        platform->Render().RemoveOverlayPass(pass);
        engine.RemoveSystem(ui);
        platform->Uninstall();  // before the engine goes: the platform was made first, so it outlives it
    }
    engine::KeyValueStore::SetShared(nullptr);
    TickCount::Fix(std::nullopt);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::test
