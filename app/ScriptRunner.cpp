#include "ScriptRunner.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace app {
namespace {

// Scripts speak in the 1080x1920 reference frame, y down from the top, as a designer reads a layout.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr int64_t kScriptFinger = 7;

engine::Key ArrowKey(engine::ScriptDirection direction) {
    switch (direction) {
        case engine::ScriptDirection::Up: return engine::Key::Up;
        case engine::ScriptDirection::Down: return engine::Key::Down;
        case engine::ScriptDirection::Left: return engine::Key::Left;
        case engine::ScriptDirection::Right: return engine::Key::Right;
    }
    return engine::Key::Up;
}

nlohmann::ordered_json DescribeTree(const engine::SceneObject& object,
                                    const std::function<nlohmann::json(const engine::SceneObject&)>& describe) {
    nlohmann::ordered_json node;
    node["name"] = object.Name();
    node["tag"] = object.Tag();
    node["active"] = object.ActiveInHierarchy();
    const glm::vec3 p = object.GetTransform().Position();
    node["position"] = {p.x, p.y, p.z};
    if (describe) {
        const nlohmann::json fields = describe(object);
        if (fields.is_object()) {
            for (const auto& [key, value] : fields.items()) node[key] = value;
        }
    }
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const engine::Transform* child : object.GetTransform().Children()) {
        if (!child->GetSceneObject().IsAlive()) continue;
        children.push_back(DescribeTree(child->GetSceneObject(), describe));
    }
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Script script, engine::Engine& engine, engine::Platform& platform, engine::Input& input,
                           engine::RenderSystem* render)
    : script_(std::move(script)), engine_(engine), platform_(platform), input_(input), render_(render) {}

void ScriptRunner::BeginFrame(float) {
    // A gesture's end goes out one frame after its start, so the recogniser sees a real stroke.
    for (const Release& r : pendingRelease_) input_.InjectTouchUp(kScriptFinger, {r.x, r.y});
    pendingRelease_.clear();
    while (next_ < script_.commands.size() && script_.commands[next_].time <= engine::Time::TimeSinceStart() + 1e-5f) {
        Run(script_.commands[next_++]);
    }
}

void ScriptRunner::Fail(const engine::ScriptCommand& command, const std::string& why) {
    ++failures_;
    engine::Log::Errorf("script line {}: {}", command.line, why);
}

void ScriptRunner::Run(const engine::ScriptCommand& command) {
    const glm::ivec2 screen = platform_.ScreenSize();
    const float sx = static_cast<float>(screen.x) / kReferenceWidth;
    const float sy = static_cast<float>(screen.y) / kReferenceHeight;
    switch (command.action) {
        case engine::ScriptAction::Swipe: {
            // A firm stroke of a third of the screen through its centre; touch y grows upwards.
            const glm::vec2 centre(static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.5f);
            const float length = static_cast<float>(std::min(screen.x, screen.y)) / 3.0f;
            glm::vec2 delta(0.0f);
            switch (command.direction) {
                case engine::ScriptDirection::Up: delta = {0, length}; break;
                case engine::ScriptDirection::Down: delta = {0, -length}; break;
                case engine::ScriptDirection::Left: delta = {-length, 0}; break;
                case engine::ScriptDirection::Right: delta = {length, 0}; break;
            }
            const glm::vec2 from = centre - delta * 0.5f;
            const glm::vec2 to = centre + delta * 0.5f;
            input_.InjectTouchDown(kScriptFinger, from);
            input_.InjectTouchMove(kScriptFinger, to);
            pendingRelease_.push_back({to.x, to.y});
            break;
        }
        case engine::ScriptAction::Key: input_.InjectKeyPress(ArrowKey(command.direction)); break;
        case engine::ScriptAction::Tap: {
            const glm::vec2 at(command.x * sx, static_cast<float>(screen.y) - command.y * sy);
            input_.InjectTouchDown(kScriptFinger, at);
            pendingRelease_.push_back({at.x, at.y});
            break;
        }
        case engine::ScriptAction::Click:
            if (!clickButton) {
                Fail(command, "this build has no interface to click");
            } else if (const std::string why = clickButton(command.argument); !why.empty()) {
                Fail(command, why);
            }
            break;
        case engine::ScriptAction::Type:
            if (!typeText) {
                Fail(command, "this build has no interface to type into");
            } else if (const std::string why = typeText(command.argument); !why.empty()) {
                Fail(command, why);
            }
            break;
        case engine::ScriptAction::Screenshot:
            if (!render_ || render_->IsNull()) {
                Fail(command, "screenshots need the window backend (run without --headless)");
            } else {
                render_->RequestScreenshot(command.argument);
            }
            break;
        case engine::ScriptAction::Dump: {
            std::string error;
            if (!Dump(command.argument, error)) Fail(command, error);
            break;
        }
        case engine::ScriptAction::Quit: engine_.RequestQuit(); break;
    }
}

bool ScriptRunner::Dump(const std::string& path, std::string& error) const {
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (engine::Scene* scene : engine_.Scenes().LoadedScenes()) {
        nlohmann::ordered_json roots = nlohmann::ordered_json::array();
        for (engine::SceneObject* root : scene->RootObjects()) roots.push_back(DescribeTree(*root, describeObject));
        scenes.push_back({{"scene", scene->Name()}, {"objects", std::move(roots)}});
    }
    std::ofstream out(path);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << scenes.dump(1) << '\n';
    return static_cast<bool>(out);
}

}  // namespace app
