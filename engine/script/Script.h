#pragma once
// Scripted runs: one command a line, "T command args", T in scaled game seconds from the start.
//   T swipe up|down|left|right     T key NAME (arrows, escape, return, space, f11, ...)
//   T tap X Y (reference pixels)   T click OBJECT NAME (the rest of the line; a tap at its centre)
//   T type TEXT (into the focused input field)   T screenshot PATH.png   T dump PATH.json   T quit
//   T touch down|move|up|cancel X Y [FINGER]   T keydown NAME   T keyup NAME   (raw input, as recorded;
//   touch points are in the reference frame with y up from the bottom, as touches are, so a recording
//   made at the reference size plays back bit for bit)
// A name or text is the rest of the line ("click toggle 0.1", "type 12"); click presses a button,
// flips a check box or focuses an input field, and type writes into the focused input field.
// Blank lines and lines starting with '#' are ignored. Every bad line is reported with its number
// before anything runs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Key.h"

namespace engine {

enum class ScriptAction { Swipe, Key, Tap, Click, Type, Screenshot, Dump, Quit, Touch, KeyDown, KeyUp };
enum class ScriptDirection { Up, Down, Left, Right };
enum class ScriptTouchPhase { Down, Move, Up, Cancel };

// Script points are in a 1080x1920 reference frame (a tap's y down from the top, as a designer reads a
// layout); touches are window pixels with y up from the bottom.
glm::vec2 TouchFromTapPoint(glm::vec2 point, glm::ivec2 screen);
// A recorded touch's point: only scaled to the reference frame, so the way back is exact.
glm::vec2 RecordedPointFromTouch(glm::vec2 touch, glm::ivec2 screen);
glm::vec2 TouchFromRecordedPoint(glm::vec2 point, glm::ivec2 screen);

struct ScriptCommand {
    float time = 0.0f;
    ScriptAction action = ScriptAction::Quit;
    ScriptDirection direction = ScriptDirection::Up;  // swipe
    float x = 0.0f;                                   // tap, touch
    float y = 0.0f;
    ScriptTouchPhase phase = ScriptTouchPhase::Down;  // touch
    int finger = 0;                                   // touch
    Key key = Key::Submit;                            // key, keydown, keyup
    std::string argument;                             // click: object name; type: text; screenshot, dump: path
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;  // sorted by time, file order kept for equal times
    std::vector<std::string> errors;      // "line N: ..." for every line that cannot run
    bool Ok() const { return errors.empty(); }
};

// Script times are single-precision seconds, which past about 1.3e5 s no longer tell one frame from
// the next; a later time (a typo's extra digits) would never come.
inline constexpr float kLongestScriptSeconds = 100000.0f;
// Hours of recorded dragging fit in a few megabytes.
inline constexpr std::uintmax_t kLargestScriptBytes = 64u << 20;

Script ParseScript(std::string_view text);
Script LoadScript(const std::filesystem::path& path);

std::string_view ToString(ScriptAction action);
std::string_view ToString(ScriptDirection direction);
std::string_view ToString(ScriptTouchPhase phase);

}  // namespace engine
