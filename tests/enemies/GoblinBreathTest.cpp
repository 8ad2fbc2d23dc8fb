// A goblin's breathing moves its head only where the camera could see it move.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/presentation/GoblinAnimation.h"
#include "support/EngineFixture.h"

namespace {

// A camera at the origin looking along +z, 90 degrees of view over 1000 pixels: at distance d a
// breath (twice its height, 0.03 units) spans 15 / d pixels.
class GoblinBreathTest : public testsupport::EngineFixture {
protected:
    // Half of a 90 degree view is as tall as the distance, so 1000 pixels span 2 * d units. At
    // distance 5 a unit is 100 pixels and a breath of 0.03 units is 3 of them.
    engine::Camera* AddCamera() {
        auto* camera = scene().CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
        camera->nearClip = 0.1f;
        camera->SetPixelSize({1000, 1000});
        return camera;
    }
    engine::Transform& AddGoblin(float distance) {
        engine::SceneObject* figure = scene().CreateObject("Goblin");
        figure->GetTransform().SetPosition({0.0f, 0.0f, distance});
        engine::SceneObject* head = scene().CreateObject("Head", &figure->GetTransform());
        head->GetTransform().SetLocalPosition({0.0f, 0.0f, game::GoblinAnimation::BaseHeadHeight});
        figure->AddComponent<engine::Animator>(std::make_unique<game::GoblinAnimation>(game::GoblinParts{figure, head, nullptr}, 0.0f));
        return head->GetTransform();
    }
    // The head's lowest and highest places over `frames` frames.
    std::pair<float, float> HeadRange(const engine::Transform& head, int frames) {
        // Starting both ends from the present place lets a head that never moves return two
        // identical floats, which the exact comparison below relies on.
        float low = head.LocalPosition().z;
        float high = low;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            low = std::min(low, head.LocalPosition().z);
            high = std::max(high, head.LocalPosition().z);
        }
        return {low, high};
    }
};

TEST_F(GoblinBreathTest, TheHeadMovesOnlyWhereTheBreathWouldSpanAPixel) {
    struct Case {
        const char* name;
        bool camera;
        float distance;
        bool breathes;
    };
    const Case cases[] = {
        {"near: 3 pixels", true, 5.0f, true},
        {"far: half a pixel", true, 30.0f, false},
        {"no camera to tell", false, 30.0f, true},
    };
    for (const Case& c : cases) {
        // Each case loads the scene anew, so a camera added for one case does not linger into the
        // case that must have none.
        engine.Scenes().LoadSceneNow("Test");
        if (c.camera) AddCamera();
        const engine::Transform& head = AddGoblin(c.distance);
        const auto [low, high] = HeadRange(head, 120);
        if (c.breathes) {
            // A full breath spans twice BreathHeight; asking for 1.5 leaves room for frames that
            // fall beside its exact top and bottom.
            EXPECT_GT(high - low, 1.5f * game::GoblinAnimation::BreathHeight) << c.name;
        } else {
            EXPECT_EQ(high, low) << c.name;
        }
    }
}

TEST_F(GoblinBreathTest, AStillHeadBreathesAgainSoonAfterTheCameraComesClose) {
    engine::Camera* camera = AddCamera();
    const engine::Transform& head = AddGoblin(30.0f);
    // These frames pass while the breath spans only half a pixel, so the place read next is that
    // of a head held still.
    Frames(90);
    const float still = head.LocalPosition().z;
    camera->GetTransform().SetPosition({0.0f, 0.0f, 25.0f});  // 5 units away: 3 pixels
    const auto [low, high] = HeadRange(head, 120);
    EXPECT_GT(high - low, 1.5f * game::GoblinAnimation::BreathHeight);
    // The range starts from the still place, so a different high means the head really rose above
    // it.
    EXPECT_NE(still, high);
}

}  // namespace
