// The page's options: the address's query (index.html?autoplay=3&seed=1), which the page's loader
// hands over as one "key=value" word each. The same options as the command line where a page can use
// them; anything else is named on the console and left out, and the game starts as it would without it.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace app {
namespace {

// Where the loader puts the level file that "level-url" names (fetched from the page's own site).
constexpr const char* kFetchedLevel = "/fetched/level.txt";

template <typename T>
bool Whole(std::string_view text, T& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool Flag(std::string_view value) { return value.empty() || (value != "0" && value != "false" && value != "no"); }

// Applies one word; an empty string when it was understood, else why not.
std::string Apply(std::string_view key, std::string_view value, AppOptions& options) {
    if (key == "autoplay") return Whole(value, options.autoplayLevels) && options.autoplayLevels > 0 ? "" : "expected a level count";
    if (key == "seed") {
        int seed = 0;
        if (!Whole(value, seed)) return "expected a whole number";
        options.seed = seed;
        return "";
    }
    if (key == "chaos") {
        uint64_t seed = 0;
        if (!Whole(value, seed)) return "expected a whole number";
        options.chaosSeed = seed;
        return "";
    }
    if (key == "ads") {
        if (value != "ready" && value != "none" && value != "flaky") return "expected ready, none or flaky";
        options.ads = std::string(value);
        return "";
    }
    if (key == "dev") return (options.dev = Flag(value)), "";
    if (key == "shop") return (options.autoplayShop = Flag(value)), "";
    if (key == "frame-stats") return (options.frameStats = Flag(value)), "";
    if (key == "uncapped") return (options.uncapped = Flag(value)), "";
    if (key == "level-url") return (options.levelFile = kFetchedLevel), "";
    if (key == "level-file" || key == "data-dir" || key == "levels-dir" || key == "script" || key == "record" ||
        key == "dump-at-exit" || key == "editor" || key == "headless")
        return "not available in a page";
    return "unknown option";
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    options.inPage = true;
    // A page opens in the page: full screen waits for the player's tap on the settings' switch.
    options.windowNamed = true;
    exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        const size_t equals = word.find('=');
        const std::string_view key = word.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
        if (const std::string why = Apply(key, value, options); !why.empty())
            std::fprintf(stderr, "game: ignoring \"%.*s\" in the address: %s\n", static_cast<int>(word.size()), word.data(),
                         why.c_str());
    }
    if (options.chaosSeed && options.autoplayLevels == 0) {
        std::fprintf(stderr, "game: ignoring \"chaos\" in the address: it goes with autoplay\n");
        options.chaosSeed.reset();
    }
    return options;
}

}  // namespace app
