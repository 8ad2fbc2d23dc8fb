#include "game/content/EnemyRoster.h"

#include <string>
#include <vector>

#include "game/content/EnemyTemplates.h"
#include "game/progression/Wallet.h"

namespace game::content {

namespace {

struct PoolData {
    const char* name;
    std::vector<EnemyTemplate> templates;
    int minLevelAppearance;
    float spawnWeight;
};

// Weights are relative among the pools valid at a level. Soldiers stay the bulk of every level so most
// cells can be cleared by any rock; a coin bag turns up about once in eight enemies early on. Each new
// pool takes a growing share as it joins: shields are about one enemy in five from level 5, royals
// about one in ten from level 15, and from level 30 the veterans make the tough half of the roster.
// Brutes come once nearly every player has a top rock (about level 120, some 60 levels after the
// first damage-3 rock unlocks), about one enemy in twelve; from level 250 a warband of brutes and
// royals makes them about one in six, so the late levels ask for the strongest rock and a plan.
// Level 0 (the tutorial) and every later level have at least the soldier and coin bag pools.
std::vector<PoolData> Pools() {
    return {
        {"SoldierPool", {SoldierGoblin()}, 0, 10.0f},
        {"CoinBagPool", {CoinBag()}, 0, 1.5f},
        {"ShieldPool", {ShieldGoblin()}, ShieldGoblinLevel, 3.0f},
        {"RoyalPool", {RoyalGoblin()}, RoyalGoblinLevel, 1.8f},
        {"VeteranPool", {ShieldGoblin(), RoyalGoblin()}, VeteranPoolLevel, 5.0f},
        {"BrutePool", {BruteGoblin()}, BruteGoblinLevel, 2.0f},
        {"WarbandPool", {BruteGoblin(), RoyalGoblin()}, WarbandPoolLevel, 3.0f},
    };
}

}  // namespace

EnemyManager* BuildEnemyRoster(engine::Scene& scene, const EnemyRosterWiring& wiring) {
    engine::Scene::BuildScope build(scene);
    engine::SceneObject* root = scene.CreateObject("EnemyManager");
    EnemyManager::Setup setup;
    for (PoolData& data : Pools()) {
        engine::SceneObject* poolObject = scene.CreateObject(data.name, &root->GetTransform());
        setup.enemyPools.emplace_back(
            poolObject->AddComponent<EnemyPool>(std::move(data.templates), data.minLevelAppearance, data.spawnWeight));
    }
    setup.enemyHolder = scene.CreateObject("EnemyHolder");
    setup.damageTextTemplate = DamageText();
    setup.grid = wiring.grid;
    setup.motion = wiring.motion;
    setup.wallet = wiring.wallet;
    setup.skins = wiring.skins;
    setup.audio = wiring.audio;
    auto* roster = root->AddComponent<EnemyManager>();
    roster->Configure(std::move(setup));
    return roster;
}

}  // namespace game::content
