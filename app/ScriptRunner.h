#pragma once
// Plays a script's commands at their times (scaled game seconds from the start), through the same input
// path a player's touches and keys take.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/core/EngineSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/script/Script.h"

namespace engine {
class Engine;
class Input;
class Platform;
class RenderSystem;
}  // namespace engine

namespace app {

class ScriptRunner : public engine::EngineSystem {
public:
    // `render` may be null (headless): screenshot lines are then an error.
    ScriptRunner(engine::Script script, engine::Engine& engine, engine::Platform& platform, engine::Input& input,
                 engine::RenderSystem* render);

    void BeginFrame(float unscaledDeltaTime) override;

    bool Finished() const { return next_ >= script_.commands.size() && pendingRelease_.empty(); }
    int Failures() const { return failures_; }

    // Presses a named button as a tap on it would; returns why not (empty when it was pressed).
    std::function<std::string(const std::string& name)> clickButton;
    // Types into the focused input field; returns why not (empty when typed).
    std::function<std::string(const std::string& text)> typeText;
    // Extra fields of an object in the dump (UI text, fill, value, interactable); {} for none.
    std::function<nlohmann::json(const engine::SceneObject& object)> describeObject;

private:
    void Run(const engine::ScriptCommand& command);
    void Fail(const engine::ScriptCommand& command, const std::string& why);
    bool Dump(const std::string& path, std::string& error) const;

    engine::Script script_;
    engine::Engine& engine_;
    engine::Platform& platform_;
    engine::Input& input_;
    engine::RenderSystem* render_;
    size_t next_ = 0;
    int failures_ = 0;
    struct Release {
        float x, y;
    };
    std::vector<Release> pendingRelease_;  // swipe and tap ends, sent a frame after their start
};

}  // namespace app
