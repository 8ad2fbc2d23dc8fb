#pragma once
// A headless engine with an empty active scene, ticking at the fixed 1/60 s step.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        engine.Scenes().Register("Test", [](engine::Scene&) {});
        engine.Scenes().LoadSceneNow("Test");
    }
    engine::Scene& scene() { return engine.Scenes().ActiveScene(); }
    void Frames(int n) { engine.StepFrames(n); }
    void Seconds(float s) { engine.AdvanceSeconds(s); }

    engine::Engine engine{engine::EngineConfig{}};
};

}  // namespace testsupport
