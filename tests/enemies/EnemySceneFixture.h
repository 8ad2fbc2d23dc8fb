#pragma once
// A running scene with the bus, a skin manager whose skins deal 1, 2 and 3, a roster of chosen pools on
// a free 10x10 grid (cell (r, c) at world (c, -r, 0)), enemies shown by the tweened motion, and a wallet
// (saved in memory) that flattened enemies pay into.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/content/EnemyTemplates.h"
#include "game/core/EventManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/EnemyTweenMotion.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"
#include "support/EngineFixture.h"
#include "support/FakeEnemyGrid.h"

namespace enemytests {

struct PoolSetup {
    std::vector<game::EnemyTemplate> templates;
    int minLevel = 0;
    float weight = 1.0f;
};

inline glm::vec3 CellToWorld(game::GridPosition p) { return {static_cast<float>(p.y), -static_cast<float>(p.x), 0.0f}; }

inline game::EnemyTemplate Goblin(int hp, int coins = 3, bool shield = false) {
    return game::content::EnemyFigure("Goblin", {game::EnemyType::Soldier, hp, coins, shield}, "Helmet");
}
inline game::EnemyTemplate Bag(int coins = 15) {
    return game::content::EnemyFigure("Bag", {game::EnemyType::CoinBag, 1, coins, false}, nullptr);
}

class EnemyScene : public testsupport::EngineFixture {
protected:
    EnemyScene() {
        engine::KeyValueStore::SetShared(&store);
        engine.Scenes().Register("Enemies", [this](engine::Scene& s) {
            s.CreateObject("EventManager")->AddComponent<game::EventManager>();
            save = s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            wallet = s.CreateObject("Wallet")->AddComponent<game::Wallet>();
            wallet->Configure({.save = save});
        });
        engine.Scenes().LoadSceneNow("Enemies");
        std::vector<game::PlayerSkin> skins;
        for (int damage = 1; damage <= 3; ++damage) skins.emplace_back(engine::Template{}, damage, 100, damage, "skin");
        this->skins = scene().CreateObject("SkinManager")->AddComponent<game::SkinManager>(std::move(skins), save);
        motion = scene().CreateObject("Motion")->AddComponent<game::EnemyTweenMotion>(CellToWorld);
        engine::Random::InitState(7);
        Frames(1);  // the skin manager takes its default skin (damage 1) on its first frame
    }
    ~EnemyScene() override {
        engine.UnloadScenes();
        engine::KeyValueStore::SetShared(nullptr);
    }

    // The roster with these pools, on the fixture's grid unless given another, heard by GameAudioManager
    // unless given sounds; its wandering starts on the next frame. It replaces the last one: a second
    // roster beside a live one would stay inert.
    game::EnemyManager& Roster(std::vector<PoolSetup> setups, game::IEnemyGrid* onGrid = nullptr,
                               game::IEnemySounds* sounds = nullptr) {
        if (roster) engine::DestroyImmediate(&roster->GetSceneObject());
        engine::Scene::BuildScope build(scene());
        engine::SceneObject* root = scene().CreateObject("EnemyManager");
        game::EnemyManager::Setup wiring;
        for (PoolSetup& setup : setups) {
            wiring.enemyPools.emplace_back(
                scene()
                    .CreateObject("Pool", &root->GetTransform())
                    ->AddComponent<game::EnemyPool>(std::move(setup.templates), setup.minLevel, setup.weight));
        }
        holder = scene().CreateObject("EnemyHolder");
        wiring.enemyHolder = holder;
        wiring.damageTextTemplate = game::content::DamageText();
        wiring.grid = onGrid ? onGrid : &grid;
        wiring.motion = motion;
        wiring.sounds = sounds;
        wiring.wallet = wallet;
        wiring.skins = skins;
        roster = root->AddComponent<game::EnemyManager>();
        roster->Configure(std::move(wiring));
        return *roster;
    }

    engine::SceneObject* Spawn(int row, int column, int level = 0) {
        engine::SceneObject* e = roster->SpawnEnemy(level, CellToWorld({row, column}), row, column);
        if (e) grid.At({row, column}) = testsupport::FakeEnemyGrid::Cell::Enemy;
        return e;
    }
    game::Enemy& Script(engine::SceneObject* e) { return *roster->GetEnemyScript(e); }
    // Rock damage 1, 2 or 3.
    void RockDamage(int damage) { skins->ChangePlayerSkin(damage - 1); }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    engine::TweenManager tweens{engine};
    testsupport::FakeEnemyGrid grid{10, 10};
    game::SkinManager* skins = nullptr;
    game::Wallet* wallet = nullptr;
    game::SaveManager* save = nullptr;
    game::EnemyTweenMotion* motion = nullptr;
    game::EnemyManager* roster = nullptr;
    engine::SceneObject* holder = nullptr;
};

}  // namespace enemytests
