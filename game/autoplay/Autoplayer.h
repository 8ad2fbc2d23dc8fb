#pragma once
// Plays levels of "GameScene" as a player would: it presses play, takes each swipe from the level
// solver (re-planned from the grid after every move), presses the level-complete window's continue
// button once it has scaled in (and closes an interstitial that follows as soon as it may be closed).
// Buttons are pressed through the interface as taps, so a covered or hidden button fails the run.
//
// A plain run advances time at the engine's fixed step. A chaos run (a seed) takes frames of 1 to
// 250 ms and throws in what a restless player does: extra swipes mid-roll, during the landing, on the
// winning roll and during the level switch, pauses, focus losses, taps on shown buttons between levels
// (replay, home, the rewarded doubling, the shop) and ads that fill or not. Both check PlayInvariants
// every frame. One JSON line per win and a summary line; a failure prints the seed, the command line
// that repeats it and the level's actions as script lines.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/autoplay/ChaosPlan.h"
#include "game/levels/SwipePlanner.h"

namespace engine {
class Engine;
}

namespace game {

class PlayInvariants;

struct AutoplayOptions {
    int levels = 1;
    float maxSecondsPerLevel = 600.0f;  // game time allowed from the landing to the win
    std::optional<uint64_t> chaosSeed;
    std::string repeatCommand;  // the command line that repeats this run, for a failure's report
};

class Autoplayer {
public:
    Autoplayer(engine::Engine& engine, std::ostream& out);
    ~Autoplayer();

    // Loads "GameScene" (registered and with the save store open) and plays; 0 when every level was
    // won with every invariant kept, 1 otherwise.
    int Run(const AutoplayOptions& options);

private:
    static constexpr const char* ContinueButtonName = "ContinueButton";
    static constexpr const char* AdCloseButtonName = "AdCloseButton";
    // The bar starts 2.5 s after the win and fills for at most 1.4 s per level gained, with waits between.
    static constexpr float ContinueWaitSeconds = 30.0f;
    // From a tap between levels back to a landed rock: a level switch, an ad, the menu and a landing.
    static constexpr float ReachPlaySeconds = 60.0f;

    // Plays until one level is won (a chaos run may leave levels for the menu on the way).
    bool PlayOneWin(float maxSeconds);
    // From wherever the taps left the game (menu, windows, an ad, a level switch) to a landed rock.
    bool ReachPlay();
    bool AfterWin();
    // Presses a shown button by its object name, through the interface system when there is one.
    bool PressButton(const std::string& name);
    bool ButtonShown(const std::string& name) const;
    // An ad over the game: interstitials closed once they may be; a chaos run skips some rewarded ads.
    bool HandleAd();
    void ChaosDuringPlay();
    void ChaosSwipe(const char* moment, float chance);
    // One frame, checking the invariants after it.
    bool Step();
    bool StepUntil(float maxSeconds, const char* what, const std::function<bool()>& done);
    bool Fail(const std::string& why);
    void Trace(const std::string& action);

    engine::Engine& _engine;
    std::ostream& _out;
    AutoplayOptions _options;
    SwipePlanner _planner;
    std::optional<ChaosPlan> _chaos;
    std::unique_ptr<PlayInvariants> _invariants;
    std::vector<std::string> _trace;  // the current level's actions as script lines
    std::vector<int> _bestStars;      // per level, to know when a win's result is saved fresh
    bool _failed = false;
    int _startBalance = 0;
    long long _levelCoinsSum = 0;
    int _totalMoves = 0;
    int _totalStars = 0;
    int _totalFlattened = 0;
    int _completed = 0;
};

// What app/main.cpp calls for `game --autoplay N [--chaos SEED]`.
int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::ostream& out);
int RunAutoplay(engine::Engine& engine, int levels, std::ostream& out);

}  // namespace game
