// The rocks' pictures come from the rocks themselves: each is a shaded rock, not a flat disc, and no
// two skins look alike.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/PictureStore.h"
#include "game/content/SkinCatalogue.h"
#include "game/screens/RockPicture.h"

namespace game::test {
namespace {

struct Look {
    double coverage = 0.0;          // share of the picture the rock covers
    double brightnessSpread = 0.0;  // standard deviation of brightness over the covered pixels
    double meanRgb[3] = {0.0, 0.0, 0.0};
};

Look Measure(const std::vector<uint8_t>& rgba) {
    Look look;
    double sum = 0.0, sumSquares = 0.0, covered = 0.0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const double a = rgba[i + 3] / 255.0;
        if (a < 0.99) continue;
        covered += 1.0;
        const double brightness = (rgba[i] + rgba[i + 1] + rgba[i + 2]) / (3.0 * 255.0);
        sum += brightness;
        sumSquares += brightness * brightness;
        for (int k = 0; k < 3; ++k) look.meanRgb[k] += rgba[i + static_cast<size_t>(k)] / 255.0;
    }
    look.coverage = covered / static_cast<double>(rgba.size() / 4);
    if (covered > 0.0) {
        const double mean = sum / covered;
        look.brightnessSpread = std::sqrt(std::max(0.0, sumSquares / covered - mean * mean));
        for (double& c : look.meanRgb) c /= covered;
    }
    return look;
}

TEST(RockPictures, EverySkinGetsAShadedPictureOfItsOwn) {
    const std::vector<PlayerSkin> skins = content::SkinCatalogue();
    PaintRockPictures(skins);
    const engine::PictureStore& store = engine::PictureStore::Shared();
    std::vector<std::vector<uint8_t>> pictures;
    for (const PlayerSkin& skin : skins) {
        ASSERT_TRUE(store.Has(skin.ButtonSprite())) << skin.ButtonSprite();
        pictures.push_back(store.PixelsOf(skin.ButtonSprite()));
        const Look look = Measure(pictures.back());
        EXPECT_GT(look.coverage, 0.2) << skin.ButtonSprite() << " fills a good part of its picture";
        EXPECT_LT(look.coverage, 0.85) << skin.ButtonSprite() << " has its outline, not a square";
        EXPECT_GT(look.brightnessSpread, 0.04) << skin.ButtonSprite() << " is lit and shaded, not one flat colour";
        const std::vector<uint8_t>& p = pictures.back();
        EXPECT_EQ(p[3], 0) << "the corners stay clear";
    }
    // Told apart at a glance: every pair differs clearly, pixel for pixel.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            double difference = 0.0;
            for (size_t i = 0; i < pictures[a].size(); ++i) difference += std::abs(pictures[a][i] - pictures[b][i]);
            difference /= static_cast<double>(pictures[a].size()) * 255.0;
            EXPECT_GT(difference, 0.03) << skins[a].ButtonSprite() << " and " << skins[b].ButtonSprite() << " look alike";
        }
    }
}

}  // namespace
}  // namespace game::test
