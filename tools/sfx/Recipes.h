#pragma once
// The sound bank's contents: one recipe per file, named "<group>_<n>" as the sound manager loads them,
// each with the loudness it is mastered to. Effects are mono (the game places them left or right by
// where they happen on screen); music is stereo.

#include <functional>
#include <string>
#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

enum class Loudness {
    Peak,        // the loudest 400 ms (momentary loudness): short effects
    Integrated,  // over the whole clip: music and long loops
};

struct Recipe {
    std::string name;  // file name without the extension
    bool loop = false;
    float lufs = -18.0f;  // target loudness; a clip whose true peak would pass the ceiling stays under it
    Loudness measure = Loudness::Peak;
    std::function<Channels()> make;
};

std::vector<Recipe> EffectRecipes();  // interface, coins, rock, goblins, jingles, loops
std::vector<Recipe> MusicRecipes();   // the songs of the playlist "Music"

// A mono recipe from a function that makes one signal.
inline std::function<Channels()> Mono(std::function<Signal()> make) {
    return [make = std::move(make)] { return Channels{make()}; };
}

}  // namespace sfx
