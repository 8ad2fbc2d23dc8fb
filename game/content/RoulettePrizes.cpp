#include "game/content/RoulettePrizes.h"

#include <algorithm>
#include <string>

#include "engine/i18n/Translations.h"
#include "game/content/SkinCatalogue.h"

namespace game::content {
namespace {

int RoundTo(int value, int step) { return std::max(step, (value + step / 2) / step * step); }

// The rock only the wheel gives: the catalogue's entry that is not for sale.
int WheelRockID() {
    const std::vector<PlayerSkin> skins = SkinCatalogue();
    for (size_t id = 1; id < skins.size(); ++id) {
        if (!skins[id].SoldInShop()) return static_cast<int>(id);
    }
    return -1;
}

}  // namespace

// Measured over whole 500-level runs: a level pays about 20 coins at player level 1, 170 at 10, 480
// at 30 and 900 at 56, nearly a straight line in the player level.
int LevelCoinsAt(int playerLevel) { return RoundTo(25 + 15 * std::max(playerLevel, 1), 5); }

// A daily gift worth coming back for at any stage without undercutting the levels: the usual prize is
// half a level's coins to two levels', the big one six, so the wheel keeps pace with the levels all
// game long. The rare prize is the lucky clover rock, sold nowhere else; once owned it pays three
// levels' coins instead. A coin prize has no text of its own: the wheel writes its amount in the
// player's language. Chances add up to 1 (a test holds that), neighbouring slices differ in colour,
// and the rare prizes sit apart on the wheel.
std::vector<RouletteReward> RoulettePrizes(int playerLevel) {
    using engine::Rgb;
    const int level = LevelCoinsAt(playerLevel);
    const int small = RoundTo(level / 2, 5), one = RoundTo(level, 5), two = RoundTo(2 * level, 10);
    const int three = RoundTo(3 * level, 10), jackpot = RoundTo(6 * level, 10);
    std::vector<RouletteReward> prizes{
        RouletteReward::CoinPrize(Rgb(0xFFC233), "", 0.35f, small),
        RouletteReward::CoinPrize(Rgb(0x3CA2F0), "", 0.25f, one),
        RouletteReward::CoinPrize(Rgb(0x5BC94A), "", 0.18f, two),
        RouletteReward::SkinPrize(Rgb(0x8C6CF0), engine::TrMark("Lucky clover"), 0.07f, WheelRockID(), three),
        RouletteReward::CoinPrize(Rgb(0xFF9A1F), "", 0.12f, three),
        RouletteReward::CoinPrize(Rgb(0xFF5E5B), "", 0.03f, jackpot),
    };
    return prizes;
}

// A bought spin pays back about three quarters of its price in coins on average (1.5 levels' coins
// for two levels'), so it is a chance at the clover and the jackpot, not a way to make coins: where
// the coins of the late game can go once every rock is bought.
int BoughtSpinPrice(int playerLevel) { return RoundTo(2 * LevelCoinsAt(playerLevel), 10); }

}  // namespace game::content
