#include "game/content/RoulettePrizes.h"

#include "engine/i18n/Translations.h"

namespace game::content {

// A daily gift worth coming back for without undercutting the levels: the usual prize is about what
// one or two early levels pay, the big coin prize a cheap rock. The moss rock (a 100-coin skin of the
// first class) is the rare prize; once owned it pays 100 coins instead. Chances add up to 1 (a test
// holds that), neighbouring slices differ in colour, and the rare prizes sit apart on the wheel.
std::vector<RouletteReward> RoulettePrizes() {
    using engine::Rgb;
    return {
        RouletteReward::CoinPrize(Rgb(0xFFC233), engine::TrMark("25 coins"), 0.35f, 25),
        RouletteReward::CoinPrize(Rgb(0x3CA2F0), engine::TrMark("50 coins"), 0.25f, 50),
        RouletteReward::CoinPrize(Rgb(0x5BC94A), engine::TrMark("100 coins"), 0.18f, 100),
        RouletteReward::SkinPrize(Rgb(0x8C6CF0), engine::TrMark("Moss rock"), 0.07f, 2, 100),
        RouletteReward::CoinPrize(Rgb(0xFF9A1F), engine::TrMark("150 coins"), 0.12f, 150),
        RouletteReward::CoinPrize(Rgb(0xFF5E5B), engine::TrMark("300 coins!"), 0.03f, 300),
    };
}

}  // namespace game::content

