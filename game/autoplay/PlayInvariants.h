#pragma once
// What must hold however a player plays: watched on the event bus and checked once per frame by the
// autoplayer. Once a level is won nothing may move the rock or pay coins, except the win's own star and
// all-clear bonuses (paid inside the win's handling), the rewarded doubling of the level's coins and
// spending in the shop; no move may follow the move that painted the last floor cell; the saved result
// of a win holds the controller's coins and moves; the balance is never negative; the grid and the
// roster agree on the living enemies; the highest level reached never goes back.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/EventArgs.h"
#include "game/core/EventManager.h"

namespace game {

class PlayInvariants {
public:
    // Listens on the running scene's bus from now until destruction.
    PlayInvariants();
    ~PlayInvariants();
    PlayInvariants(const PlayInvariants&) = delete;
    PlayInvariants& operator=(const PlayInvariants&) = delete;

    // A level is up and not yet won: set up, its counters reset by the start of play, no switch or exit begun.
    bool LevelInPlay() const { return !_won && !_tearingDown && _started; }
    // The first broken rule, or nothing. Checks the per-frame rules first.
    std::optional<std::string> CheckFrame();
    // A result saved at a win was written fresh (first win or more stars): it must hold the counters.
    std::optional<std::string> CheckSavedResult(int level, int stars, bool savedFresh);

private:
    void OnLevelComplete(const EventArgs&);
    void OnPlayerMoved(const EventArgs&);
    void OnCoins(const EventArgs& args);
    void OnLevelStart(const EventArgs&);
    void OnLevelEnd(const EventArgs&);
    void Break(const std::string& why);

    bool _won = false;          // between "Level Complete" and the next level's start
    bool _paintedOut = false;   // the last counted move left nothing to paint
    bool _started = false;      // "Reset Level Coins" has started play of the level set up
    bool _tearingDown = false;  // the level explodes and its enemies go, until the next one starts
    int _maxLevelSeen = 0;
    std::optional<std::string> _broken;
    // Each event watched, with its listener: subscribed and unsubscribed together.
    std::array<std::pair<std::string_view, EventListener*>, 6> Subscriptions();

    EventListener _completeListener;
    EventListener _moveListener;
    EventListener _coinListener;
    EventListener _startListener;
    EventListener _nextListener;
    EventListener _exitListener;
};

}  // namespace game
