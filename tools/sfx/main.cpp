// sfx: writes the game's whole sound bank, synthesised from nothing, into one folder.
//   sfx OUTPUT_DIR
// Old .wav files in that folder are removed first, so a variation taken out of the bank does not
// linger and get loaded.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/sfx/Mastering.h"
#include "tools/sfx/Recipes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sfx: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path(), error);
    }
    std::vector<sfx::Recipe> recipes = sfx::EffectRecipes();
    for (sfx::Recipe& r : sfx::MusicRecipes()) recipes.push_back(std::move(r));
    for (const sfx::Recipe& recipe : recipes) {
        sfx::Signal signal = recipe.make();
        sfx::Finish(signal, recipe.loop);
        if (!sfx::WriteWav(folder / (recipe.name + ".wav"), signal)) return 1;
    }
    std::printf("sfx: %zu sounds written to %s\n", recipes.size(), folder.string().c_str());
    return 0;
}
