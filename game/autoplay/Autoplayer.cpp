#include "game/autoplay/Autoplayer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ads/AdMediation.h"
#include "engine/ads/AdPlayback.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AppPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/PlayInvariants.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/screens/GameHUDManager.h"

namespace game {
namespace {

// A swipe long and straight enough for any magnitude setting a scene might use.
SwipeGesture GestureFor(Direction direction) {
    constexpr float Length = 400.0f;
    switch (direction) {
        case Direction::Up: return {SwipeDirection::Up, {0.0f, Length}};
        case Direction::Down: return {SwipeDirection::Down, {0.0f, -Length}};
        case Direction::Left: return {SwipeDirection::Left, {-Length, 0.0f}};
        case Direction::Right: return {SwipeDirection::Right, {Length, 0.0f}};
        case Direction::NULL_: break;
    }
    return {};
}

bool Landed() { return SwipeInput::Instance->CanSwipe() && !LevelGraphicsManager::Instance->IsMoving(); }

// Buttons a restless player may tap once a level is won; each leads somewhere the run must come back from.
const std::vector<std::string> BetweenLevelButtons = {"RestartLevelButton", "RewardedButton", "BackToMenuButton",
                                                      "ShopButton", "CustomizeButton"};
// Windows that close with one tap, in the order they are looked for.
const std::vector<std::string> ClosingButtons = {"HideLevelUpPopupButton", "HideRewardedWindowButton", "HideRewardButton",
                                                 "CloseShopsButton", "ClosePauseWindowButton"};

}  // namespace

Autoplayer::Autoplayer(engine::Engine& engine, std::ostream& out) : _engine(engine), _out(out) {}
Autoplayer::~Autoplayer() = default;

int Autoplayer::Run(const AutoplayOptions& options) {
    _options = options;
    if (options.chaosSeed) {
        _chaos.emplace(*options.chaosSeed);
        if (engine::AdMediation* ads = engine::AdMediation::Instance) {
            ads->Configure(engine::AdReadinessMode::Flaky);
            ads->SetSeed(*options.chaosSeed);
        }
    }
    if (!_engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName)) {
        Fail("the scene \"GameScene\" is not registered");
        return 1;
    }
    _engine.StepFrames(1);  // the controller sets the first level up behind the menu
    if (!GameManager::Instance || !LevelManager::Instance || !SwipeInput::Instance || !LevelGraphicsManager::Instance ||
        !GameHUDManager::Instance) {
        Fail("the game scene lacks one of its managers");
        return 1;
    }
    _invariants = std::make_unique<PlayInvariants>();
    _startBalance = GameManager::Instance->CurrentCoinAmount();
    bool ok = true;
    while (_completed < options.levels && ok) ok = PlayOneWin(options.maxSecondsPerLevel) && AfterWin();
    // The last win is left as the others are, up to the next level's landing.
    ok = ok && ReachPlay();

    nlohmann::json summary = {{"summary", true},      {"levels", options.levels}, {"completed", _completed},
                              {"moves", _totalMoves}, {"stars", _totalStars},     {"flattened", _totalFlattened},
                              {"coins", GameManager::Instance->CurrentCoinAmount() - _startBalance},
                              {"ok", ok}};
    if (_chaos) summary["chaos"] = _chaos->Seed();
    _out << summary.dump() << "\n";
    _invariants.reset();
    return ok ? 0 : 1;
}

bool Autoplayer::PlayOneWin(float maxSeconds) {
    GameManager& game = *GameManager::Instance;
    LevelManager& levels = *LevelManager::Instance;
    for (;;) {
        if (!ReachPlay()) return false;
        const int level = game.LoadedLevel();
        const double start = engine::Time::Now();
        bool left = false;
        while (!game.CompletedLevel() && !left) {
            if (engine::Time::Now() - start > static_cast<double>(maxSeconds)) {
                return Fail(fmt::format("level {} was not finished within {} s", level, maxSeconds));
            }
            ChaosDuringPlay();
            if (_failed) return false;
            // Coming back to the window opened the pause window: play on once it can be closed.
            if (ButtonShown("ClosePauseWindowButton")) {
                Trace("click ClosePauseWindowButton");
                if (!PressButton("ClosePauseWindowButton")) return false;
            }
            if (Landed() && !levels.Grid().IsLevelComplete() && !ButtonShown("ClosePauseWindowButton")) {
                const Direction next = _planner.NextMove(levels.Grid());
                if (next == Direction::NULL_) return Fail("no swipe helps on level " + std::to_string(level));
                Trace(fmt::format("swipe {}", ToString(next)));
                SwipeInput::Instance->DelayedSwipe(GestureFor(next));
            }
            if (!Step()) return false;
            // The pause window's menu button took the run out of the level.
            left = !game.CompletedLevel() && !_invariants->LevelInPlay();
        }
        if (left) continue;

        const int stars = game.LastLevelStars();
        const int levelCoins = game.LevelCoinAmount();
        if (!_chaos) {
            // A plain run taps nothing that spends or doubles coins: every coin is a level's.
            _levelCoinsSum += levelCoins;
            if (game.CurrentCoinAmount() - _startBalance != _levelCoinsSum) {
                return Fail(fmt::format("coin balance moved by {} while the levels account for {}",
                                        game.CurrentCoinAmount() - _startBalance, _levelCoinsSum));
            }
        }
        if (_bestStars.size() <= static_cast<size_t>(level)) _bestStars.resize(static_cast<size_t>(level) + 1, -1);
        const bool savedFresh = stars > _bestStars[static_cast<size_t>(level)];
        _bestStars[static_cast<size_t>(level)] = std::max(_bestStars[static_cast<size_t>(level)], stars);
        if (const auto broken = _invariants->CheckSavedResult(level, stars, savedFresh)) return Fail(*broken);

        const nlohmann::json line = {{"level", level},
                                     {"file", levels.CurrentLevelNumber()},
                                     {"seed", levels.CurrentLevelSeed()},
                                     {"moves", game.LevelPlayerMoves()},
                                     {"stars", stars},
                                     {"coins", levelCoins},
                                     {"enemies", game.LevelGoblins()},
                                     {"flattened", game.LevelGoblinsFlattened()},
                                     {"seconds", engine::Time::Now() - start}};
        _out << line.dump() << "\n";
        _totalMoves += game.LevelPlayerMoves();
        _totalStars += stars;
        _totalFlattened += game.LevelGoblinsFlattened();
        ++_completed;
        _trace.clear();  // a failure shows what came since the last win
        return true;
    }
}

bool Autoplayer::AfterWin() {
    // The level-complete window's buttons once they have scaled in, and the level-up popup closed if it
    // came over them.
    const auto ready = [this] {
        if (ButtonShown("HideLevelUpPopupButton")) {
            Trace("click HideLevelUpPopupButton");
            PressButton("HideLevelUpPopupButton");
        }
        return GameHUDManager::Instance->ContinueButtonsShown() && ButtonShown(ContinueButtonName);
    };
    if (!StepUntil(ContinueWaitSeconds, "the continue button", ready)) return false;
    if (_chaos && _chaos->Chance(0.4f)) {
        std::vector<std::string> shown;
        for (const std::string& name : BetweenLevelButtons) {
            if (ButtonShown(name)) shown.push_back(name);
        }
        if (const std::string tap = _chaos->Pick(shown); !tap.empty()) {
            Trace("click " + tap);
            if (!PressButton(tap)) return false;
            return true;  // ReachPlay finds the way back to a level
        }
    }
    Trace(std::string("click ") + ContinueButtonName);
    return PressButton(ContinueButtonName);
}

bool Autoplayer::ReachPlay() {
    const double until = engine::Time::UnscaledNow() + ReachPlaySeconds;
    GameManager& game = *GameManager::Instance;
    while (!(_invariants->LevelInPlay() && Landed() && !game.CompletedLevel() && !ButtonShown("PlayButton") &&
             !ButtonShown("ClosePauseWindowButton"))) {
        if (engine::Time::UnscaledNow() > until) return Fail("timed out finding the way back to a level");
        if (_chaos && LevelGraphicsManager::Instance->IsMoving()) ChaosSwipe("during the landing or the switch", 0.2f);
        if (!HandleAd()) return false;
        bool pressed = false;
        for (const std::string& name : ClosingButtons) {
            if (!pressed && ButtonShown(name)) {
                Trace("click " + name);
                if (!PressButton(name)) return false;
                pressed = true;
            }
        }
        if (!pressed && game.CompletedLevel() && GameHUDManager::Instance->ContinueButtonsShown() && ButtonShown(ContinueButtonName)) {
            Trace(std::string("click ") + ContinueButtonName);
            if (!PressButton(ContinueButtonName)) return false;
        } else if (!pressed && ButtonShown("PlayButton")) {
            Trace("click PlayButton");
            if (!PressButton("PlayButton")) return false;
        }
        if (!Step()) return false;
    }
    return true;
}

bool Autoplayer::HandleAd() {
    engine::AdMediation* ads = engine::AdMediation::Instance;
    if (!ads || !ads->Overlay()) return true;
    const engine::AdPlayback& ad = *ads->Overlay();
    // A restless player closes some rewarded ads before they pay.
    const bool skip = _chaos && ad.Kind() == engine::AdKind::Rewarded && _chaos->Chance(0.02f);
    if (!ad.CanClose() && !skip) return true;
    Trace(std::string("click ") + AdCloseButtonName);
    if (engine::UiSystem::Current()) return PressButton(AdCloseButtonName);
    return ads->CloseOverlay() || Fail("the ad could not be closed");
}

void Autoplayer::ChaosDuringPlay() {
    if (!_chaos) return;
    const LevelGrid& grid = LevelManager::Instance->Grid();
    if (LevelGraphicsManager::Instance->IsMoving()) {
        if (grid.IsLevelComplete()) {
            ChaosSwipe("on the winning roll", 0.5f);
        } else {
            ChaosSwipe("mid-roll", 0.08f);
        }
    }
    if (_chaos->Chance(0.004f)) {
        // The window loses focus for a while and comes back.
        Trace("focus lost");
        engine::AppPause::SetPaused(true);
        for (int i = _chaos->Frames(1, 30); i > 0 && !_failed; --i) Step();
        Trace("focus back");
        engine::AppPause::SetPaused(false);
    }
    if (_chaos->Chance(0.004f) && ButtonShown("OpenPauseWindowButton")) {
        Trace("click OpenPauseWindowButton");
        if (!PressButton("OpenPauseWindowButton")) return;
        for (int i = _chaos->Frames(1, 20); i > 0 && !_failed; --i) Step();
        // Now and then the player leaves the level for the menu from the pause window.
        const char* next = _chaos->Chance(0.2f) ? "BackToMenuButton" : "ClosePauseWindowButton";
        if (ButtonShown(next)) {
            Trace(std::string("click ") + next);
            PressButton(next);
        }
    }
}

void Autoplayer::ChaosSwipe(const char* moment, float chance) {
    if (!_chaos || !_chaos->Chance(chance)) return;
    const Direction d = _chaos->AnyDirection();
    Trace(fmt::format("swipe {}  # {}", ToString(d), moment));
    SwipeInput::Instance->DelayedSwipe(GestureFor(d));
}

bool Autoplayer::Step() {
    if (_failed) return false;
    if (_engine.QuitRequested()) return Fail("the game was asked to quit");
    _engine.Tick(_chaos ? _chaos->FrameSeconds() : _engine.Config().fixedStep);
    if (const auto broken = _invariants->CheckFrame()) return Fail(*broken);
    if (_invariants->LevelInPlay() && ButtonShown("PlayButton")) return Fail("the menu's play button can be tapped during a level");
    return true;
}

bool Autoplayer::StepUntil(float maxSeconds, const char* what, const std::function<bool()>& done) {
    const double until = engine::Time::UnscaledNow() + static_cast<double>(maxSeconds);
    while (!done()) {
        if (engine::Time::UnscaledNow() > until) return Fail(std::string("timed out waiting for ") + what);
        if (!Step()) return false;
    }
    return true;
}

bool Autoplayer::ButtonShown(const std::string& name) const {
    if (engine::UiSystem* ui = engine::UiSystem::Current()) return ui->CanTap(name);
    engine::SceneObject* object = GameHUDManager::Instance->GetScene().Find(name);
    const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && object->ActiveInHierarchy() && button->IsInteractable();
}

bool Autoplayer::PressButton(const std::string& name) {
    if (engine::UiSystem* ui = engine::UiSystem::Current()) {
        const engine::UiSystem::ClickResult click = ui->Click(name);
        return click.ok || Fail(click.error);
    }
    // Without the interface system (bare test engines) the button is pressed directly, as a tap would.
    engine::SceneObject* object = GameHUDManager::Instance->GetScene().Find(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !object->ActiveInHierarchy()) return Fail("no button named '" + name + "' is shown");
    return button->Press() || Fail("button '" + name + "' is not interactable");
}

void Autoplayer::Trace(const std::string& action) {
    if (_chaos) _trace.push_back(fmt::format("{:.3f} {}", engine::Time::Now(), action));
}

bool Autoplayer::Fail(const std::string& why) {
    if (_failed) return false;
    _failed = true;
    nlohmann::json report = {{"error", why}};
    if (const GameManager* game = GameManager::Instance) {
        report["at"] = {{"level", game->LoadedLevel()},
                        {"won", game->CompletedLevel()},
                        {"rolling", LevelGraphicsManager::Instance && LevelGraphicsManager::Instance->IsMoving()},
                        {"time", engine::Time::Now()}};
        if (engine::UiSystem* ui = engine::UiSystem::Current()) {
            report["at"]["pauseWindow"] = ui->FindButton("ClosePauseWindowButton") != nullptr;
            report["at"]["inputOn"] = SwipeInput::Instance && SwipeInput::Instance->CanSwipe();
        }
    }
    if (_chaos) {
        report["chaos"] = _chaos->Seed();
        if (!_options.repeatCommand.empty()) report["repeat"] = _options.repeatCommand;
        report["script"] = _trace;
    }
    _out << report.dump() << "\n";
    return false;
}

int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::ostream& out) {
    return Autoplayer(engine, out).Run(options);
}

int RunAutoplay(engine::Engine& engine, int levels, std::ostream& out) {
    AutoplayOptions options;
    options.levels = levels;
    return RunAutoplay(engine, options, out);
}

}  // namespace game
