/*
 * Turns script text into timed commands and error texts, and converts points between the reference
 * frame and screen pixels. LoadScript vets a file and hands its content to ParseScript, which cuts
 * it into lines and words and lets ParseLine fill one ScriptCommand at a time. A bad line adds an
 * error in place of a command and parsing goes on, so a caller must look at Ok() before it runs
 * anything. The verbs, phase words and scaling must agree with what InputRecorder writes, or its
 * recordings no longer replay.
 */
#include "engine/script/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The whole word must be a number: from_chars stops at the first character it cannot use, so
// "1.5s" leaves `ptr` short of `end` and fails. It also accepts "inf" and "nan", which isfinite
// turns away. The locale plays no part.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Matches the exact lower-case word. `out` keeps its value when nothing matches, which the key
// verb relies on.
bool ParseDirection(const std::string& word, ScriptDirection& out) {
    static constexpr std::pair<std::string_view, ScriptDirection> kNames[] = {{"up", ScriptDirection::Up},
                                                                              {"down", ScriptDirection::Down},
                                                                              {"left", ScriptDirection::Left},
                                                                              {"right", ScriptDirection::Right}};
    for (const auto& [name, direction] : kNames) {
        if (word == name) {
            out = direction;
            return true;
        }
    }
    return false;
}

// What follows the time and the verb, trimmed: an object name may hold spaces.
std::string RestAfterTwoWords(std::string_view line) {
    // Each round skips blanks and then one word. For "2.5 click toggle 0.1 " `at` stops right
    // after "click", and the trimming below leaves "toggle 0.1" with its inner space kept.
    size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    }
    std::string_view rest = line.substr(at);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    return std::string(rest);
}

// A key as a script names it: the game's own key names, and the names on the keyboard.
bool ParseKey(const std::string& word, Key& key) {
    static constexpr std::pair<std::string_view, Key> kAliases[] = {
        {"escape", Key::Cancel}, {"esc", Key::Cancel}, {"return", Key::Submit}, {"enter", Key::Submit}};
    for (const auto& [name, k] : kAliases) {
        if (word == name) {
            key = k;
            return true;
        }
    }
    return KeyFromName(word, key);
}

bool ParseTouchPhase(const std::string& word, ScriptTouchPhase& out) {
    static constexpr std::pair<std::string_view, ScriptTouchPhase> kNames[] = {{"down", ScriptTouchPhase::Down},
                                                                               {"move", ScriptTouchPhase::Move},
                                                                               {"up", ScriptTouchPhase::Up},
                                                                               {"cancel", ScriptTouchPhase::Cancel}};
    for (const auto& [name, phase] : kNames) {
        if (word == name) {
            out = phase;
            return true;
        }
    }
    return false;
}

// Parses one non-empty line; returns an error text, or an empty string when the line is good.
std::string ParseLine(std::string_view line, const std::vector<std::string>& words, ScriptCommand& command) {
    if (!ParseFloat(words[0], command.time) || command.time < 0.0f) {
        return fmt::format("'{}' is not a time in seconds", words[0]);
    }
    if (command.time > kLongestScriptSeconds) {
        return fmt::format("'{}' is later than a script can reach (at most {:.0f} s)", words[0], kLongestScriptSeconds);
    }
    if (words.size() < 2) return "a time needs a command after it";
    const std::string& verb = words[1];
    const size_t args = words.size() - 2;
    // Gives an empty string when the argument count is right and the usage text otherwise, so a
    // verb can return the result as its error.
    auto expect = [&](size_t n, std::string_view usage) -> std::string {
        return args == n ? std::string() : fmt::format("usage: T {}", usage);
    };
    if (verb == "swipe") {
        command.action = ScriptAction::Swipe;
        if (std::string e = expect(1, "swipe up|down|left|right"); !e.empty()) return e;
        if (!ParseDirection(words[2], command.direction)) return fmt::format("'{}' is not up, down, left or right", words[2]);
        return {};
    }
    if (verb == "key") {
        command.action = ScriptAction::Key;
        if (std::string e = expect(1, "key NAME (up, down, left, right, escape, return, space, f11, ...)"); !e.empty()) return e;
        std::string name = words[2];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!ParseKey(name, command.key)) return fmt::format("'{}' is not a key the game reads", words[2]);
        // The result is not needed: an arrow key also gets its direction, and for another key
        // `direction` keeps its default.
        ParseDirection(name, command.direction);
        return {};
    }
    if (verb == "tap") {
        command.action = ScriptAction::Tap;
        if (std::string e = expect(2, "tap X Y"); !e.empty()) return e;
        if (!ParseFloat(words[2], command.x) || !ParseFloat(words[3], command.y)) return "tap needs two numbers, X and Y";
        return {};
    }
    if (verb == "touch") {
        command.action = ScriptAction::Touch;
        // The recorder leaves FINGER out for finger 0, which is also the default of
        // `command.finger`.
        if (args != 3 && args != 4) return "usage: T touch down|move|up|cancel X Y [FINGER]";
        if (!ParseTouchPhase(words[2], command.phase)) return fmt::format("'{}' is not down, move, up or cancel", words[2]);
        if (!ParseFloat(words[3], command.x) || !ParseFloat(words[4], command.y)) return "touch needs two numbers, X and Y";
        if (args == 4) {
            const auto [ptr, ec] = std::from_chars(words[5].data(), words[5].data() + words[5].size(), command.finger);
            // The range matches the ten fingers InputRecorder can hand out. "12" parses but is out
            // of range, and "1a" fails because `ptr` stops at the letter.
            if (ec != std::errc{} || ptr != words[5].data() + words[5].size() || command.finger < 0 || command.finger > 9) {
                return fmt::format("'{}' is not a finger from 0 to 9", words[5]);
            }
        }
        return {};
    }
    if (verb == "keydown" || verb == "keyup") {
        command.action = verb == "keydown" ? ScriptAction::KeyDown : ScriptAction::KeyUp;
        if (std::string e = expect(1, verb + " KEY"); !e.empty()) return e;
        // Unlike the key verb, the word is neither lower-cased nor looked up among the aliases;
        // the recorder writes the KeyName form.
        if (!KeyFromName(words[2], command.key)) return fmt::format("'{}' is not a key name", words[2]);
        return {};
    }
    if (verb == "click" || verb == "type") {
        const bool click = verb == "click";
        command.action = click ? ScriptAction::Click : ScriptAction::Type;
        if (args == 0) return click ? "usage: T click OBJECT_NAME" : "usage: T type TEXT";
        // Taken from the raw line and not from `words`, because joining the words again would lose
        // runs of spaces inside a text or a name.
        command.argument = RestAfterTwoWords(line);
        return {};
    }
    if (verb == "screenshot" || verb == "dump") {
        const bool shot = verb == "screenshot";
        command.action = shot ? ScriptAction::Screenshot : ScriptAction::Dump;
        if (std::string e = expect(1, shot ? "screenshot PATH.png" : "dump PATH.json"); !e.empty()) return e;
        command.argument = words[2];
        const std::string_view suffix = shot ? ".png" : ".json";
        // The path must be longer than its suffix: ".png" has 4 characters and fails, "a.png" has
        // 5 and passes. The match is case-sensitive, so "A.PNG" fails.
        if (command.argument.size() <= suffix.size() || !command.argument.ends_with(suffix)) {
            return fmt::format("{} path must end in {}", verb, suffix);
        }
        return {};
    }
    if (verb == "quit") {
        command.action = ScriptAction::Quit;
        return expect(0, "quit");
    }
    return fmt::format("unknown command '{}'", verb);
}

}  // namespace

Script ParseScript(std::string_view text) {
    Script script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> words = SplitWords(line);
        // Looks at the first word, so an indented '#' starts a comment too, while "1 type #5" is a
        // command.
        if (words.empty() || words[0].starts_with('#')) continue;
        ScriptCommand command;
        command.line = number;
        if (std::string error = ParseLine(line, words, command); !error.empty()) {
            script.errors.push_back(fmt::format("line {}: {}", number, error));
        } else {
            script.commands.push_back(std::move(command));
        }
    }
    // The sort must be stable: a touch down and its lift can carry the same frame time, and so can
    // the last event and the quit. Swapping them would lift a finger before it pressed or quit too
    // early.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return script;
}

Script LoadScript(const std::filesystem::path& path) {
    Script script;
    // A pipe would block the read (or never end), a device like /dev/zero would fill the memory: only a
    // regular file of a sensible size is read.
    std::error_code error;
    // This overload reports through `error` and does not throw on a file system error. A missing
    // path gets past the check, since exists() is false for it, and is reported when the open
    // fails.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        script.errors.push_back(fmt::format("{} is not a regular file", path.string()));
        return script;
    }
    // When the size cannot be read the check is skipped and the open below decides. The shift
    // turns bytes into megabytes for the message: 67108864 >> 20 is 64.
    if (const auto size = std::filesystem::file_size(path, error); !error && size > kLargestScriptBytes) {
        script.errors.push_back(fmt::format("{} is larger than a script may be ({} MB)", path.string(), kLargestScriptBytes >> 20));
        return script;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        script.errors.push_back(fmt::format("cannot read script file {}", path.string()));
        return script;
    }
    std::ostringstream content;
    // An empty file gives an empty text, hence a script with no commands and no errors, for which
    // Ok() is true.
    content << file.rdbuf();
    return ParseScript(content.str());
}

// Gives the verb as ParseLine reads it, so the two must change together. The return after the
// switch serves values outside the enum.
std::string_view ToString(ScriptAction action) {
    switch (action) {
        case ScriptAction::Swipe: return "swipe";
        case ScriptAction::Key: return "key";
        case ScriptAction::Tap: return "tap";
        case ScriptAction::Click: return "click";
        case ScriptAction::Type: return "type";
        case ScriptAction::Screenshot: return "screenshot";
        case ScriptAction::Dump: return "dump";
        case ScriptAction::Quit: return "quit";
        case ScriptAction::Touch: return "touch";
        case ScriptAction::KeyDown: return "keydown";
        case ScriptAction::KeyUp: return "keyup";
    }
    return "quit";
}

// InputRecorder builds its touch lines from these words, so each must stay a word that
// ParseTouchPhase knows.
std::string_view ToString(ScriptTouchPhase phase) {
    switch (phase) {
        case ScriptTouchPhase::Down: return "down";
        case ScriptTouchPhase::Move: return "move";
        case ScriptTouchPhase::Up: return "up";
        case ScriptTouchPhase::Cancel: return "cancel";
    }
    return "down";
}

namespace {
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
}  // namespace

// Scales each axis on its own, then flips y. On a 540x960 screen both factors are 0.5, so (100,
// 200) becomes (50, 960 - 100) = (50, 860).
glm::vec2 TouchFromTapPoint(glm::vec2 point, glm::ivec2 screen) {
    const float sx = static_cast<float>(screen.x) / kReferenceWidth;
    const float sy = static_cast<float>(screen.y) / kReferenceHeight;
    return {point.x * sx, static_cast<float>(screen.y) - point.y * sy};
}

// The ratio is worked out first, so at 1080x1920 it is exactly 1 and the touch comes through
// unchanged. On 540x960 it is 2: (50, 860) becomes (100, 1720). Both screen sides must be
// non-zero, as they divide.
glm::vec2 RecordedPointFromTouch(glm::vec2 touch, glm::ivec2 screen) {
    return {touch.x * (kReferenceWidth / static_cast<float>(screen.x)),
            touch.y * (kReferenceHeight / static_cast<float>(screen.y))};
}

// Undoes RecordedPointFromTouch for the same screen: on 540x960, (100, 1720) goes back to (50,
// 860). Another size at replay puts the touch at the same relative place.
glm::vec2 TouchFromRecordedPoint(glm::vec2 point, glm::ivec2 screen) {
    return {point.x * (static_cast<float>(screen.x) / kReferenceWidth),
            point.y * (static_cast<float>(screen.y) / kReferenceHeight)};
}

}  // namespace engine
