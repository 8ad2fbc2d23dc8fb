#pragma once
// Plays the game headless as a player would, from the splash: on a first run it plays the tutorial
// (its own JSON line with "tutorial":true, not counted among the levels) and goes on from its
// level-complete window into "GameScene". There it taps play, takes each swipe from the
// level solver (re-planned from the grid after every move), presses the level-complete window's
// continue button by its name once it has scaled in (and closes an interstitial that follows as soon
// as it may be closed), and advances time frame by frame at the engine's fixed step. One JSON line per
// level and a summary line; a level that cannot be finished in time, or a broken invariant (coins
// unaccounted for, saved keys out of step with the controller), ends the run as a failure.
// With shopping on, once a level's rock has landed it spends its coins as a sensible player would,
// through the Rocks screen's buttons: the strongest affordable unlocked rock when it beats the rock in
// use, else an upgrade of the rock in use when allowed, else (with coins to spare) a new look.

#include <functional>

#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "game/levels/SwipePlanner.h"

namespace engine {
class Engine;
}

namespace game {

struct AutoplayOptions {
    int levels = 1;
    float maxSecondsPerLevel = 600.0f;  // game time allowed from the landing to the win
    bool shop = false;                  // spend coins in the rock shop between levels
};

class Autoplayer {
public:
    Autoplayer(engine::Engine& engine, std::ostream& out) : _engine(engine), _out(out) {}

    // Loads "SplashScene" when it is registered (else "GameScene" directly; the save store open) and
    // plays; 0 when every level was won with every invariant kept, 1 otherwise.
    int Run(const AutoplayOptions& options);

private:
    static constexpr const char* ContinueButtonName = "ContinueButton";
    static constexpr float SplashSeconds = 15.0f;  // the logo, the bar and the next scene's build
    static constexpr const char* AdCloseButtonName = "AdCloseButton";
    static constexpr const char* LevelUpPopupButtonName = "HideLevelUpPopupButton";
    static constexpr const char* WarningTapName = "EnemyHPWarningTap";
    static constexpr float WarningAllowance = 4.0f;  // seconds beyond the landing for a warning's two turns
    // The bar starts 2.5 s after the win and fills for at most 1.4 s per level gained, with waits between.
    static constexpr float ContinueWaitSeconds = 30.0f;

    static constexpr float ButtonWaitSeconds = 5.0f;

    // From the splash to "GameScene", through the tutorial when the splash opens it.
    bool EnterGame(float maxSeconds);
    bool PlayTutorial(float maxSeconds);
    // Swipes from the solver until `won`, from the rock's landing on (its moment goes to `start`).
    bool PaintLevel(int level, float maxSeconds, const std::function<bool()>& won, double& start);
    bool PlayLevel(bool pressPlay, float maxSeconds, bool shop);
    // One visit to the Rocks screen when there is something worth doing there; the coins it spends.
    bool VisitShop(int& spent);
    // Drags the named scroll view, as a finger does, until the named element lies inside it.
    bool ScrollIntoView(const std::string& scrollName, const std::string& name);
    static constexpr int MaxScrollDrags = 12;
    static constexpr int ScrollDragSteps = 8;
    // A swipe as a stroke through the input system when there is one (so a recording holds it), and
    // waits the few frames it takes to move the rock.
    void Swipe(Direction direction);
    // Presses a shown button by its object name: a tap on it through the input system when the game
    // has one, else through the interface system as a script's click, else directly.
    bool PressButton(const std::string& name);
    // A finger's tap at a window point (pixels, y up), down and up a frame apart.
    void Tap(glm::vec2 at);
    // The rock has landed and no enemy health warning holds it (tapped through on the way).
    bool LandedPastWarning();
    // The warning's tap area, pressed whenever it takes taps.
    bool TapWarningWhenItTakesTaps();
    // An interstitial that opened over the game is closed as soon as its close button works.
    bool CloseAdIfShown();
    bool StepUntil(float maxSeconds, const char* what, const std::function<bool()>& done);
    bool Fail(const std::string& why);
    bool CheckSavedKeys(int level, int stars);
    // Every living enemy the grid marks is one the roster knows, and no other.
    bool RosterInStep();

    engine::Engine& _engine;
    std::ostream& _out;
    SwipePlanner _planner;
    int _startBalance = 0;
    long long _levelCoinsSum = 0;
    long long _shopSpent = 0;
    int _totalMoves = 0;
    int _totalStars = 0;
    int _totalFlattened = 0;
    int _completed = 0;
    int _nextLevel = 0;
};

// What app/main.cpp calls for `game --headless --autoplay N`.
int RunAutoplay(engine::Engine& engine, int levels, bool shop, std::ostream& out);

}  // namespace game
