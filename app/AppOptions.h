#pragma once
// The executable's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    bool fullscreen = false;
    bool inPage = false;       // a browser's page runs the game: its player has tabs, not data folders
    bool windowNamed = false;  // --windowed, --fullscreen or --size chose the window: the saved mode does not apply
    int width = 540;  // window size in screen points, portrait by default
    int height = 960;
    std::string dataDir;      // where the save store and the log live; empty: the platform's pref path
    std::optional<int> seed;  // fixes the tick count used for fresh level seeds
    std::string scriptPath;
    std::string recordPath;             // writes the session's input as a replayable script
    std::string dumpAtExitPath;         // writes the final object trees and store contents
    int autoplayLevels = 0;             // 0: a normal run
    std::optional<uint64_t> chaosSeed;  // with --autoplay: a chaos run from this seed
    bool dev = false;                   // developer tools in the menus (the ad test panel)
    bool autoplayShop = false;          // the autoplayer also spends its coins in the rock shop
    std::string ads = "ready";          // ad readiness model: ready | none | flaky
    std::string levelFile;              // play this level file directly (every level is this file)
    bool frameStats = false;            // print frames, median and p95 frame time at exit
    bool uncapped = false;              // no vsync and no frame cap: frames as fast as they are made
    bool editor = false;                // open the level editor instead of the game
    std::string levelsDir;              // level files read and written; empty: the bundle's
};

// Parses argv. Returns the options, or nothing after printing help (exitCode 0) or a clear error
// (exitCode 2) to the right stream.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode);

}  // namespace app
