/*
 * Walks one notional run through the level files and records what each level pays. A scene built
 * once supplies the enemy roster, and each level's enemy count is multiplied by expected odds per
 * kind instead of being drawn. Player level, surplus XP, coins held and skins owned carry over
 * from level to level, so the levels have to be taken in order from 1. Within a level, XP is
 * settled before shopping, because the purchases depend on the new player level.
 */
#include "EconomySurvey.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/content/EnemyRoster.h"
#include "game/content/ExperienceTuning.h"
#include "game/content/SkinCatalogue.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/CoinBalanceCalculator.h"
#include "game/levels/LevelFileStore.h"
#include "game/progression/ExpManager.h"

namespace game::tools {
namespace {

// These positions must match EnemyKindNames, since they index byKind and the odds. A type not
// listed here is counted as a soldier.
size_t KindIndex(EnemyType type) {
    switch (type) {
        case EnemyType::Soldier: return 0;
        case EnemyType::Shield: return 1;
        case EnemyType::Royal: return 2;
        case EnemyType::Brute: return 3;
        case EnemyType::CoinBag: return 4;
    }
    return 0;
}

// The win's bonuses in the order and rounding the game applies them: three stars, then all clear.
int WithBonuses(int coins) {
    // Each bonus is rounded up and the second is taken on the total that includes the first: 101
    // coins gain 31 to make 132, then 14 to make 146.
    for (const float factor : {1.3f, 1.1f}) coins += static_cast<int>(std::ceil((factor - 1.0f) * static_cast<float>(coins)));
    return coins;
}

// The pools' weighted choice taken as odds: per enemy, the chance of each kind and the coins expected.
void ExpectOneEnemy(const EnemyManager& roster, int level, std::array<double, 5>& kinds, double& coins) {
    // Both outputs are summed into below, so they start from zero and stay there when no pool is
    // valid for the level.
    kinds.fill(0.0);
    coins = 0.0;
    const std::vector<EnemyPool*> pools = roster.GetValidEnemyPools(level);
    double total = 0;
    for (const EnemyPool* p : pools) total += p->SpawnWeight();
    for (const EnemyPool* p : pools) {
        // All weights zero: the first pool always wins the draw.
        const double share = total > 0 ? p->SpawnWeight() / total : (p == pools.front() ? 1.0 : 0.0);
        for (const EnemyTemplate& t : p->EnemyTemplates()) {
            // A pool's share is split evenly among its templates: with weights 3 and 1, each of
            // two templates in the first pool gets 0.75 / 2 = 0.375.
            const double chance = share / static_cast<double>(p->EnemyTemplates().size());
            kinds[KindIndex(t.values.type)] += chance;
            coins += chance * t.values.coinValue;
        }
    }
}

}  // namespace

std::vector<LevelEconomy> SurveyEconomy(const std::filesystem::path& folder, int last) {
    engine::Engine engine;
    EnemyManager* roster = nullptr;
    engine.Scenes().Register("LevelsReport", [&](engine::Scene& scene) { roster = content::BuildEnemyRoster(scene); });
    if (!engine.Scenes().LoadSceneNow("LevelsReport") || !roster) return {};

    LevelFileStore store(BundleAccess::PlainPath, folder);
    const std::vector<PlayerSkin> catalogue = content::SkinCatalogue();
    std::vector<bool> owned(catalogue.size(), false);
    // Free skins count as owned from the start, so they never show up as purchases.
    for (size_t id = 0; id < catalogue.size(); ++id) owned[id] = catalogue[id].Price() == 0;

    std::vector<LevelEconomy> out;
    engine::Pcg32 random(1);  // where random enemies fall; their count is fixed by the file
    int playerLevel = 1;
    long long xpInLevel = 0, held = 0;
    for (int n = 1; n <= last; ++n) {
        const std::optional<Level> level = store.ReadLevel(n, false, random);
        // The run ends at the first level that cannot be read, keeping the entries gathered so
        // far.
        if (!level) break;
        LevelEconomy e;
        e.number = n;
        e.enemies = CoinBalanceCalculator::EnemiesInLevel(*level);
        std::array<double, 5> odds{};
        double coinsEach = 0;
        ExpectOneEnemy(*roster, n, odds, coinsEach);
        std::vector<EnemyType> flattened;
        for (const EnemyType type : {EnemyType::Soldier, EnemyType::Shield, EnemyType::Royal, EnemyType::Brute, EnemyType::CoinBag}) {
            const double expected = odds[KindIndex(type)] * e.enemies;
            e.byKind[KindIndex(type)] = expected;
            // The XP formula takes a list of whole enemies, so each kind is rounded by itself and
            // the list can differ in length from the enemy count: 2.5 each of two kinds become 3
            // and 3.
            flattened.insert(flattened.end(), static_cast<size_t>(std::lround(expected)), type);
        }
        e.enemyCoins = coinsEach * e.enemies;
        e.coins = WithBonuses(static_cast<int>(std::lround(e.enemyCoins)));
        e.xp = ExpManager::LevelFinishedXP(content::PlayerExperienceValues, CoinBalanceCalculator::CrossableTilesInLevel(*level),
                                           flattened, 3);

        // Level-ups as the game takes them: each threshold whole, the surplus carried on.
        xpInLevel += e.xp;
        const int before = playerLevel;
        // One level can bring several level-ups; if the next two needed 100 and 150, 260 XP would
        // pass both and leave 10. A threshold of zero or less ends the loop, which could otherwise
        // run forever.
        for (int need = ExpManager::CalculateXPFromLevel(playerLevel); need > 0 && xpInLevel >= need;
             need = ExpManager::CalculateXPFromLevel(playerLevel)) {
            xpInLevel -= need;
            ++playerLevel;
        }
        e.playerLevel = playerLevel;
        for (const PlayerSkin& skin : catalogue) {
            // Going from level 3 to 5 lists skins that unlock at 4 and 5 but not 3, so none is
            // reported twice.
            if (skin.SoldInShop() && skin.Price() > 0 && skin.UnlockAtLevel() > before && skin.UnlockAtLevel() <= playerLevel)
                e.unlocked.push_back(skin.Name());
        }
        held += e.coins;
        // Cheapest first, so a new look of a low class never waits behind a dear one.
        std::vector<size_t> inReach;
        for (size_t id = 0; id < catalogue.size(); ++id) {
            if (!owned[id] && catalogue[id].SoldInShop() && catalogue[id].UnlockAtLevel() <= playerLevel) inReach.push_back(id);
        }
        std::stable_sort(inReach.begin(), inReach.end(), [&](size_t a, size_t b) { return catalogue[a].Price() < catalogue[b].Price(); });
        for (const size_t id : inReach) {
            // Prices ascend from here, so nothing later is affordable either. Skins left unbought
            // are considered again after the next level.
            if (catalogue[id].Price() > held) break;
            held -= catalogue[id].Price();
            owned[id] = true;
            e.bought.push_back(catalogue[id].Name());
        }
        e.coinsHeld = held;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace game::tools
