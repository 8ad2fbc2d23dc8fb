// balance: the designer's coin balance report.
//   balance [--levels DIR] [--seed N]
// Reads level files 1 to 467 as the game does, draws every level's enemies 50 times from the game's own
// pools, awards experience with the game's formula for three stars, and writes the table to
// Assets/Resources/BalanceTest.txt under the working folder. Then reads the table against the skin
// shop: where the first skin of each damage class becomes affordable.

#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "SkinAffordability.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/EnemyRoster.h"
#include "game/content/ExperienceTuning.h"
#include "game/content/SkinCatalogue.h"
#include "game/levels/CoinBalanceCalculator.h"
#include "game/levels/LevelLoader.h"

namespace {

std::string Level(int level) { return level < 0 ? "never within the report" : fmt::format("level {}", level); }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Coin and experience yields of the level set, and the skins they buy"};
    std::string levels = game::LevelFileStore().LevelsFolder().string();
    int seed = 1;
    app.add_option("--levels", levels, "folder of the level files (default: the bundle beside the game)");
    app.add_option("--seed", seed, "seed of the shared random generator");
    CLI11_PARSE(app, argc, argv);

    engine::Engine engine;
    game::CoinBalanceCalculator* calculator = nullptr;
    engine.Scenes().Register("Balance", [&](engine::Scene& scene) {
        auto* loader = scene.CreateObject("LevelLoader")
                           ->AddComponent<game::LevelLoader>(game::LevelFileStore(game::BundleAccess::PlainPath, levels));
        game::EnemyManager* roster = game::content::BuildEnemyRoster(scene);
        calculator = scene.CreateObject("CoinBalanceCalculator")
                         ->AddComponent<game::CoinBalanceCalculator>(game::content::PlayerExperienceValues, loader, roster);
    });
    if (!engine.Scenes().LoadSceneNow("Balance") || !calculator) {
        fmt::print(stderr, "balance: the tool scene could not be built\n");
        return 1;
    }
    engine::Random::InitState(seed);
    {
        // The level reader logs nothing worth a line per level here; the report's own lines pass.
        engine::LogCapture quiet;
        engine::Log::SetEchoToStderr(false);
        calculator->CalculateCoinBalance();
        engine::Log::SetEchoToStderr(true);
        for (const std::string& line : quiet.Lines()) fmt::print("{}\n", line);
        if (calculator->Rows().empty()) return 1;
    }
    for (const game::tools::SkinAffordability& a : game::tools::CheckSkins(calculator->Rows(), game::content::SkinCatalogue())) {
        fmt::print(
            "damage {} ({}, {} coins, player level {}): coins at {} ({} after the cheaper classes' skins), "
            "unlocked at {}\n",
            a.damage, a.skin, a.price, a.unlockLevel, Level(a.coinsAtLevel), Level(a.coinsAfterEarlierAtLevel),
            Level(a.unlockedAtLevel));
    }
    return 0;
}
