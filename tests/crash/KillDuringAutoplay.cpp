// Kills the headless game at random moments while it plays, again and again on one data folder, and
// checks the store after every kill the way a player's next start would meet it: the file opens and
// passes SQLite's integrity check, every level the game printed as finished is saved whole (its result
// present, the level reached not past a missing result) and the coins are exactly what the saved
// results paid, less those of the level in play, which the next start takes back. Usage: crash_kill_autoplay GAME DATA_DIR KILLS
// [SEED]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct SavedState {
    bool opened = false;
    std::string integrity;
    std::optional<long long> maxLevel;
    std::optional<long long> coins;
    long long awaitingWin = 0;  // coins of the level in play, which the next start takes back
    std::vector<nlohmann::json> results;
};

SavedState ReadStore(const fs::path& path) {
    SavedState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return state;
    }
    state.opened = true;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) state.integrity += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    } else {
        state.integrity = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    if (state.integrity == "ok" &&
        sqlite3_prepare_v2(db,
                           "SELECT key, value FROM entries WHERE key IN ('MaxLevel', 'Coin', 'CoinsAwaitingWin', 'LevelStatus')",
                           -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (key == "MaxLevel") state.maxLevel = sqlite3_column_int64(st, 1);
            if (key == "Coin") state.coins = sqlite3_column_int64(st, 1);
            if (key == "CoinsAwaitingWin") state.awaitingWin = sqlite3_column_int64(st, 1);
            if (key == "LevelStatus") {
                const nlohmann::json list =
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), nullptr, false);
                if (list.is_array()) state.results.assign(list.begin(), list.end());
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return state;
}

// The levels a run printed as finished; a line cut by the kill does not count.
std::vector<int> FinishedLevels(const fs::path& output, bool& failed, std::string& failure) {
    std::ifstream in(output);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<int> levels;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        if (line.contains("error")) {
            failed = true;
            failure = line["error"].get<std::string>();
        }
        if (line.contains("level")) levels.push_back(line["level"].get<int>());
    }
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME DATA_DIR KILLS [SEED]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const fs::path dataDir = argv[2];
    const int kills = std::stoi(argv[3]);
    std::mt19937 random(argc > 4 ? static_cast<unsigned>(std::stoul(argv[4])) : std::random_device{}());
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path output = dataDir.string() + ".out";
    const fs::path store = dataDir / "store.sqlite3";

    std::set<int> printed;
    int faults = 0;
    int torn = 0;
    int integrityFailures = 0;
    int killedRuns = 0;
    // A start takes a few hundred milliseconds on a busy machine and a level about fifty: most kills
    // fall in play, where the level completions are, some in the start-up.
    std::uniform_int_distribution<int> delayMs(0, 1000);
    for (int i = 0; i < kills; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, STDOUT_FILENO);
            const int devnull = ::open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            const std::string seed = std::to_string(i + 1);
            execl(game.c_str(), game.c_str(), "--headless", "--autoplay", "100000", "--seed", seed.c_str(), "--data-dir",
                  dataDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        killedRuns += WIFSIGNALED(status) ? 1 : 0;

        bool failed = false;
        std::string failure;
        for (const int level : FinishedLevels(output, failed, failure)) printed.insert(level);
        if (!WIFSIGNALED(status) || failed) {
            std::fprintf(stderr, "run %d ended by itself (status %d): %s\n", i, status, failure.c_str());
            ++faults;
        }

        const SavedState state = ReadStore(store);
        if (!fs::exists(store)) continue;  // killed before the store was made
        if (!state.opened || state.integrity != "ok") {
            std::fprintf(stderr, "kill %d: the store fails its integrity check: %s\n", i, state.integrity.c_str());
            ++integrityFailures;
            continue;
        }
        std::string why;
        const long long maxLevel = state.maxLevel.value_or(0);
        long long paid = 0;
        for (size_t n = 0; n < state.results.size(); ++n) paid += state.results[n].value("Coins", 0LL);
        for (long long n = 1; n <= maxLevel && why.empty(); ++n) {
            if (n > static_cast<long long>(state.results.size()) || state.results[n - 1].value("LevelNumber", -1) != n) {
                why =
                    "the level reached " + std::to_string(maxLevel) + " is past the missing result of level " + std::to_string(n);
            }
        }
        for (const int level : printed) {
            if (!why.empty()) break;
            if (level > maxLevel) why = "level " + std::to_string(level) + " was printed as finished but is not saved as reached";
        }
        if (why.empty() && state.coins.value_or(0) - state.awaitingWin != paid) {
            why = "coins " + std::to_string(state.coins.value_or(0)) + " (" + std::to_string(state.awaitingWin) +
                  " awaiting a win) while the saved results paid " + std::to_string(paid);
        }
        if (!why.empty()) {
            std::fprintf(stderr, "kill %d: torn save: %s\n", i, why.c_str());
            ++torn;
        }
    }
    const long long reached = ReadStore(store).maxLevel.value_or(0);
    std::printf(
        "{\"kills\":%d,\"killed\":%d,\"levels_reached\":%lld,\"levels_printed\":%zu,\"torn\":%d,\"integrity_failures\":%d,"
        "\"other_faults\":%d}\n",
        kills, killedRuns, reached, printed.size(), torn, integrityFailures, faults);
    fs::remove(output);
    return torn == 0 && integrityFailures == 0 && faults == 0 ? 0 : 1;
}
