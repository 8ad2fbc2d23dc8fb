#pragma once
// A headless "GameScene" with its menu, driven through taps on named buttons: the interface system
// (no fonts), an in-memory store, the ad package and the rating prompt on a fixed day, and a small
// levels folder.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdMediation.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/TickCount.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/menus/SoundAndVibrationSettings.h"
#include "game/scenes/GameSceneBuilder.h"

namespace game::test {

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        engine::KeyValueStore::SetShared(&store);
        // The personalised-ads question already answered; the consent tests take the answer away.
        store.SetInt("HasPersonalizedAds", 0);
        TickCount::Fix(777u);
        folder = std::filesystem::temp_directory_path() /
                 ("menu_test_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        for (int level = 1; level <= 3; ++level) {
            std::ofstream file(folder / (std::to_string(level) + ".txt"), std::ios::binary);
            file << "11111\n10001\n11111\n";
        }
        GameSceneConfig config;
        config.levelsFolder = folder;
        GameSceneBuilder::Register(engine.Scenes(), config);
        engine.AddSystem(ads);
        engine.AddSystem(ui);
    }
    ~MenuFixture() override {
        engine.UnloadScenes();
        engine.RemoveSystem(ui);
        engine.RemoveSystem(ads);
        engine::KeyValueStore::SetShared(nullptr);
        TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Builds the scene and runs its first frame: the next unplayed level waits behind the menu.
    void Load() {
        engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName);
        engine.StepFrames(1);
        // A finger reaches the menu once its tap blocker has gone and its bar has slid in.
        for (int i = 0; i < 180 && !(ui.CanTap("PlayButton") && ui.CanTap("SettingsButton")); ++i) engine.StepFrames(1);
    }
    // The game quits and starts again on the same saved data.
    void Restart() {
        engine.UnloadScenes();
        GameSceneConfig config;
        config.levelsFolder = folder;
        GameSceneBuilder::Register(engine.Scenes(), config);
        Load();
    }
    MainMenuHUDManager& Menu() { return *MainMenuHUDManager::Instance; }
    SoundAndVibrationSettings& SoundSettings() { return *Menu().GetSceneObject().GetComponent<SoundAndVibrationSettings>(); }

    void Tap(const std::string& button) {
        const engine::UiSystem::ClickResult click = ui.Click(button);
        ASSERT_TRUE(click.ok) << click.error;
        engine.StepFrames(1);
    }
    bool Shown(const std::string& name) const {
        engine::SceneObject* object = engine::FindObject(name, true);
        return object && object->ActiveInHierarchy();
    }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::SceneObject* object = engine::FindObject(name, true);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    template <class T>
    T* Find(const std::string& name) {
        engine::SceneObject* object = engine::FindObject(name, true);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Seconds(float s) { engine.AdvanceSeconds(s); }
    void Frames(int n) { engine.StepFrames(n); }

    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::AdMediation ads;
    engine::ReviewPrompt review{store, [] { return std::chrono::sys_days{std::chrono::year{2026} / 5 / 4}; }};
    engine::UiSystem ui{""};
    std::filesystem::path folder;
};

}  // namespace game::test
