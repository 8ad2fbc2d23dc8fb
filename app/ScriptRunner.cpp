/*
 * Feeds a loaded script to the engine frame by frame. BeginFrame first lifts the fingers of last
 * frame's gestures, then hands each command that is due to Run, which injects input, calls one of
 * the hooks its owner sets, or asks the engine for something. Commands go strictly in list order,
 * so one that is not due yet holds back those behind it. A command that cannot be done is logged
 * and counted by Fail, and the script carries on.
 */
#include "ScriptRunner.h"

#include "SessionDump.h"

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

// Swipe and tap share this id, and the touch-up in BeginFrame must use it too, or it would not end
// the stroke that Run began.
constexpr int64_t kScriptFinger = 7;
// Recorded touches keep their own fingers, apart from the one of swipe and tap lines.
constexpr int64_t kRecordedFingerBase = 1000;

}  // namespace

// Engine, platform, input and render are held by reference or pointer, not owned, so they must
// outlive the runner.
ScriptRunner::ScriptRunner(engine::Script script, engine::Engine& engine, engine::Platform& platform, engine::Input& input,
                           engine::RenderSystem* render)
    : script_(std::move(script)), engine_(engine), platform_(platform), input_(input), render_(render) {}

// Releases go first: Run adds new ones to the same list, and sending those in the same frame would
// end a gesture as it starts. It also lifts the finger before a new gesture puts it down.
void ScriptRunner::BeginFrame(float) {
    // A gesture's end goes out one frame after its start, so the recogniser sees a real stroke.
    for (const Release& r : pendingRelease_) input_.InjectTouchUp(kScriptFinger, {r.x, r.y});
    pendingRelease_.clear();
    // The small margin absorbs rounding in the summed clock: at 0.499995 s a command for 0.5 s
    // still runs. After a long frame the loop catches up on all that fell due.
    while (next_ < script_.commands.size() && script_.commands[next_].time <= engine::Time::TimeSinceStart() + 1e-5f) {
        // The index moves on before the command runs, so a failed command is not tried again.
        Run(script_.commands[next_++]);
    }
}

void ScriptRunner::Fail(const engine::ScriptCommand& command, const std::string& why) {
    ++failures_;
    engine::Log::Errorf("script line {}: {}", command.line, why);
}

void ScriptRunner::Run(const engine::ScriptCommand& command) {
    const glm::ivec2 screen = platform_.ScreenSize();
    switch (command.action) {
        case engine::ScriptAction::Swipe: {
            // A firm stroke of a third of the screen through its centre; touch y grows upwards.
            const glm::vec2 centre(static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.5f);
            // The shorter side sets the length, so a stroke fits in either orientation. On 540 x
            // 960 it is 180: an up swipe goes from (270, 390) to (270, 570).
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
            // The finger lifts where the move ended, so the release adds no movement of its own.
            pendingRelease_.push_back({to.x, to.y});
            break;
        }
        case engine::ScriptAction::Key: input_.InjectKeyPress(command.key); break;
        case engine::ScriptAction::Tap: {
            const glm::vec2 at = engine::TouchFromTapPoint({command.x, command.y}, screen);
            input_.InjectTouchDown(kScriptFinger, at);
            pendingRelease_.push_back({at.x, at.y});
            break;
        }
        // A recording has its own line for each phase, so nothing is queued in pendingRelease_
        // here; the finger stays down until its Up or Cancel line. Recorded finger 2 becomes 1002.
        case engine::ScriptAction::Touch: {
            const int64_t finger = kRecordedFingerBase + command.finger;
            const glm::vec2 at = engine::TouchFromRecordedPoint({command.x, command.y}, screen);
            switch (command.phase) {
                case engine::ScriptTouchPhase::Down: input_.InjectTouchDown(finger, at); break;
                case engine::ScriptTouchPhase::Move: input_.InjectTouchMove(finger, at); break;
                case engine::ScriptTouchPhase::Up: input_.InjectTouchUp(finger, at); break;
                case engine::ScriptTouchPhase::Cancel: input_.InjectTouchCancel(finger); break;
            }
            break;
        }
        case engine::ScriptAction::KeyDown: input_.InjectKeyDown(command.key); break;
        case engine::ScriptAction::KeyUp: input_.InjectKeyUp(command.key); break;
        case engine::ScriptAction::Click:
            // An unset hook is an empty std::function, and calling it would throw, so it is tested
            // first and reported as a failed line.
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
        // This only asks. The loop in BeginFrame does not look at it, so later commands due in
        // this same frame still run.
        case engine::ScriptAction::Quit: engine_.RequestQuit(); break;
    }
}

// describeObject may be unset; the tree walk then leaves the extra fields out.
bool ScriptRunner::Dump(const std::string& path, std::string& error) const {
    return WriteJson(path, DescribeScenes(engine_, describeObject), error);
}

}  // namespace app
