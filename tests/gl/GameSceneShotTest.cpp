// The level as the player sees it on the real GL backend: painted tiles where the drags went, and the
// camera framing the whole wall ring for levels of every shape. PNGs stay in <build>/screenshots.

#include <algorithm>
#include <string>

#include "GameSceneShots.h"
#include "engine/render/MeshRenderer.h"

namespace gltest {
namespace {

using game::LevelGraphicsManager;

TEST_F(GameSceneShots, DragsPaintTheTilesTheRockRolledOver) {
    WriteLevel(1, {"11111", "10001", "10001", "11111"});
    LoadAndPlay(true);
    Drag({0.0f, 1.0f});  // up the left column: (3, 0) -> (0, 0)
    Seconds(0.6f);
    Drag({1.0f, 0.0f});  // along the top row: (0, 0) -> (0, 4)
    Seconds(0.8f);
    ASSERT_EQ(game::LevelManager::Instance->PlayerPos(), (game::GridPosition{0, 4}));
    const Picture picture = Capture("painted_tiles.png");

    const LevelGraphicsManager& level = *LevelGraphicsManager::Instance;
    float darkestPainted = 1.0f;
    float brightestUnpainted = 0.0f;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (r == 0 && c == 4) continue;                  // under the rock
            if (!level.PaintableAt({r, c})) continue;  // a wall
            // A point on the tile away from its middle, where grout lines run.
            const glm::vec3 onTile = level.PositionToXYZ({r, c}) + glm::vec3(0.3f, 0.3f, 0.0f);
            const float luminance = picture.Luminance(ScreenOf(onTile));
            const bool painted = r == 0 || c == 0;
            EXPECT_EQ(level.PaintableAt({r, c})->IsPainted(), painted) << r << "," << c;
            if (painted)
                darkestPainted = std::min(darkestPainted, luminance);
            else
                brightestUnpainted = std::max(brightestUnpainted, luminance);
        }
    }
    EXPECT_GT(darkestPainted, brightestUnpainted * 1.5f) << "painted tiles must stand out by brightness alone";
}

struct FramingCase {
    const char* name;
    std::vector<std::string> rows;
};

class Framing : public GameSceneShots, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(Framing, KeepsTheWholeWallRingInThePicture) {
    const FramingCase& level = GetParam();
    std::ofstream(folder / "1.txt") << [&] {
        std::string text;
        for (const std::string& row : level.rows) text += row + "\n";
        return text;
    }();
    LoadAndPlay(false);
    ASSERT_TRUE(game::CameraManager::Instance->CameraIsSet());
    const Picture picture = Capture(std::string("framing_") + level.name + ".png");

    const engine::Camera& camera = MainCamera();
    engine::SceneObject* frame = engine::FindObject("FrameHolder");
    ASSERT_NE(frame, nullptr);
    engine::Bounds ring{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (engine::Transform* block : frame->GetTransform().Children()) {
        const engine::Bounds b = block->GetSceneObject().GetComponent<engine::MeshRenderer>()->WorldBounds();
        ring.Encapsulate(b.min);
        ring.Encapsulate(b.max);
    }
    EXPECT_TRUE(camera.IsBoxFullyVisible(ring));
    // The ring's outer corners are drawn, inside the picture, on wall rather than on the background.
    const glm::vec3 background = glm::vec3(camera.backgroundColor);
    const float top = ring.min.z;
    for (const glm::vec3 corner :
         {glm::vec3(ring.min.x + 0.3f, ring.max.y - 0.3f, top), glm::vec3(ring.max.x - 0.3f, ring.max.y - 0.3f, top),
          glm::vec3(ring.min.x + 0.3f, ring.min.y + 0.3f, top), glm::vec3(ring.max.x - 0.3f, ring.min.y + 0.3f, top)}) {
        const glm::vec2 p = ScreenOf(corner);
        ASSERT_GE(p.x, 0.0f);
        ASSERT_GE(p.y, 0.0f);
        ASSERT_LT(p.x, static_cast<float>(picture.size.x));
        ASSERT_LT(p.y, static_cast<float>(picture.size.y));
        EXPECT_GT(glm::length(picture.At(static_cast<int>(p.x), static_cast<int>(p.y)) - background), 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelShapes, Framing,
    ::testing::Values(FramingCase{"tall", {"111", "101", "111", "111", "101", "111", "111", "101", "111", "111", "111", "111"}},
                      FramingCase{"wide", {"111111111111", "101101101101", "111111111111"}}, FramingCase{"single", {"1"}}),
    [](const auto& shape) { return std::string(shape.param.name); });

// A crowded level with every kind of enemy, torches and a few painted tiles: every enemy stands in
// the picture and its figure is drawn there (the pixel under it differs from the same spot of a frame
// with the enemy gone). The PNGs stay for a look.
TEST_F(GameSceneShots, ACrowdedDungeonShowsEveryEnemyInThePicture) {
    // Level 40 draws from every enemy pool.
    store.SetInt("MaxLevel", 39);
    WriteLevel(40, {"1311313", "0000001", "3113133", "1000000", "3111113", "0000001", "1131111"});
    LoadAndPlay(false);
    Drag({1.0f, 0.0f});
    Seconds(0.7f);
    const Picture crowded = Capture("crowded_dungeon.png");
    game::EnemyManager* roster = game::EnemyManager::Instance();
    ASSERT_NE(roster, nullptr);
    ASSERT_GE(roster->AliveEnemies(), 8);
    std::vector<glm::vec2> spots;
    for (const game::EnemyEntry& entry : roster->EnemyScripts()) {
        engine::SceneObject* enemy = entry.object.Get();
        if (!enemy || !entry.script || entry.script->Eliminated()) continue;
        const glm::vec2 at = ScreenOf(enemy->GetTransform().Position());
        EXPECT_GE(at.x, 0.0f);
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LT(at.x, static_cast<float>(crowded.size.x));
        EXPECT_LT(at.y, static_cast<float>(crowded.size.y));
        spots.push_back(at);
    }
    ClearEnemies();
    engine.StepFrames(1);
    const Picture empty = Capture("crowded_dungeon_cleared.png");
    int drawn = 0;
    for (const glm::vec2 at : spots) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        float most = 0.0f;  // around the spot: the figure stands on it, it need not cover its exact pixel
        for (int dy = -12; dy <= 12; dy += 3) {
            for (int dx = -12; dx <= 12; dx += 3) {
                const int px = std::clamp(x + dx, 0, crowded.size.x - 1);
                const int py = std::clamp(y + dy, 0, crowded.size.y - 1);
                most = std::max(most, glm::length(crowded.At(px, py) - empty.At(px, py)));
            }
        }
        drawn += most > 0.05f ? 1 : 0;
    }
    EXPECT_EQ(drawn, static_cast<int>(spots.size())) << "enemies whose figure did not show at their place";
}

}  // namespace
}  // namespace gltest
