// Frames allocate nothing once a level is up: an idle menu, and a level in play with the rock rolling,
// goblins wandering and dust flying, run on memory the game already holds, so a long session cannot
// fragment or grow the heap, and no frame pays for the allocator.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/control/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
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
// The library's nothrow forms (a stable sort's buffer) must come from the same heap as the frees below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// GCC pairs the free below with the library's operator new, not with the replacement above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace game::test {
namespace {

// The game scene headless over a levels folder holding `level` as levels 1 to 3, with the interface
// system and the null backends; `run` gets the engine once the scene is built.
template <typename Run>
void WithGameScene(const char* folderName, const char* level, Run run) {
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::KeyValueStore::SetShared(&store);
    store.SetInt("HasPersonalizedAds", 0);  // the ad question answered on an earlier start
    TickCount::Fix(777u);
    // Of this process alone: another run of the suite on the machine must not remove it midway.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(folderName) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (int number = 1; number <= 3; ++number) std::ofstream(folder / (std::to_string(number) + ".txt")) << level;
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
        run(engine, ui);

        engine.UnloadScenes();
        platform->Render().RemoveOverlayPass(pass);
        engine.RemoveSystem(ui);
        platform->Uninstall();  // before the engine goes: the platform was made first, so it outlives it
    }
    engine::KeyValueStore::SetShared(nullptr);
    TickCount::Fix(std::nullopt);
    std::filesystem::remove_all(folder);
}

// Counts the allocations `frames` frames make.
long AllocationsOver(engine::Engine& engine, int frames) {
    allocations = 0;
    counting = true;
    engine.StepFrames(frames);
    counting = false;
    return allocations.load();
}

TEST(FrameAllocations, SixtyIdleMenuFramesAllocateNothing) {
    // The rock's cell only: no goblin wanders, so nothing moves once the menu has settled.
    WithGameScene("idle_menu_levels", "000\n010\n000\n", [](engine::Engine& engine, engine::UiSystem&) {
        engine.AdvanceSeconds(4.0f);  // the rock has landed, the bars have slid in, the first video check is done
        EXPECT_EQ(AllocationsOver(engine, 60), 0) << "allocations over 60 idle menu frames";
    });
}

TEST(FrameAllocations, SixtyFramesOfPlayAllocateNothing) {
    // The rock's column runs the level's length beside a wall open only at its ends, which are closed
    // once the level is up (walled, or held by a goblin told to stay): the rock rolls all the way each
    // time while the goblins wander the room beyond (a goblin flattened is a new object on the scene,
    // not a frame's steady work).
    // The room's few walls let some roll cross every cell, as a level must for the game to play it.
    const char* level =
        "1111011110\n"
        "1011100111\n"
        "1011111101\n"
        "1011111111\n"
        "1011110111\n"
        "1010111111\n"
        "1011111011\n"
        "1111011110\n";
    WithGameScene("play_levels", level, [](engine::Engine& engine, engine::UiSystem& ui) {
        for (int i = 0; i < 60 && !ui.CanTap("PlayButton"); ++i) engine.StepFrames(1);
        ASSERT_TRUE(ui.Click("PlayButton").ok);
        engine.AdvanceSeconds(3.0f);  // the rock has dropped in
        ASSERT_NE(EnemyManager::Instance, nullptr);
        for (const GridPosition door : {GridPosition{0, 1}, GridPosition{7, 1}}) {
            if (LevelManager::Instance->Grid().State(door) == BlockState::Empty) {
                LevelManager::Instance->ChangeBlockState(door, BlockState::Solid);
            } else {
                engine::SceneObject* keeper = EnemyManager::Instance->FindEnemy(door);
                ASSERT_NE(keeper, nullptr);
                EnemyManager::Instance->StopMovingEnemy(keeper);
            }
        }
        ASSERT_FALSE(EnemyManager::Instance->EnemyScripts().empty()) << "the level needs goblins that wander";
        // First rolls up and down: the rolls, the dust and the painting meet their busiest moment once,
        // as any level's first seconds do.
        const SwipeDirection lap[] = {SwipeDirection::Down, SwipeDirection::Up};
        const glm::vec2 deltas[] = {{0.0f, -200.0f}, {0.0f, 200.0f}};
        for (int i = 0; i < 8; ++i) {
            SwipeInput::Instance->DelayedSwipe({lap[i % 2], deltas[i % 2]});
            engine.StepFrames(40);
        }
        auto enemyPlaces = [] {
            std::vector<glm::vec3> places;
            for (const EnemyEntry& entry : EnemyManager::Instance->EnemyScripts()) {
                if (engine::SceneObject* object = entry.object.Get()) places.push_back(object->GetTransform().Position());
            }
            return places;
        };
        const std::vector<glm::vec3> before = enemyPlaces();
        long total = 0;
        size_t mostParticles = 0;
        for (int i = 0; i < 4; ++i) {
            SwipeInput::Instance->DelayedSwipe({lap[i % 2], deltas[i % 2]});
            for (int frame = 0; frame < 15; ++frame) {
                total += AllocationsOver(engine, 1);
                size_t particles = 0;
                for (const engine::ParticleSystem* system : engine::ParticleSystem::All()) particles += system->Particles().size();
                mostParticles = std::max(mostParticles, particles);
            }
        }
        EXPECT_NE(enemyPlaces(), before) << "no goblin wandered";
        EXPECT_GT(mostParticles, 0u) << "no dust flew while the rock rolled";
        EXPECT_EQ(total, 0) << "allocations over 60 frames of play";
    });
}

}  // namespace
}  // namespace game::test
