#pragma once
// A headless engine with a running tween manager, ticking at the fixed 1/60 s step.

#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

class TweenFixture : public EngineFixture {
protected:
    engine::SceneObject* MakeObject(const char* name = "Tweened") { return scene().CreateObject(name); }

    engine::TweenManager tweens{engine};
};

}  // namespace testsupport
