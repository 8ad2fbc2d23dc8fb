// The icon atlas's pixels and the mipmaps the GL backend uploads with them.

#include <gtest/gtest.h>

#include "engine/ui/IconAtlas.h"
#include "engine/ui/MipChain.h"
#include "game/core/GameIcon.h"

namespace uitest {
namespace {

using namespace engine;

// Pixels are stored row by row, four bytes each with alpha last: in a 10-wide picture, x 2 and y 1
// give (10 + 2) * 4 + 3 = 51.
uint8_t AlphaAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3];
}

TEST(IconAtlas, HandsOutPixelsOnlyOnceEveryIconIsPainted) {
    const IconAtlas atlas(48);
    const std::vector<uint8_t>& pixels = atlas.Pixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(atlas.Width() * atlas.Height() * 4));
    // The game's pictures were registered before the atlas was made, after the engine's own.
    ASSERT_EQ(atlas.IconCount(), static_cast<int>(game::GameIcon::Experience) + 1);
    EXPECT_STREQ(IconName(game::GameIcon::Goblin), "Goblin");
    EXPECT_STREQ(IconName(Icon::Check), "Check");
    // Every icon covers the middle of its cell; the empty None cell does not.
    for (int i = 0; i < atlas.IconCount(); ++i) {
        const Rect uv = atlas.UvOf(static_cast<Icon>(i));
        int opaque = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const int px = static_cast<int>(uv.x * static_cast<float>(atlas.Width())) + x;
                const int py = static_cast<int>(uv.y * static_cast<float>(atlas.Height())) + y;
                if (AlphaAt(pixels, atlas.Width(), px, py) > 200) ++opaque;
            }
        }
        if (i == 0)
            EXPECT_EQ(opaque, 0);
        else
            EXPECT_GT(opaque, 48 * 48 / 20) << IconName(static_cast<Icon>(i));
    }
}

TEST(MipChain, HalvesEachSideDownToOnePixelAsGlCountsLevels) {
    // The chain leaves out the 12x5 picture itself. Sides halve rounding down and stop at 1: 12,
    // 6, 3, 1 and 5, 2, 1, 1. A 1x1 picture has nothing smaller and a zero side has no picture, so
    // both give an empty chain.
    const std::vector<uint8_t> picture(static_cast<size_t>(12 * 5 * 4), 0);
    const std::vector<MipLevel> chain = BuildMipChain(picture, 12, 5);
    std::vector<std::pair<int, int>> sizes;
    for (const MipLevel& level : chain) sizes.emplace_back(level.width, level.height);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{6, 2}, {3, 1}, {1, 1}}));
    EXPECT_TRUE(BuildMipChain(picture, 0, 5).empty());
    EXPECT_TRUE(BuildMipChain(std::vector<uint8_t>(4), 1, 1).empty());
}

TEST(MipChain, AveragesEachTwoByTwoBlockPerChannel) {
    // One 2x2 block: four premultiplied pixels.
    const std::vector<uint8_t> picture{255, 0, 0, 255, 0, 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0};
    // Averages round to the nearest value: red is 255 / 4 = 63.75, so 64, green is 100 / 4 = 25,
    // and alpha is 355 / 4 = 88.75, so 89.
    const std::vector<MipLevel> chain = BuildMipChain(picture, 2, 2);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].rgba, (std::vector<uint8_t>{64, 25, 0, 89}));
}

}  // namespace
}  // namespace uitest
