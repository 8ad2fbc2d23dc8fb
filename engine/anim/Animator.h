#pragma once
// An animation state machine reduced to its parameters: triggers and bools that code sets, and a
// controller that turns them into poses. Parameter names are free strings; reading one never set
// gives false. Triggers stay set until the animator's next Update hands them to the controller
// (setting one twice before that counts once), unless ResetTrigger clears them first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1.0f;  // multiplies the frame time the controller sees

    Animator() { Reserve(); }
    explicit Animator(std::unique_ptr<AnimatorController> controller) : controller_(std::move(controller)) { Reserve(); }

    void SetController(std::unique_ptr<AnimatorController> controller) { controller_ = std::move(controller); }
    AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // The controller has nothing to pose for the next `frames` frames: Animate is not called until
    // they have passed or a trigger arrives, and then it is handed all the time that went by. A crowd
    // of still figures then costs its animators next to nothing.
    void RestFor(int frames) { restFrames_ = frames; }

protected:
    void Awake() override { Reserve(); }  // a copy made from a template starts without the room
    void Update() override;

private:
    // Room for a figure's few parameters from the start: its first step in play allocates nothing.
    void Reserve() {
        pendingTriggers_.reserve(4);
        handling_.reserve(4);
        bools_.reserve(4);
    }

    std::unique_ptr<AnimatorController> controller_;
    std::vector<std::string> pendingTriggers_;
    std::vector<std::string> handling_;  // the triggers being handed to the controller
    std::vector<std::pair<std::string, bool>> bools_;
    int restFrames_ = 0;
    float restedTime_ = 0.0f;  // scaled time the controller has not yet been handed
};

}  // namespace engine
