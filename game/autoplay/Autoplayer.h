#pragma once
// Plays the game as a player would, from the splash: on a first run it plays the tutorial (its own
// JSON line with "tutorial":true, not counted among the levels) and goes on into "GameScene". There it
// presses play, takes each swipe from the level solver (re-planned from the grid after every move),
// presses the level-complete window's continue button once it has scaled in (and closes an
// interstitial that follows as soon as it may be closed). Buttons are pressed as taps through the
// input system (or the interface), so a covered or hidden button fails the run. With shopping on,
// once a level's rock has landed it spends its coins as a sensible player would, through the Rocks
// screen's buttons.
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

#include <glm/vec2.hpp>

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
    bool shop = false;                  // spend coins in the rock shop between levels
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
    static constexpr const char* LevelUpPopupButtonName = "HideLevelUpPopupButton";
    static constexpr const char* WarningTapName = "EnemyHPWarningTap";
    static constexpr float WarningAllowance = 4.0f;  // seconds beyond the landing for a warning's two turns
    static constexpr float SplashSeconds = 15.0f;    // the logo, the bar and the next scene's build
    static constexpr float ButtonWaitSeconds = 5.0f;
    static constexpr int MaxScrollDrags = 12;
    static constexpr int ScrollDragSteps = 8;
    // The bar starts 2.5 s after the win and fills for at most 1.4 s per level gained, with waits between.
    static constexpr float ContinueWaitSeconds = 30.0f;
    // From a tap between levels back to a landed rock: a level switch, an ad, the menu and a landing.
    static constexpr float ReachPlaySeconds = 60.0f;

    // From the splash to "GameScene", through the tutorial when the splash opens it.
    bool EnterGame(float maxSeconds);
    bool PlayTutorial(float maxSeconds);
    // One visit to the Rocks screen when there is something worth doing there; the coins it spends.
    bool VisitShop(int& spent);
    // With coins no rock will need, one spin of the wheel from the Shop (the free one when it waits);
    // the coins its price took.
    bool VisitWheel(int& spent);
    // Drags the named scroll view, as a finger does, until the named element lies inside it.
    bool ScrollIntoView(const std::string& scrollName, const std::string& name);
    // A planned swipe as a stroke through the input system when there is one (so a recording holds
    // it); a chaos run's extra swipes go straight to SwipeInput, at the moment chosen.
    void Swipe(Direction direction);
    // A finger's tap at a window point (pixels, y up), down and up a frame apart.
    void Tap(glm::vec2 at);
    // Plays until one level is won (a chaos run may leave levels for the menu on the way).
    bool PlayOneWin(float maxSeconds);
    // From wherever the taps left the game (menu, windows, an ad, a level switch) to a landed rock.
    bool ReachPlay();
    bool AfterWin();
    // Presses a shown button by its object name, through the interface system when there is one.
    bool PressButton(const std::string& name);
    bool ButtonShown(const std::string& name) const;
    // One tap on a button a tap reaches now; false (not a failure) when it is covered, gone or unmoved.
    bool TryPress(const std::string& name);
    // Taps an answer when the personalised-ads question is on screen.
    bool AnswerConsent();
    // An ad over the game: interstitials closed once they may be; a chaos run skips some rewarded ads.
    bool HandleAd();
    bool AdOverGame() const;
    void ChaosDuringPlay();
    void ChaosSwipe(const char* moment, float chance);
    // One frame, checking the invariants after it.
    bool Step();
    // The rock has landed and no enemy health warning holds it (tapped through on the way).
    bool LandedPastWarning();
    // The warning's tap area, pressed whenever it takes taps.
    bool TapWarningWhenItTakesTaps();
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
    long long _shopSpent = 0;
    int _spins = 0;
    long long _wheelWon = 0;  // coins the wheel's prizes paid
    int _startBalance = 0;
    long long _levelCoinsSum = 0;
    int _totalMoves = 0;
    int _totalStars = 0;
    int _totalFlattened = 0;
    int _completed = 0;
};

// What app/main.cpp calls for `game --autoplay N [--shop] [--chaos SEED]`.
int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::ostream& out);
int RunAutoplay(engine::Engine& engine, int levels, bool shop, std::ostream& out);

}  // namespace game
