#pragma once
// Writes a session's raw input as a script that `--script` plays back: each touch and key event at the
// game time of the frame it took effect in, then a quit at the last frame's time. With the same seed a
// headless replay runs the same frames and ends in the same state. Lines are flushed as they are
// written, so a session that crashes still leaves its recording.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    // Opens (and truncates) `path`; the header lines go first as comments. Null with `error` set when
    // the file cannot be written.
    static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& path, const std::vector<std::string>& header,
                                               std::string& error);

    // One raw event applied at game time `time` on a screen of `screen` pixels. Text input is not
    // recorded.
    void Record(const InputEvent& event, float time, glm::ivec2 screen);
    // Ends the recording with a quit at `time`.
    void Finish(float time);
    int LinesWritten() const { return lines_; }
    // Why the recording is not whole (a write failed: the disk is full); empty while it is.
    const std::string& Problem() const { return problem_; }

private:
    InputRecorder(std::ofstream out, std::filesystem::path path) : out_(std::move(out)), path_(std::move(path)) {}
    int FingerFor(int64_t pointer, bool pressing);
    void Line(float time, const std::string& command);

    std::ofstream out_;
    std::filesystem::path path_;
    std::string problem_;
    struct Finger {
        int64_t pointer = 0;
        bool down = false;
    };
    std::vector<Finger> fingers_;  // script finger number = index
    int lines_ = 0;
    bool finished_ = false;
};

}  // namespace engine
