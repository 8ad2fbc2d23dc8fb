#include "engine/script/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/script/Script.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& path, const std::vector<std::string>& header,
                                                   std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = fmt::format("cannot write the recording {}", path.string());
        return nullptr;
    }
    for (const std::string& line : header) out << "# " << line << '\n';
    out.flush();
    // A full disk (or /dev/full) takes the open and fails the first write: say so now, not after a
    // session whose recording is lost.
    if (!out) {
        error = fmt::format("cannot write the recording {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out), path));
}

int InputRecorder::FingerFor(int64_t pointer, bool pressing) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].down && fingers_[i].pointer == pointer) return static_cast<int>(i);
    }
    if (!pressing) return -1;
    // A new press takes the lowest free finger number, as a replay's fingers must stay apart.
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].down) {
            fingers_[i] = {pointer, true};
            return static_cast<int>(i);
        }
    }
    if (fingers_.size() >= 10) return -1;
    fingers_.push_back({pointer, true});
    return static_cast<int>(fingers_.size() - 1);
}

void InputRecorder::Line(float time, const std::string& command) {
    // Shortest round-trip forms: the replay reads back exactly the floats the game saw.
    if (!problem_.empty()) return;
    out_ << fmt::format("{} {}\n", time, command);
    out_.flush();
    if (!out_) {
        problem_ = fmt::format("the recording {} stopped at line {}: {}", path_.string(), lines_ + 1, std::strerror(errno));
        return;
    }
    ++lines_;
}

void InputRecorder::Record(const InputEvent& event, float time, glm::ivec2 screen) {
    if (finished_) return;
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            Line(time, fmt::format("{} {}", event.type == Type::KeyDown ? "keydown" : "keyup", KeyName(event.key)));
            return;
        case Type::Text: return;
        default: break;
    }
    ScriptTouchPhase phase = ScriptTouchPhase::Down;
    switch (event.type) {
        case Type::TouchDown: phase = ScriptTouchPhase::Down; break;
        case Type::TouchMove: phase = ScriptTouchPhase::Move; break;
        case Type::TouchUp: phase = ScriptTouchPhase::Up; break;
        default: phase = ScriptTouchPhase::Cancel; break;
    }
    // A second down of a pressed pointer restarts its stroke on the same finger.
    const int finger = FingerFor(event.pointer, phase == ScriptTouchPhase::Down);
    if (finger < 0) return;  // a move or lift of a pointer that never pressed: Input drops it too
    const glm::vec2 p = RecordedPointFromTouch(event.position, screen);
    std::string command = fmt::format("touch {} {} {}", ToString(phase), p.x, p.y);
    if (finger > 0) command += fmt::format(" {}", finger);
    Line(time, command);
    if (phase == ScriptTouchPhase::Up || phase == ScriptTouchPhase::Cancel) fingers_[static_cast<size_t>(finger)].down = false;
}

void InputRecorder::Finish(float time) {
    if (finished_) return;
    Line(time, "quit");
    finished_ = true;
}

}  // namespace engine
