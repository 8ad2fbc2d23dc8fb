// Cost of the rocks' pictures, made on the CPU from their meshes when the game scene is built.
//   BM_PaintAllRockPictures: every skin of the catalogue into a cleared picture store, time per set.
//   BM_RenderOneRockPortrait: one 192-pixel portrait of the catalogue's crystal rock.

#include <benchmark/benchmark.h>

#include "engine/ui/PictureStore.h"
#include "game/content/SkinCatalogue.h"
#include "game/screens/RockPicture.h"

namespace {

void BM_PaintAllRockPictures(benchmark::State& state) {
    const std::vector<game::PlayerSkin> skins = game::content::SkinCatalogue();
    for (auto _ : state) {
        engine::PictureStore::Shared().Clear();
        game::PaintRockPictures(skins);
    }
    state.counters["rocks"] = static_cast<double>(skins.size());
}
BENCHMARK(BM_PaintAllRockPictures)->Unit(benchmark::kMillisecond);

void BM_RenderOneRockPortrait(benchmark::State& state) {
    const std::vector<game::PlayerSkin> skins = game::content::SkinCatalogue();
    const std::vector<game::PlayerSkin> one{skins[6]};
    for (auto _ : state) {
        engine::PictureStore::Shared().Clear();
        game::PaintRockPictures(one);
    }
}
BENCHMARK(BM_RenderOneRockPortrait)->Unit(benchmark::kMillisecond);

}  // namespace
