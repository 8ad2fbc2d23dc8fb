// The accessibility switches of the settings screen, headless: each one is saved under its own key
// and changes what the level shows at once.

#include <functional>

#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Slider.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/PaintableLevelBlock.h"

namespace game::test {
namespace {

// Flips a settings slider through its component and then compares two things: the value written to
// the in-memory store and what the running scene shows. For reduced motion the evidence is how far
// the camera strays from a position read just before a shake. For patterned paint it is a count of
// marks against a count of painted tiles, both taken by walking the same grid. The last test goes
// the other way and fills the store before the scene loads. The helpers reach the scene through
// static instances, so Load has to run before them.
class Accessibility : public FlowFixture {
protected:
    // The settings screen's switch, as the player flips it.
    void Switch(const char* sliderName, bool on) {
        engine::SceneObject* object = engine::ActiveScene()->Find(sliderName, true);  // the window is shut
        // A failed ASSERT returns from this helper only, not from the calling test. It still keeps
        // the null object from being dereferenced below.
        ASSERT_NE(object, nullptr) << sliderName;
        object->GetComponent<engine::Slider>()->SetValue(on ? 1.0f : 0.0f);
    }
    static glm::vec3 CameraPosition() { return CameraManager::Instance->MainCamera()->GetTransform().Position(); }
    // The inner expectation ties each counted mark to a painted tile. A caller that finds this
    // count equal to PaintedTiles() therefore knows the two sets are the same, not merely the same
    // size.
    int PaintMarksShown() const {
        int shown = 0;
        const LevelGrid& grid = Levels().Grid();
        for (int i = 0; i < grid.Rows(); ++i) {
            for (int j = 0; j < grid.Columns(); ++j) {
                const PaintableLevelBlock* tile = Graphics().PaintableAt({i, j});
                if (tile && tile->ShowsPaintMark()) {
                    EXPECT_TRUE(tile->IsPainted()) << "a mark on an unpainted tile at " << i << "," << j;
                    ++shown;
                }
            }
        }
        return shown;
    }
    int PaintedTiles() const {
        int painted = 0;
        const LevelGrid& grid = Levels().Grid();
        for (int i = 0; i < grid.Rows(); ++i) {
            for (int j = 0; j < grid.Columns(); ++j) {
                const PaintableLevelBlock* tile = Graphics().PaintableAt({i, j});
                // The conditional binds looser than &&, so a cell without a paintable tile adds 0
                // instead of being dereferenced.
                painted += tile && tile->IsPainted() ? 1 : 0;
            }
        }
        return painted;
    }
};

struct ShakeCase {
    const char* name;
    std::function<void()> shake;
};

class ReducedMotion : public Accessibility, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ReducedMotion, KeepsTheCameraStillOnlyWhileOn) {
    WriteLevel(1, {"1111", "1111"});
    Load();
    ClearEnemies();
    Play();
    Seconds(1.0f);  // the landing's punch is over
    // Off comes first to prove that the shake does move the camera, without which a distance of
    // zero in the second pass would mean nothing. Ending on true also leaves the value that the
    // store is checked for after the loop.
    for (const bool reduced : {false, true}) {
        Switch("ReducedMotionSlider", reduced);
        const glm::vec3 before = CameraPosition();
        GetParam().shake();
        float moved = 0.0f;
        // Twelve frames are 0.2 s. The largest distance is kept because a shake can swing back
        // through its starting point, where a single sample would read as no movement.
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            moved = std::max(moved, glm::distance(CameraPosition(), before));
        }
        if (reduced) {
            EXPECT_EQ(moved, 0.0f);
        } else {
            EXPECT_GT(moved, 0.01f);
        }
        // Both passes should start from the same place, so any rumble is stopped before the
        // position is put back.
        CameraManager::Instance->StopCameraRumble();
        CameraManager::Instance->MainCamera()->GetTransform().SetPosition(before);
    }
    // The default of -1 tells a key that was never written from a saved 0 or 1.
    EXPECT_EQ(store.GetInt("ReducedMotion", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Shakes, ReducedMotion,
                         ::testing::Values(ShakeCase{"DirectedShake",
                                                     [] { CameraManager::Instance->DirectedShakeCamera(Direction::Up); }},
                                           ShakeCase{"ZPunch", [] { CameraManager::Instance->ZPunchCamera(-2.0f, 0.4f); }},
                                           ShakeCase{"Rumble", [] { CameraManager::Instance->RumbleCamera(); }}),
                         [](const ::testing::TestParamInfo<ShakeCase>& shake) { return std::string(shake.param.name); });

TEST_F(Accessibility, PatternedPaintMarksExactlyThePaintedTilesFromTheMomentItIsOn) {
    WriteLevel(1, {"1111", "1111", "1111"});
    Load();
    ClearEnemies();
    Play();
    Swipe(Direction::Right);
    Seconds(1.0f);
    // Without painted tiles the comparisons below would hold as 0 == 0 and show nothing.
    ASSERT_GT(PaintedTiles(), 1);
    EXPECT_EQ(PaintMarksShown(), 0);

    Switch("PatternedPaintSlider", true);
    EXPECT_EQ(PaintMarksShown(), PaintedTiles()) << "the tiles painted before the switch get their stripes at once";
    EXPECT_EQ(store.GetInt("PatternedPaint", -1), 1);
    Swipe(Direction::Down);
    Seconds(1.0f);
    EXPECT_EQ(PaintMarksShown(), PaintedTiles()) << "and the ones painted after";

    Switch("PatternedPaintSlider", false);
    EXPECT_EQ(PaintMarksShown(), 0);
    EXPECT_EQ(store.GetInt("PatternedPaint", -1), 0);
}

TEST_F(Accessibility, TheSwitchesShowTheSavedSettingsWhenTheMenuStarts) {
    // The two keys get opposite values, so a slider that read the other one's key would fail.
    store.SetInt("ReducedMotion", 1);
    store.SetInt("PatternedPaint", 0);
    Load();
    EXPECT_EQ(engine::ActiveScene()->Find("ReducedMotionSlider", true)->GetComponent<engine::Slider>()->Value(), 1.0f);
    EXPECT_EQ(engine::ActiveScene()->Find("PatternedPaintSlider", true)->GetComponent<engine::Slider>()->Value(), 0.0f);
}

}  // namespace
}  // namespace game::test
