// The level's presentation, headless: the camera's framing of the wall ring, the unpainted floor's
// glow, the explosion at the level's end, and the engine input reaching the rock.

#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/CameraManager.h"

namespace game::test {
namespace {

class Presentation : public FlowFixture {
protected:
    static CameraManager& Cameras() { return *CameraManager::Instance; }

    // The box around every wall block of the ring.
    static engine::Bounds RingBounds() {
        // The box starts inside out, so the first block sets both corners. Starting from a zero
        // box would pull the origin into the ring.
        engine::Bounds ring{glm::vec3(1e9f), glm::vec3(-1e9f)};
        for (engine::Transform* block : engine::FindObject("FrameHolder")->GetTransform().Children()) {
            const engine::Bounds b = block->GetSceneObject().GetComponent<engine::MeshRenderer>()->WorldBounds();
            ring.Encapsulate(b.min);
            ring.Encapsulate(b.max);
        }
        return ring;
    }
    // The colour is read from the one material that the unpainted tiles share, so it stands for
    // the glow of all of them. The tests use its alpha as the strength.
    static glm::vec4 Glow() { return Graphics().CurrentUnpaintedFloorMaterial()->GetColor(engine::Material::kEmissionColor); }
};

struct FramingCase {
    const char* name;
    std::vector<std::string_view> rows;
};

class Framing : public Presentation, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(Framing, SettlesOneStepBehindThePlaceWhereTheRingWouldBeCut) {
    const FramingCase& level = GetParam();
    {
        // The inner scope closes the stream, so the whole level is on disk before Load reads it.
        std::ofstream file(folder / "1.txt");
        for (std::string_view row : level.rows) file << row << "\n";
    }
    Load();
    Play();
    ASSERT_TRUE(Cameras().CameraIsSet());
    engine::Transform& camera = Cameras().MainCamera()->GetTransform();
    const engine::Bounds ring = RingBounds();
    EXPECT_TRUE(Cameras().MainCamera()->IsBoxFullyVisible(ring));
    // Farther from the level means a smaller z, so the settled camera stands one StepLength below
    // the recorded centre.
    EXPECT_FLOAT_EQ(camera.Position().z, Cameras().CenterCameraPos().z - CameraManager::StepLength);
    EXPECT_EQ(Cameras().MainCamera()->fieldOfView, 90.0f);
    // The recorded centre is the first place from which some block is cut.
    const glm::vec3 settled = camera.Position();
    // The camera is put on the recorded centre only to show that the ring is cut there. One step
    // back, where it had settled, the ring was still whole.
    camera.SetPosition(Cameras().CenterCameraPos());
    EXPECT_FALSE(Cameras().LevelIsVisible());
    camera.SetPosition(settled);
}

INSTANTIATE_TEST_SUITE_P(
    LevelShapes, Framing,
    ::testing::Values(FramingCase{"tall", {"111", "101", "101", "101", "101", "101", "101", "101", "101", "101", "101", "111"}},
                      FramingCase{"wide", {"111111111111", "100000000001", "111111111111"}}, FramingCase{"single", {"1"}}),
    [](const auto& shape) { return std::string(shape.param.name); });

struct WindowCase {
    const char* name;
    glm::ivec2 screen;
    std::vector<std::string_view> rows;
};

// The screen size is global state. The constructor sets it before the test body loads the level,
// so the camera is framed for that window, and the destructor puts the old size back, or later
// tests would be framed for the wrong screen.
class WindowFraming : public Presentation, public ::testing::WithParamInterface<WindowCase> {
protected:
    WindowFraming() : before_(engine::Screen::Size()) { engine::Screen::SetSize(GetParam().screen); }
    ~WindowFraming() override { engine::Screen::SetSize(before_); }

private:
    glm::ivec2 before_;
};

// In any window shape the framed level stays clear of the HUD's bar at the top and the banner at the
// bottom: in landscape the height limits it, and it must not slide under either.
TEST_P(WindowFraming, TheFramedLevelClearsTheHudAndTheBanner) {
    const WindowCase& c = GetParam();
    {
        std::ofstream file(folder / "1.txt");
        for (std::string_view row : c.rows) file << row << "\n";
    }
    Load();
    Play();
    ASSERT_TRUE(Cameras().CameraIsSet());
    const engine::Bounds ring = RingBounds();
    const engine::Camera& camera = *Cameras().MainCamera();
    float low = 1e9f;
    float high = -1e9f;
    float left = 1e9f;
    float right = -1e9f;
    // The three bits of the counter choose min or max for x, y and z: corner 5 is max x, min y,
    // max z. All eight corners are projected because in perspective the nearer face of the box
    // spreads wider than the farther one.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? ring.max.x : ring.min.x, corner & 2 ? ring.max.y : ring.min.y,
                          corner & 4 ? ring.max.z : ring.min.z};
        const glm::vec3 onScreen = camera.WorldToScreenPoint(p);
        // Heights are kept as fractions of the screen, with 0 at the bottom, while left and right
        // stay in pixels.
        low = std::min(low, onScreen.y / static_cast<float>(c.screen.y));
        high = std::max(high, onScreen.y / static_cast<float>(c.screen.y));
        left = std::min(left, onScreen.x);
        right = std::max(right, onScreen.x);
    }
    EXPECT_GE(low, 0.085f) << "under the banner";
    EXPECT_LE(high, 1.0f - 0.14f) << "under the HUD";
    EXPECT_GT(high - low, 0.3f) << "the level should still fill a good part of the screen";
    if (c.screen.x > c.screen.y) {
        // A wide screen has a column of 640 units (of its 1920-unit height) at each side, and the
        // menu's 230-unit bar along the bottom.
        const float column = 640.0f / 1920.0f * static_cast<float>(c.screen.y);
        // At 1280 x 720 a column is 640 / 1920 * 720 = 240 pixels, so the level must lie between x
        // = 240 and x = 1040.
        EXPECT_GE(left, column) << "under the left column";
        EXPECT_LE(right, static_cast<float>(c.screen.x) - column) << "under the right column";
        // About 0.12 of the height, which is stricter than the 0.085 asked of every window above.
        EXPECT_GE(low, 230.0f / 1920.0f) << "under the menu's bar";
    }
}

// Rings of floor, which the rock can paint whole.
const std::vector<std::string_view> TallLevel{"111", "101", "101", "101", "101", "101", "101", "101", "101", "111"};
const std::vector<std::string_view> SquareLevel{"11111", "10001", "10001", "10001", "11111"};
const std::vector<std::string_view> WideLevel{"1111111111111", "1000000000001", "1000000000001",
                                              "1000000000001", "1000000000001", "1111111111111"};

// Only the first window is upright; the other five also go through the checks for wide screens.
// The names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFraming,
                         ::testing::Values(WindowCase{"PhoneTall", {540, 960}, TallLevel},
                                           WindowCase{"Landscape720Tall", {1280, 720}, TallLevel},
                                           WindowCase{"Landscape720Square", {1280, 720}, SquareLevel},
                                           WindowCase{"UltraWideSquare", {2560, 1080}, SquareLevel},
                                           WindowCase{"FourThreeTall", {1024, 768}, TallLevel},
                                           WindowCase{"FourThreeWide", {1024, 768}, WideLevel}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Presentation, AWideLevelIsBoundedByTheScreensWidthAndSitsFartherThanATallOne) {
    WriteLevel(1, {"111", "101", "101", "101", "101", "101", "101", "101", "101", "101", "101", "111"});
    WriteLevel(2, {"111111111111", "100000000001", "111111111111"});
    Load();
    Play();
    const float tall = Cameras().CenterCameraPos().z;
    EventManager::TriggerEvent("Load Next Level", EventArgs{}.Set("replayLevel", false));
    // The switch comes 2 s after the event, and the rock's drop onto the new level follows it.
    // Without the check of the loaded level, the tall level could be compared with itself.
    Seconds(2.0f + Constants::LevelStartTime);
    ASSERT_EQ(Game().LoadedLevel(), 2);
    EXPECT_LT(Cameras().CenterCameraPos().z, tall) << "a portrait screen holds a tall level closer";
}

TEST_F(Presentation, TheGlowRisesAndFallsBackExactlyAndASecondGlowStartsFromTheRestingColour) {
    WriteLevel(1, {"1111", "1111"});
    Load();
    ClearEnemies();
    Play();
    const glm::vec4 resting = Glow();
    EXPECT_EQ(resting.a, 0.0f);
    Graphics().HighlightUnpaintedFloors();
    Seconds(0.3f);
    // The glow reaches 0.8 at 0.3 s. The second one is therefore looked at after 0.15 s, when it
    // must be on its way up and neither at rest nor at the peak.
    EXPECT_NEAR(Glow().a, 0.8f, 1e-4f);
    Seconds(1.0f);
    Graphics().HighlightUnpaintedFloors();  // restores first, then rises again
    Seconds(0.15f);
    EXPECT_GT(Glow().a, 0.0f);
    EXPECT_LT(Glow().a, 0.8f);
    Seconds(2.2f);
    // Compared exactly, not within a tolerance: a small remainder left by each glow would add up
    // over a long level.
    EXPECT_EQ(Glow(), resting);
    // Painted tiles take the painted material and never glow with the rest.
    const auto* painted = Graphics().PaintableAt({1, 0});
    // The rock painted its start cell (1, 0) when it landed. No swipe follows, so (0, 3) is still
    // unpainted.
    ASSERT_TRUE(painted->IsPainted());
    EXPECT_NE(painted->_cubeRenderer->SharedMaterial().get(), Graphics().CurrentUnpaintedFloorMaterial());
    EXPECT_EQ(Graphics().PaintableAt({0, 3})->_cubeRenderer->SharedMaterial().get(), Graphics().CurrentUnpaintedFloorMaterial());
}

TEST_F(Presentation, TheEndExplosionReleasesEveryBlockAndEnemyAndThrowsThemAway) {
    engine::PhysicsWorld physics;
    // The released blocks need a physics world to move them. It is a local of this test, so it is
    // taken out of the engine again before it goes out of scope.
    engine.AddSystem(physics);
    WriteLevel(1, {"1311", "1001", "1111"});
    Load();
    Play();
    // Makes sure that the count of 0 after the explosion is a change.
    ASSERT_GT(EnemyManager::Instance()->AliveEnemies(), 0);
    const std::vector<engine::SceneObject*> blocks = engine::ActiveScene()->FindObjectsWithTag("LevelBlock");
    ASSERT_FALSE(blocks.empty());
    const glm::vec3 before = blocks.front()->GetTransform().Position();
    Graphics().ExplodeLevel(Constants::LevelEndBlockForce, Constants::LevelEndBlockRotationFactor);
    Graphics().JumpPlayerToCamera(Constants::LevelEndTime);
    // No frame has run since the explosion, so the bodies must be released within the call itself.
    for (engine::SceneObject* block : blocks) EXPECT_FALSE(block->GetComponent<engine::RigidBody>()->IsKinematic());
    for (const EnemyEntry& enemy : EnemyManager::Instance()->EnemyScripts()) {
        EXPECT_FALSE(enemy.object->GetComponent<engine::RigidBody>()->IsKinematic());
    }
    EXPECT_EQ(EnemyManager::Instance()->AliveEnemies(), 0);
    Seconds(0.5f);
    // Being released is not enough: the block must have travelled more than one unit in half a
    // second, so a force has to have acted on it.
    EXPECT_GT(glm::distance(blocks.front()->GetTransform().Position(), before), 1.0f);
    // The rock rises towards the camera first.
    EXPECT_LT(Graphics().GetPlayerPosition().z, -1.0f);
    engine.RemoveSystem(physics);
}

TEST_F(Presentation, ArrowKeysAndMouseDragsFromTheEngineInputRollTheRock) {
    engine::Input input;
    engine.AddSystem(input);
    WriteLevel(1, {"1111", "1001", "1111"});
    Load();
    ClearEnemies();
    Play();
    input.InjectKeyPress(engine::Key::Right);
    // Outlasts both the 0.4 s roll along the bottom row, from (2, 0) to (2, 3), and the 0.32 s for
    // which a key pauses input. The drag below would otherwise come too early.
    Seconds(0.5f);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{2, 3}));
    input.InjectTouchDown(1, {300.0f, 200.0f});
    // The frame between press and release lets the game see the touch begin before it ends.
    Frames(1);
    input.InjectTouchUp(1, {300.0f, 500.0f});  // a drag upwards
    Seconds(0.5f);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{0, 3}));
    // The arrow key moved the rock without a "Swiped" event, so this one comes from the drag.
    ASSERT_EQ(Named("Swiped").size(), 1u);
    // A gesture that the interface claims never reaches the rock.
    SwipeInput::Instance->SetGestureFilter([](glm::vec2 start) { return start.x < 100.0f; });
    // Starts at x = 50, inside the claimed strip. The 400-pixel drag down would otherwise roll the
    // rock from (0, 3) back to (2, 3).
    input.InjectTouchDown(1, {50.0f, 500.0f});
    Frames(1);
    input.InjectTouchUp(1, {50.0f, 100.0f});
    Seconds(0.5f);
    EXPECT_EQ(Named("Swiped").size(), 1u);
    EXPECT_EQ(Levels().PlayerPos(), (GridPosition{0, 3}));
    engine.RemoveSystem(input);
}

}  // namespace
}  // namespace game::test
