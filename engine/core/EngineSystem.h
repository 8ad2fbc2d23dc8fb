#pragma once
// A subsystem the frame loop drives (input, tweens, physics, sound, rendering). Each overrides the
// steps it needs; the engine calls them in registration order.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(float unscaledDeltaTime) {}  // before any component runs: input
    virtual void AfterRoutines(float deltaTime) {}       // after Update and routines: tweens
    virtual void FixedStep(float fixedDeltaTime) {}      // each physics step
    virtual void EndFrame(float unscaledDeltaTime) {}    // after destroys and scene switches: sound
    virtual void Render() {}                             // last: draw and present
};

}  // namespace engine
