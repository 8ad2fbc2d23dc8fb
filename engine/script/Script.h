#pragma once
// Scripted runs: one command a line, "T command args", T in scaled game seconds from the start.
//   T swipe up|down|left|right     T key right|left|up|down     T tap X Y (reference pixels)
//   T click OBJECT_NAME            T type TEXT                  T screenshot PATH.png
//   T dump PATH.json               T quit
// A name or text is the rest of the line ("click toggle 0.1", "type 12"); click presses a button,
// flips a check box or focuses an input field, and type writes into the focused input field.
// Blank lines and lines starting with '#' are ignored. Every bad line is reported with its number
// before anything runs.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScriptAction { Swipe, Key, Tap, Click, Type, Screenshot, Dump, Quit };
enum class ScriptDirection { Up, Down, Left, Right };

struct ScriptCommand {
    float time = 0.0f;
    ScriptAction action = ScriptAction::Quit;
    ScriptDirection direction = ScriptDirection::Up;  // swipe, key
    float x = 0.0f;                                   // tap
    float y = 0.0f;
    std::string argument;                             // click: object name; type: text; screenshot, dump: path
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;  // sorted by time, file order kept for equal times
    std::vector<std::string> errors;      // "line N: ..." for every line that cannot run
    bool Ok() const { return errors.empty(); }
};

Script ParseScript(std::string_view text);
Script LoadScript(const std::filesystem::path& path);

std::string_view ToString(ScriptAction action);
std::string_view ToString(ScriptDirection direction);

}  // namespace engine
