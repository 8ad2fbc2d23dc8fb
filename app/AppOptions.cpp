/*
 * Turns argv into an AppOptions with CLI11, so that bad values are refused before main opens the
 * log, the store or a window. ParseAppOptions binds most options straight to fields of the result,
 * attaches validators that vet the raw text, parses, and then applies the rules that CLI11 was not
 * given. Values whose absence matters go through locals first. Each way out sets exitCode: 0 for
 * success, help and version, 2 for an error.
 */
#include "AppOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>

namespace app {
namespace {
// Heads the --version line. main.cpp keeps its own copy for the window title and the per-user data
// folder, so a rename has to touch both.
constexpr const char* kApplicationName = "Rock Roll Dungeon";

// The parser hands an option whatever word follows it, so "--record --headless" would record into a
// file named "--headless" and the run would lose its --headless. A value that looks like a flag is
// refused; a file whose name starts with '-' is still reachable as ./-name.
const CLI::Validator kNotAFlag(
    [](std::string& value) -> std::string {
        return value.starts_with('-') ? "expected a value, got the flag " + value + " (is the value missing?)" : "";
    },
    "");

// Whole numbers only: the unsigned parse would take "-1" as 18446744073709551615, and one too large
// for 64 bits would be cut down to that number without a word.
const CLI::Validator kDigits(
    [](std::string& value) -> std::string {
        // An empty value needs its own test, because find_first_not_of returns npos for it just as
        // it does for all digits.
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) return "expected a whole number 0 or more, got " + value;
        uint64_t parsed = 0;
        // The text is all digits by now, so only overflow can still fail: 18446744073709551616
        // gives result_out_of_range, while one less passes.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (error != std::errc{} || end != value.data() + value.size()) {
            return "expected a whole number from 0 to 18446744073709551615, got " + value;
        }
        return "";
    },
    "N");
}  // namespace

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App cli{"Roll the rock through the dungeon: paint every floor tile."};
    cli.set_version_flag("--version", std::string(kApplicationName) + " " + GAME_VERSION);

    bool windowed = false;
    std::string size;
    int seed = 0;
    auto* windowedFlag = cli.add_flag("--windowed", windowed, "Play in a window (the default)");
    auto* fullscreenFlag = cli.add_flag("--fullscreen", options.fullscreen, "Play full screen (F11 toggles)");
    windowedFlag->excludes(fullscreenFlag);
    cli.add_option("--size", size, "Window size WxH in points, e.g. 540x960")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                // At most four digits a side keep stoi from overflowing. The pattern lets 100x960
                // through for the range test to refuse; 99x960 already fails here.
                static const std::regex pattern(R"((\d{3,4})x(\d{3,4}))");
                std::smatch m;
                if (!std::regex_match(value, m, pattern)) return "expected WxH, e.g. 540x960";
                const int w = std::stoi(m[1]);
                const int h = std::stoi(m[2]);
                if (w < 200 || h < 200 || w > 8192 || h > 8192) return "each side must be 200 to 8192";
                return {};
            },
            "WxH"));
    // An empty folder is refused because main reads an empty dataDir as the per-user folder, so
    // the run would quietly save there.
    cli.add_option("--data-dir", options.dataDir, "Folder for the save store and the log")
        ->check(
            CLI::Validator([](std::string& value) -> std::string { return value.empty() ? "must not be empty" : ""; }, "DIR"))
        ->check(kNotAFlag);
    cli.add_flag("--headless", options.headless, "No window, GPU or sound device; fixed 1/60 s steps");
    auto* seedOption =
        cli.add_option("--seed", seed, "Fix the tick count used for fresh level seeds")->check(kDigits);
    cli.add_option("--script", options.scriptPath, "Run the commands of a script file")->check(kNotAFlag)->check(CLI::ExistingFile);
    cli.add_option("--record", options.recordPath,
                   "Write the session's input to FILE; --script FILE with the same --seed replays it")
        ->check(kNotAFlag);
    cli.add_option("--dump-at-exit", options.dumpAtExitPath, "Write the final objects and saved data as JSON to FILE")
        ->check(kNotAFlag);
    // Starting at 1 keeps 0 free to mean that no autoplay was asked for, which the --shop test
    // below and main rely on.
    cli.add_option("--autoplay", options.autoplayLevels, "Play N levels as a player would, then exit")
        ->check(CLI::Range(1, 100000));
    uint64_t chaos = 0;
    auto* chaosOption =
        cli.add_option("--chaos", chaos, "With --autoplay: uneven frames and a restless player, from this seed")->check(kDigits);
    // get_option throws when the name is not registered yet, so --autoplay has to be added above
    // this line; the editor's exclusions below depend on order in the same way.
    chaosOption->needs(cli.get_option("--autoplay"));
    cli.add_flag("--dev", options.dev, "Developer tools in the settings (the ad test panel)");
    auto* shopFlag = cli.add_flag("--shop", options.autoplayShop, "With --autoplay: spend the coins in the rock shop");
    cli.add_option("--ads", options.ads, "Ad readiness: ready, none or flaky")->check(CLI::IsMember({"ready", "none", "flaky"}));

    cli.add_option("--level-file", options.levelFile, "Play this level file directly")->check(kNotAFlag);
    cli.add_flag("--frame-stats", options.frameStats, "Print frames, median and p95 frame time at exit");
    cli.add_flag("--uncapped", options.uncapped,
                 "Draw frames as fast as the machine makes them (no vsync, no frame cap), to measure frame times");
    auto* editorFlag =
        cli.add_flag("--editor", options.editor,
                     "Open the level editor: draw a level and save it into the levels folder (never over an existing level)");
    cli.add_option("--levels-dir", options.levelsDir,
                   "Folder of level files the game plays and the editor writes (default: the game's own)")
        ->check(kNotAFlag)
        ->check(CLI::ExistingDirectory);
    // Without these two, main would let --autoplay win over the editor, and the editor over
    // --level-file, without a message.
    editorFlag->excludes(cli.get_option("--autoplay"));
    editorFlag->excludes(cli.get_option("--level-file"));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help, version or error text and returns CLI11's own code, such as 105
        // for a failed validator, which becomes 2 below.
        exitCode = cli.exit(e);
        // CLI11 reports help and version as "errors" with exit code 0.
        if (exitCode != 0) exitCode = 2;
        return std::nullopt;
    }
    if (!size.empty()) {
        // The validator has passed, so there is exactly one x: in 540x960 it is at index 3, with
        // 540 before it and 960 after.
        const auto x = size.find('x');
        options.width = std::stoi(size.substr(0, x));
        options.height = std::stoi(size.substr(x + 1));
    }
    // --size alone counts too: fullscreen is still false then, so main opens a window even if the
    // saved mode is full screen.
    options.windowNamed = windowed || options.fullscreen || !size.empty();
    // count() tells --seed 0 from no --seed at all, which the value cannot.
    if (seedOption->count() > 0) options.seed = seed;
    if (chaosOption->count() > 0) options.chaosSeed = chaos;
    // The editor has no end of its own: without a window to close, only a script's quit line ends it.
    if (options.editor && options.headless && options.scriptPath.empty()) {
        std::fprintf(stderr, "--editor: with --headless it needs a --script that ends in quit (there is no window to close)\n");
        exitCode = 2;
        return std::nullopt;
    }
    if (shopFlag->count() > 0 && options.autoplayLevels == 0) {
        std::fprintf(stderr, "--shop: only with --autoplay N\n");
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return options;
}

}  // namespace app
