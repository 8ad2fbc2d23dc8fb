#pragma once
// The sound bank's contents: one recipe per file, named "<group>_<n>" as the sound manager loads them.

#include <functional>
#include <string>
#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

struct Recipe {
    std::string name;  // file name without ".wav"
    bool loop = false;
    std::function<Signal()> make;
};

std::vector<Recipe> EffectRecipes();  // interface, coins, rock, goblins, jingles, loops
std::vector<Recipe> MusicRecipes();   // the songs of the playlist "Music"

}  // namespace sfx
