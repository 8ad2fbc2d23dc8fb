#pragma once

#include <unistd.h>
// A headless "GameScene" over a throwaway levels folder and an in-memory store, with the player's
// hands: swipes through SwipeInput, taps on named buttons through the interface system (without fonts
// unless a font folder is given), and a record of the bus's events.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"  // needs Component.h first
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/EnemyQuery.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/core/TickCount.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"
#include "game/scenes/GameSceneBuilder.h"

namespace game::test {

struct RecordedEvent {
    std::string name;
    EventArgs args;
    double time = 0.0;
};

// Enemies by cell: the ones too strong to flatten and the coin bags; every other one is a goblin.
class EnemyTable final : public EnemyQuery {
public:
    std::set<std::pair<int, int>> strong;
    std::set<std::pair<int, int>> coinBags;
    bool CanFlattenEnemy(GridPosition cell) const override { return !strong.count({cell.x, cell.y}); }
    bool EnemyIsCoinBag(GridPosition cell) const override { return coinBags.count({cell.x, cell.y}) > 0; }
};

class FlowFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    FlowFixture() : FlowFixture(std::filesystem::path()) {}
    // With the bundle's fonts (UiResources::DefaultFontDirectory()), texts are measured as drawn.
    explicit FlowFixture(const std::filesystem::path& fontDirectory) : ui(fontDirectory) {
        engine::KeyValueStore::SetShared(&store);
        // The personalised-ads question already answered: these scenes are about play.
        store.SetInt("HasPersonalizedAds", 0);
        TickCount::Fix(4242u);
        folder = std::filesystem::temp_directory_path() /
                 ("flow_test_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        GameSceneConfig config;
        config.levelsFolder = folder;
        GameSceneBuilder::Register(engine.Scenes(), config);
        engine.AddSystem(ui);
    }
    ~FlowFixture() override {
        // The scene's interface goes before the system that draws and clicks it.
        engine.UnloadScenes();
        engine.RemoveSystem(ui);
        engine::KeyValueStore::SetShared(nullptr);
        TickCount::Fix(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One string per row, one digit per cell.
    void WriteLevel(int number, std::initializer_list<std::string_view> rows) const {
        std::ofstream file(folder / (std::to_string(number) + ".txt"), std::ios::binary);
        for (std::string_view row : rows) file << row << "\n";
    }

    // Builds the scene and runs its first frame: the controller sets the first level up behind the menu.
    void Load() {
        engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName);
        for (const char* name : {"Swiped", "PlayerMoved", "PlayerMoveEnded", "DamageEnemy", "DestroyEnemy", "SplatEnemy",
                                 "Level Complete", "Spawn Enemy", "Changed Coin Amount", "Reset Level Coins"}) {
            EventManager::StartListening(name, EventListener::Function(
                                                   [this, n = std::string(name)](const EventArgs& args) {
                                                       events.push_back({n, args, engine::Time::Now()});
                                                   },
                                                   this));
        }
        engine.StepFrames(1);
        // The menu takes taps 0.2 s after it opens.
        for (int i = 0; i < 30 && !ui.CanTap("PlayButton"); ++i) engine.StepFrames(1);
    }
    // Taps the menu's play button and waits while the rock drops in.
    void Play() {
        Click("PlayButton");
        Seconds(Constants::LevelStartTime);
    }
    void Click(const std::string& name) {
        const engine::UiSystem::ClickResult result = ui.Click(name);
        ASSERT_TRUE(result.ok) << result.error;
    }
    // Floor where the loader scattered enemies, and no roster enemies, so a test's grid is only what it sets.
    void ClearEnemies() {
        if (EnemyManager* roster = EnemyManager::Instance()) {
            for (const EnemyEntry& entry : std::vector<EnemyEntry>(roster->EnemyScripts())) engine::Destroy(entry.object.Get());
            roster->ClearEnemies();
        }
        const LevelGrid& grid = Levels().Grid();
        for (int i = 0; i < grid.Rows(); ++i) {
            for (int j = 0; j < grid.Columns(); ++j) {
                if (grid.State({i, j}) == BlockState::EmptyEnemy) Levels().ChangeBlockState({i, j}, BlockState::Empty);
            }
        }
    }

    // An enemy on floor cell (row, column), announced as the level's build announces one: the roster
    // draws its kind for the level in play.
    void PutEnemy(int row, int column) {
        Levels().ChangeBlockState({row, column}, BlockState::EmptyEnemy);
        EventManager::TriggerEvent(
            "Spawn Enemy",
            EventArgs{}.Set("position", Graphics().PositionToXYZ({row, column})).Set("gridX", row).Set("gridY", column));
    }
    // Level 1 as two rows of four floor cells with an enemy the rock cannot flatten at (1, 3), in play:
    // a swipe right rolls to (1, 2) and bounces off it, and the swipe up made during the bounce is kept.
    void BounceWithASwipeKept() {
        WriteLevel(1, {"1111", "1111"});
        Load();
        ClearEnemies();
        bounceRules.strong.insert({1, 3});
        Levels().SetEnemyRules(&bounceRules);
        Levels().ChangeBlockState({1, 3}, BlockState::EmptyEnemy);
        Play();
        Swipe(Direction::Right);
        Swipe(Direction::Up);
    }
    EnemyTable bounceRules;

    // The first coin change recorded (an enemy's pay) came before "Level Complete"; returns its amount.
    int ExpectPaidBeforeTheWin() const {
        const std::vector<std::string> names = Names();
        const auto paid = std::find(names.begin(), names.end(), "Changed Coin Amount");
        const auto won = std::find(names.begin(), names.end(), "Level Complete");
        EXPECT_NE(paid, names.end()) << "nothing was paid";
        EXPECT_NE(won, names.end()) << "the level was not won";
        EXPECT_LT(paid, won) << "the enemy's coins came after the win";
        return paid == names.end() ? 0 : Named("Changed Coin Amount").front().args.GetInt("coinAmount");
    }

    void Swipe(Direction direction) {
        SwipeGesture gesture;
        switch (direction) {
            case Direction::Up: gesture = {SwipeDirection::Up, {0.0f, 200.0f}}; break;
            case Direction::Down: gesture = {SwipeDirection::Down, {0.0f, -200.0f}}; break;
            case Direction::Left: gesture = {SwipeDirection::Left, {-200.0f, 0.0f}}; break;
            case Direction::Right: gesture = {SwipeDirection::Right, {200.0f, 0.0f}}; break;
            case Direction::NULL_: break;
        }
        SwipeInput::Instance->DelayedSwipe(gesture);
    }

    void Frames(int n) { engine.StepFrames(n); }
    void Seconds(float s) { engine.AdvanceSeconds(s); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const RecordedEvent& e : events) names.push_back(e.name);
        return names;
    }
    std::vector<RecordedEvent> Named(std::string_view name) const {
        std::vector<RecordedEvent> found;
        for (const RecordedEvent& e : events) {
            if (e.name == name) found.push_back(e);
        }
        return found;
    }

    static LevelManager& Levels() { return *LevelManager::Instance; }
    static GameManager& Game() { return *GameManager::Instance; }
    static LevelGraphicsManager& Graphics() { return *LevelGraphicsManager::Instance; }
    static SaveManager& Save() { return *SaveManager::Instance; }
    BlockState Cell(int row, int column) const { return Levels().Grid().State({row, column}); }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};  // the HUD's timer and windows run on tweens, as in the game
    engine::UiSystem ui{std::filesystem::path()};
    std::filesystem::path folder;
    std::vector<RecordedEvent> events;
};

}  // namespace game::test
