// The crowded levels' floor drawn as one slab grid: when it stands in for the tiles, that it shows
// what they would (their colours as the level paints and glows, the walls), and that tiles go back to
// drawing themselves when they leave their places or the level comes close.

#include <algorithm>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/FarFloor.h"

namespace game::test {
namespace {

class FarFloorFlow : public FlowFixture {
protected:
    FarFloorFlow() : screen_(engine::Screen::Size()) {}
    ~FarFloorFlow() override { engine::Screen::SetSize(screen_); }

    // A square level whose floor winds down it (rows of floor joined at alternate ends), so the rock can
    // paint it whole; the floor cell count.
    int WriteSquare(int side) {
        std::vector<std::string> rows(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '1'));
        int floor = 0;
        for (int i = 0; i < side; ++i) {
            std::string& row = rows[static_cast<size_t>(i)];
            if (i % 2 == 1) {
                row.assign(static_cast<size_t>(side), '0');
                row[i % 4 == 1 ? static_cast<size_t>(side - 1) : 0] = '1';
            }
            floor += static_cast<int>(std::count(row.begin(), row.end(), '1'));
        }
        std::ofstream file(folder / "1.txt", std::ios::binary);
        for (const std::string& row : rows) file << row << "\n";
        return floor;
    }
    static FarFloor* Far() {
        engine::SceneObject* object = engine::FindObject("FarFloor");
        return object ? object->GetComponent<FarFloor>() : nullptr;
    }
    static engine::SlabGrid* Grid() {
        engine::SceneObject* object = engine::FindObject("FarFloor");
        return object ? object->GetComponent<engine::SlabGrid>() : nullptr;
    }
    static engine::MeshRenderer* TileRenderer(int row, int column) {
        return Graphics().PaintableAt({row, column})->_cubeRenderer.Get();
    }

private:
    glm::ivec2 screen_;
};

struct ScreenCase {
    const char* name;
    int side;
    glm::ivec2 screen;
    bool grid;
};

class FarFloorScreens : public FarFloorFlow, public ::testing::WithParamInterface<ScreenCase> {};

// Whether the grid stands in follows the cells' width on screen: under 20 pixels (the crowded level or
// one of side 25 in a small window), but not the largest shipped level or the crowded one on a phone's
// full resolution.
TEST_P(FarFloorScreens, TheGridStandsInExactlyWhenEveryTileIsTiny) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.screen);
    const int floorCells = WriteSquare(c.side);
    Load();
    Play();
    FarFloor* far = Far();
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->ShowsGrid(), c.grid);
    EXPECT_EQ(far->TilesInGrid(), c.grid ? floorCells : 0);
    EXPECT_EQ(Grid()->IsActiveAndEnabled(), c.grid);
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{c.side - 1, c.side - 1}, std::pair{2, 4}}) {
        EXPECT_EQ(TileRenderer(row, column)->Enabled(), !c.grid) << "tile " << row << "," << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FarFloorScreens,
                         ::testing::Values(ScreenCase{"Crowded_SmallWindow", 50, {540, 960}, true},
                                           ScreenCase{"Crowded_Landscape", 50, {1280, 720}, true},
                                           ScreenCase{"Crowded_PhoneResolution", 50, {1080, 1920}, false},
                                           ScreenCase{"Side25_SmallWindow", 25, {540, 960}, true},
                                           ScreenCase{"LargestShipped_SmallWindow", 23, {540, 960}, false},
                                           ScreenCase{"Small_SmallWindow", 5, {540, 960}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The window growing mid-level (a phone turned, a window maximised) brings the tiles back at once, and
// shrinking it again hands them back to the grid.
TEST_F(FarFloorFlow, TheTilesTakeOverWhenTheWindowGrowsAndHandBackWhenItShrinks) {
    engine::Screen::SetSize({540, 960});
    const int floorCells = WriteSquare(50);
    Load();
    Play();
    ASSERT_TRUE(Far()->ShowsGrid());
    engine::Screen::SetSize({1440, 2560});
    Seconds(Frame);
    EXPECT_FALSE(Far()->ShowsGrid());
    EXPECT_FALSE(Grid()->IsActiveAndEnabled());
    EXPECT_TRUE(TileRenderer(0, 0)->Enabled());
    EXPECT_TRUE(TileRenderer(49, 49)->Enabled());
    engine::Screen::SetSize({540, 960});
    Seconds(Frame);
    EXPECT_TRUE(Far()->ShowsGrid());
    EXPECT_FALSE(TileRenderer(0, 0)->Enabled());
    EXPECT_EQ(Far()->TilesInGrid(), floorCells);
}

TEST_F(FarFloorFlow, TheGridCarriesTheTilesColoursTheWallAndTheFrame) {
    engine::Screen::SetSize({540, 960});
    WriteSquare(50);
    Load();
    ClearEnemies();
    Play();
    ASSERT_TRUE(Far()->ShowsGrid());
    const engine::SlabGrid& grid = *Grid();
    // Grid cells are the level's shifted by one: the ring around them is the frame.
    EXPECT_EQ(grid.Shape().columns, 52);
    EXPECT_EQ(grid.Shape().rows, 52);
    EXPECT_EQ(grid.CellKind(0, 0), engine::SlabGridData::kSolid);
    EXPECT_EQ(grid.CellKind(51, 20), engine::SlabGridData::kSolid);
    EXPECT_EQ(grid.CellKind(3 + 1, 1 + 1), engine::SlabGridData::kSolid) << "the wall at row 1, column 3";
    EXPECT_EQ(grid.CellKind(4 + 1, 2 + 1), engine::SlabGridData::kSlab);
    // The far slab of a tile: 0.9 wide, its top 0.01 behind the cell's plane, 0.4 deep.
    EXPECT_NEAR(grid.Shape().halfSize.x, 0.45f, 1e-4f);
    EXPECT_NEAR(grid.Shape().depth, 0.4f, 1e-4f);
    EXPECT_NEAR(grid.Shape().firstTop.z - Graphics().PositionToXYZ({0, 0}).z, 0.01f, 1e-4f);
    EXPECT_NEAR(grid.Shape().firstTop.x, Graphics().PositionToXYZ({0, 0}).x - 1.0f, 1e-4f);

    const glm::vec4 unpainted = Graphics().CurrentUnpaintedFloorMaterial()->Color();
    const glm::vec4 before = grid.CellAlbedo(5 + 1, 8 + 1);
    EXPECT_NEAR(before.r, unpainted.r, 1e-5f);
    EXPECT_NEAR(before.g, unpainted.g, 1e-5f);
    Graphics().PaintPos({8, 5});
    Seconds(Frame);
    const glm::vec4 painted = TileRenderer(8, 5)->SharedMaterial()->Color();
    ASSERT_NE(painted, unpainted);
    EXPECT_NEAR(grid.CellAlbedo(5 + 1, 8 + 1).r, painted.r, 1e-5f);
    EXPECT_NEAR(grid.CellAlbedo(5 + 1, 8 + 1).b, painted.b, 1e-5f);
    EXPECT_EQ(grid.CellKind(5 + 1, 8 + 1), engine::SlabGridData::kSlab);

    // The unpainted floor's glow reaches the grid's emission; the painted tile does not glow.
    const std::vector<glm::vec4>& cells = grid.Data().cells;
    auto emissionAt = [&](int row, int column) {
        return cells[cells.size() / 2 + static_cast<size_t>(row + 1) * 52 + static_cast<size_t>(column + 1)];
    };
    const uint64_t revision = grid.Data().revision;
    const glm::vec4 paintedGlow = emissionAt(8, 5);
    EXPECT_LT(emissionAt(0, 9).r + emissionAt(0, 9).g, 0.05f);
    Graphics().HighlightUnpaintedFloors();
    Seconds(0.3f);
    EXPECT_GT(grid.Data().revision, revision);
    EXPECT_GT(emissionAt(0, 9).r + emissionAt(0, 9).g, 0.05f);
    EXPECT_EQ(emissionAt(8, 5), paintedGlow);
}

TEST_F(FarFloorFlow, TilesThatFlyAtTheLevelsEndDrawThemselves) {
    engine::PhysicsWorld physics;
    engine.AddSystem(physics);
    engine::Screen::SetSize({540, 960});
    WriteSquare(50);
    Load();
    Play();
    ASSERT_TRUE(Far()->ShowsGrid());
    Graphics().ExplodeLevel(Constants::LevelEndBlockForce, Constants::LevelEndBlockRotationFactor);
    Seconds(0.3f);
    EXPECT_EQ(Far()->TilesInGrid(), 0);
    EXPECT_TRUE(TileRenderer(10, 10)->Enabled());
    EXPECT_EQ(Grid()->CellKind(10 + 1, 10 + 1), engine::SlabGridData::kEmpty);
    engine.RemoveSystem(physics);
}

TEST_F(FarFloorFlow, ANewLevelBuildsItsOwnGridAndTheOldOneGoes) {
    engine::Screen::SetSize({540, 960});
    WriteSquare(50);
    std::ofstream(folder / "2.txt", std::ios::binary) << "111\n111\n";
    Load();
    Play();
    ASSERT_TRUE(Far()->ShowsGrid());
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
    Seconds(2.0f + Constants::LevelStartTime);
    ASSERT_EQ(Game().LoadedLevel(), 2);
    ASSERT_NE(Far(), nullptr);
    EXPECT_FALSE(Far()->ShowsGrid());
    EXPECT_EQ(engine::ActiveScene()->FindObjectsOfType<FarFloor>(true).size(), 1u);
    EXPECT_TRUE(TileRenderer(1, 2)->Enabled());
}

}  // namespace
}  // namespace game::test
