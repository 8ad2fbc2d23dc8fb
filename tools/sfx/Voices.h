#pragma once
// The creatures' voices as the other recipes use them.

#include <vector>

#include "tools/sfx/Recipes.h"
#include "tools/sfx/Voice.h"

namespace sfx {

// "heh-heh-heh": `count` breathy syllables from `start`, quickening and falling.
std::vector<Syllable> Laugh(float start, int count, Rng& rng);
// A soldier, a royal and a shield goblin laughing together from `start`.
Signal GoblinLaughs(float start, float seconds, uint32_t seed);
// The coin sack's creature, muffled by the cloth: "oof".
Signal SackGrunt(uint32_t seed);
// The goblin deaths and the two speech loops.
std::vector<Recipe> VoiceRecipes();

}  // namespace sfx
