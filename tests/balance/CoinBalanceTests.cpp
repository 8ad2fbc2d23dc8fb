#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/EnemyTemplates.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/CoinBalanceCalculator.h"
#include "game/levels/LevelLoader.h"
#include "support/EngineFixture.h"

namespace {

using game::CoinBalanceCalculator;

// Tiles are worth 2, a shield goblin 4, and each star adds half again: numbers a reader can check.
constexpr game::ExperienceValues Experience{
    .coinBagXP = 1, .soldierXP = 1, .shieldXP = 4, .royalXP = 1, .tileXP = 2.0f, .extraXPFactorPerNugget = 0.5f};

// A scene with a level loader over a folder of its own and a roster whose only enemy is a shield
// goblin worth 7 coins, run from a working folder of its own (the report goes under it).
class CoinBalance : public testsupport::EngineFixture {
protected:
    CoinBalance() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = std::filesystem::temp_directory_path() / ("coin_balance_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "levels");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);

        loader = scene()
                     .CreateObject("LevelLoader")
                     ->AddComponent<game::LevelLoader>(game::LevelFileStore(game::BundleAccess::PlainPath, root_ / "levels"));
        {
            engine::Scene::BuildScope build(scene());
            engine::SceneObject* roster = scene().CreateObject("EnemyManager");
            game::EnemyManager::Setup setup;
            setup.enemyPools.emplace_back(
                scene()
                    .CreateObject("Pool", &roster->GetTransform())
                    ->AddComponent<game::EnemyPool>(std::vector<game::EnemyTemplate>{game::content::EnemyFigure(
                                                        "Shield", {game::EnemyType::Shield, 2, 7, true}, nullptr)},
                                                    0, 1.0f));
            setup.enemyHolder = scene().CreateObject("EnemyHolder");
            setup.damageTextTemplate = game::content::DamageText();
            enemies = roster->AddComponent<game::EnemyManager>();
            enemies->Configure(std::move(setup));
        }
        calculator = scene().CreateObject("Calculator")->AddComponent<CoinBalanceCalculator>(Experience, loader, enemies);
        engine::Random::InitState(3);
    }
    ~CoinBalance() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void Level(int number, const std::string& text) const {
        std::ofstream(root_ / "levels" / (std::to_string(number) + ".txt"), std::ios::binary) << text;
    }

    CoinBalanceCalculator* calculator = nullptr;
    game::LevelLoader* loader = nullptr;
    game::EnemyManager* enemies = nullptr;

private:
    std::filesystem::path root_, previous_;
};

const std::string Header = "Level # \tCoins \tAcc \tXP \tAcc \n";

TEST_F(CoinBalance, ALevelWithoutEnemiesPaysNoCoinsAndXPForItsTilesAndStarsAlone) {
    Level(1, "1111\n");  // three free cells outside column 0: no random enemy
    calculator->CalculateCoinYields(50);
    // 4 tiles x 2 = 8, three stars add 0.5 x 8 x 3 = 12.
    EXPECT_EQ(calculator->Output(), Header + "Level 1 \t0\t0\t20\t20\n");
}

TEST_F(CoinBalance, MissingLevelsGiveNoRowAndTheTotalsRunOnOverTheGap) {
    Level(1, "1111\n");
    Level(3, "11111111111\n");  // ten free cells outside column 0: three shield goblins
    Level(4, "11\n1\n");        // broken: as good as missing
    Level(468, "11111\n");      // past the report's last level
    calculator->CalculateCoinYields(50);
    // Level 3: 3 x 7 coins; 11 tiles x 2 + 3 x 4 = 34 XP, with three stars 34 + 51 = 85.
    const std::string table = Header + "Level 1 \t0\t0\t20\t20\n" + "Level 3 \t21\t21\t85\t105\n";
    EXPECT_EQ(calculator->Output(), table);
    calculator->CalculateCoinYields(50);
    EXPECT_EQ(calculator->Output(), table + table) << "a second run repeats the header and rows";
}

TEST_F(CoinBalance, TheReportReplacesTheFileUnderTheWorkingFolder) {
    Level(1, "1111\n");
    std::filesystem::create_directories("Assets/Resources");
    std::ofstream("Assets/Resources/BalanceTest.txt") << "an older report that is much longer than the new one\n";
    engine::LogCapture log;
    calculator->CalculateCoinBalance();
    std::ifstream in("Assets/Resources/BalanceTest.txt", std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), Header + "Level 1 \t0\t0\t20\t20\n\n");
    EXPECT_EQ(log.Count("Wrote to file Assets/Resources/BalanceTest.txt"), 1);
}

TEST_F(CoinBalance, WithoutALevelLoaderNoTableIsMade) {
    Level(1, "1111\n");
    auto* withoutLoader = scene().CreateObject("Lost")->AddComponent<CoinBalanceCalculator>(Experience, nullptr, enemies);
    engine::LogCapture log;
    withoutLoader->CalculateCoinYields(50);
    EXPECT_TRUE(withoutLoader->Output().empty());
    EXPECT_TRUE(log.Contains("needs a LevelLoader and an EnemyManager"));
}

}  // namespace
