/*
 * Watches a running game for broken play rules, through event handlers and through checks that the
 * caller makes. The handlers keep four flags about the current level, and OnPlayerMoved and
 * OnCoins judge their events against them. CheckFrame compares the balance, the progress and the
 * enemy count, while CheckSavedResult holds a win's saved record against the controller's
 * counters. Failures from either path go through Break, which keeps the first message, and both
 * checks return that message from then on.
 */
#include "game/autoplay/PlayInvariants.h"

#include "game/control/GameManager.h"
#include "game/core/Events.h"
#include "game/control/LevelManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

int MarkedLivingEnemies(const LevelGrid& grid) {
    int marked = 0;
    for (int i = 0; i < grid.Rows(); ++i) {
        for (int j = 0; j < grid.Columns(); ++j) {
            const BlockState s = grid.State({i, j});
            marked +=
                (s == BlockState::EmptyEnemy || s == BlockState::PaintedEnemy || s == BlockState::FlattenedAndEnemy) ? 1 : 0;
        }
    }
    return marked;
}

}  // namespace

// The lambdas capture this, and each listener is built with its own member's address, so the
// object has to stay where it was constructed while it is subscribed.
PlayInvariants::PlayInvariants()
    : _completeListener(EventListener::Function([this](const EventArgs& a) { OnLevelComplete(a); }, &_completeListener)),
      _moveListener(EventListener::Function([this](const EventArgs& a) { OnPlayerMoved(a); }, &_moveListener)),
      _coinListener(EventListener::Function([this](const EventArgs& a) { OnCoins(a); }, &_coinListener)),
      _startListener(EventListener::Function([this](const EventArgs& a) { OnLevelStart(a); }, &_startListener)),
      _nextListener(EventListener::Function([this](const EventArgs& a) { OnLevelEnd(a); }, &_nextListener)),
      _exitListener(EventListener::Function([this](const EventArgs& a) { OnLevelEnd(a); }, &_exitListener)) {
    // Subscribed after the controller, so each of these runs once the controller has handled the event.
    for (const auto& [name, listener] : Subscriptions()) EventManager::StartListening(name, *listener);
    // The saved level is the baseline, so a drop before the first CheckFrame is caught too.
    // Without a save manager it stays 0, and the first check that finds one raises it.
    if (SaveManager::Instance) _maxLevelSeen = SaveManager::Instance->GetMaxLevelPast();
}

PlayInvariants::~PlayInvariants() {
    // The bus may already be gone when this is destroyed, and then there is nothing to unsubscribe
    // from.
    if (!EventManager::instance()) return;
    for (const auto& [name, listener] : Subscriptions()) EventManager::StopListening(name, *listener);
}

std::array<std::pair<std::string_view, EventListener*>, 6> PlayInvariants::Subscriptions() {
    return {{{events::LevelComplete, &_completeListener},
             {events::PlayerMoved, &_moveListener},
             {events::ChangedCoinAmount, &_coinListener},
             {events::ResetLevelCoins, &_startListener},
             {events::LoadNextLevel, &_nextListener},
             {events::ExitLevel, &_exitListener}}};
}

void PlayInvariants::Break(const std::string& why) {
    if (!_broken) _broken = why;
}

void PlayInvariants::OnLevelComplete(const EventArgs&) { _won = true; }

void PlayInvariants::OnLevelEnd(const EventArgs&) {
    // _won keeps its value here, so a move during the teardown of a won level still breaks the
    // rule; OnLevelStart clears it.
    _tearingDown = true;
    _started = false;
}

void PlayInvariants::OnLevelStart(const EventArgs&) {
    _won = false;
    _tearingDown = false;
    _started = true;
    _paintedOut = false;
}

void PlayInvariants::OnPlayerMoved(const EventArgs&) {
    const GameManager* game = GameManager::Instance;
    if (_won || (game && game->CompletedLevel())) Break("the rock moved after \"Level Complete\"");
    if (_paintedOut) Break("the rock moved again after its move had painted the last floor cell");
    // Updated after the test above, so the move that paints the last cell passes and the next one
    // in the same level is reported.
    _paintedOut = LevelManager::Instance && LevelManager::Instance->Grid().IsLevelComplete();
}

void PlayInvariants::OnCoins(const EventArgs& args) {
    if (!_won) return;
    const int amount = args.GetInt(keys::CoinAmount);
    if (amount <= 0) return;  // spending in the shop while the window is up
    // The rewarded doubling adds exactly the level's coins once; anything else is a late payment.
    const GameManager* game = GameManager::Instance;
    // With the level's counter already at 60, a payment of 30 passes because 30 * 2 is 60, while
    // one of 10 is reported.
    if (game && amount * 2 == game->LevelCoinAmount()) return;
    Break("a coin change of " + std::to_string(amount) + " came after \"Level Complete\"");
}

std::optional<std::string> PlayInvariants::CheckFrame() {
    if (_broken) return _broken;
    const GameManager* game = GameManager::Instance;
    if (game && game->CurrentCoinAmount() < 0)
        Break("the coin balance went negative: " + std::to_string(game->CurrentCoinAmount()));
    if (SaveManager* save = SaveManager::Instance) {
        const int reached = save->GetMaxLevelPast();
        if (reached < _maxLevelSeen) {
            Break("the highest level reached went back from " + std::to_string(_maxLevelSeen) + " to " + std::to_string(reached));
        }
        _maxLevelSeen = std::max(_maxLevelSeen, reached);
    }
    const EnemyManager* roster = EnemyManager::Instance();
    // During a teardown the grid and the roster may empty at different moments, so their counts
    // are compared only outside it.
    if (roster && LevelManager::Instance && !_tearingDown) {
        const int marked = MarkedLivingEnemies(LevelManager::Instance->Grid());
        if (marked != roster->AliveEnemies()) {
            Break("the grid marks " + std::to_string(marked) + " living enemies while the roster has " +
                  std::to_string(roster->AliveEnemies()));
        }
    }
    return _broken;
}

std::optional<std::string> PlayInvariants::CheckSavedResult(int level, int stars, bool savedFresh) {
    SaveManager* save = SaveManager::Instance;
    const GameManager* game = GameManager::Instance;
    if (!save || !game) return _broken;
    if (save->GetCoinAmount() != game->CurrentCoinAmount()) {
        Break("saved coins " + std::to_string(save->GetCoinAmount()) + " differ from the balance " +
              std::to_string(game->CurrentCoinAmount()));
    }
    if (save->GetMaxLevelPast() < level) Break("level " + std::to_string(level) + " won but not saved as reached");
    const LevelStatus status = save->GetLevelStatus(level);
    // More stars than this win earned are accepted, since an earlier, better result may stand: a
    // 2-star win passes over a saved 3 but not over a saved 1. Coins and moves are compared only
    // for a fresh save, because a kept record holds those of another run.
    if (status.LevelNumber != level || status.Nuggets < stars) {
        Break("the saved result of level " + std::to_string(level) + " does not hold this win");
    } else if (savedFresh && (status.Coins != game->LevelCoinAmount() || status.Moves != game->LevelPlayerMoves())) {
        Break("level " + std::to_string(level) + " saved " + std::to_string(status.Coins) + " coins and " +
              std::to_string(status.Moves) + " moves while the controller counted " + std::to_string(game->LevelCoinAmount()) +
              " and " + std::to_string(game->LevelPlayerMoves()));
    }
    return _broken;
}

}  // namespace game
