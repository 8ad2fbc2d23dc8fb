#include "game/autoplay/Autoplayer.h"

#include <nlohmann/json.hpp>

#include "engine/ads/AdMediation.h"
#include "engine/ads/AdPlayback.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EventManager.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/core/SwipeInput.h"
#include "game/enemies/EnemyManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/autoplay/ShopChoice.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/screens/ShopManager.h"
#include "game/progression/SkinManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"
#include "game/screens/GameHUDManager.h"
#include "game/tutorial/TutorialManager.h"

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

// The finger the player's strokes and taps use when they go through the input system.
constexpr int64_t PlayerFinger = 1;
// Frames a stroke may take through input and gesture recognition before the rock answers it.
constexpr int SwipeAnswerFrames = 12;

bool Landed() { return SwipeInput::Instance->CanSwipe() && !LevelGraphicsManager::Instance->IsMoving(); }

bool SceneIs(engine::Engine& engine, const char* name) { return engine.Scenes().ActiveScene().Name() == name; }

}  // namespace

int Autoplayer::Run(const AutoplayOptions& options) {
    if (!EnterGame(options.maxSecondsPerLevel)) return 1;
    if (!GameManager::Instance || !LevelManager::Instance || !SwipeInput::Instance || !LevelGraphicsManager::Instance ||
        !GameHUDManager::Instance) {
        Fail("the game scene lacks one of its managers");
        return 1;
    }
    _startBalance = GameManager::Instance->CurrentCoinAmount();
    bool ok = true;
    for (int i = 0; i < options.levels && ok; ++i) ok = PlayLevel(i == 0, options.maxSecondsPerLevel, options.shop);

    nlohmann::json summary = {{"summary", true},      {"levels", options.levels}, {"completed", _completed},
                              {"moves", _totalMoves}, {"stars", _totalStars},     {"flattened", _totalFlattened},
                              {"coins", GameManager::Instance->CurrentCoinAmount() - _startBalance + _shopSpent},
                              {"spent", _shopSpent},
                              {"ok", ok}};
    _out << summary.dump() << "\n";
    return ok ? 0 : 1;
}

bool Autoplayer::EnterGame(float maxSeconds) {
    if (_engine.Scenes().IsRegistered(SplashSceneBuilder::SceneName)) {
        _engine.Scenes().LoadSceneNow(SplashSceneBuilder::SceneName);
        if (!StepUntil(SplashSeconds, "the splash to open the first scene",
                       [this] { return !SceneIs(_engine, SplashSceneBuilder::SceneName); })) {
            return false;
        }
        if (SceneIs(_engine, TutorialSceneBuilder::SceneName) && !PlayTutorial(maxSeconds)) return false;
        if (!SceneIs(_engine, GameSceneBuilder::SceneName)) return Fail("the splash did not lead to \"GameScene\"");
    } else if (!_engine.Scenes().LoadSceneNow(GameSceneBuilder::SceneName)) {
        return Fail("the scene \"GameScene\" is not registered");
    }
    _engine.StepFrames(1);  // the controller sets the first level up behind the menu
    return true;
}

bool Autoplayer::PlayTutorial(float maxSeconds) {
    _engine.StepFrames(1);
    if (!TutorialManager::Instance || !LevelManager::Instance || !SwipeInput::Instance || !LevelGraphicsManager::Instance ||
        !GameHUDManager::Instance) {
        return Fail("the tutorial scene lacks one of its managers");
    }
    const int coinsBefore = SaveManager::Instance ? SaveManager::Instance->GetCoinAmount() : 0;
    double start = 0.0;
    if (!PaintLevel(TutorialManager::TutorialLevel, maxSeconds, [] { return LevelManager::Instance->Grid().IsLevelComplete(); }, start)) {
        return false;
    }
    const double seconds = engine::Time::Now() - start;
    if (!StepUntil(ContinueWaitSeconds, "the tutorial's continue button", [] { return GameHUDManager::Instance->ContinueButtonsShown(); })) {
        return false;
    }
    // Counted once each roll's bump is over, by now.
    const nlohmann::json line = {{"tutorial", true},
                                 {"level", TutorialManager::TutorialLevel},
                                 {"seed", LevelManager::Instance->CurrentLevelSeed()},
                                 {"moves", TutorialManager::Instance->PlayerMoveCount()},
                                 {"seconds", seconds}};
    // The tutorial keeps no coins: what its enemies drop never reaches the balance.
    if (SaveManager::Instance && SaveManager::Instance->GetCoinAmount() != coinsBefore) {
        return Fail("the tutorial changed the saved coins from " + std::to_string(coinsBefore) + " to " +
                    std::to_string(SaveManager::Instance->GetCoinAmount()));
    }
    _out << line.dump() << "\n";
    if (!PressButton(ContinueButtonName)) return false;
    return StepUntil(Constants::LevelEndTime + 2.0f, "the game scene after the tutorial",
                     [this] { return SceneIs(_engine, GameSceneBuilder::SceneName); });
}

bool Autoplayer::PaintLevel(int level, float maxSeconds, const std::function<bool()>& won, double& start) {
    if (!StepUntil(Constants::LevelStartTime + 2.0f + WarningAllowance, "the rock to land", [this] { return LandedPastWarning(); })) {
        return false;
    }
    start = engine::Time::Now();
    LevelManager& levels = *LevelManager::Instance;
    while (!won()) {
        if (engine::Time::Now() - start > static_cast<double>(maxSeconds)) {
            return Fail("level " + std::to_string(level) + " was not finished within " + std::to_string(maxSeconds) + " s");
        }
        if (!RosterInStep()) return false;
        if (GameHUDManager::Instance->WarningStatus() != GameHUDManager::EnemyWarningStatus::Inactive) {
            // The enemy health warning holds the rock: read along and tap on, as a player would.
            if (!TapWarningWhenItTakesTaps()) return false;
        } else if (Landed() && !levels.Grid().IsLevelComplete()) {
            const Direction next = _planner.NextMove(levels.Grid());
            if (next == Direction::NULL_) return Fail("no swipe helps on level " + std::to_string(level));
            Swipe(next);
        }
        _engine.StepFrames(1);
    }
    return true;
}

bool Autoplayer::PlayLevel(bool pressPlay, float maxSeconds, bool shop) {
    GameManager& game = *GameManager::Instance;
    LevelManager& levels = *LevelManager::Instance;
    const int level = game.LoadedLevel();

    // The menu's play button, as a player taps it; later levels are placed by the controller's level switch.
    if (pressPlay && !PressButton("PlayButton")) return false;
    if (shop) {
        // Shopping waits for the rock to land, before the level's first swipe starts its timer.
        if (!StepUntil(Constants::LevelStartTime + 2.0f + WarningAllowance, "the rock to land", [this] { return LandedPastWarning(); })) {
            return false;
        }
        int spent = 0;
        if (!VisitShop(spent)) return false;
        _shopSpent += spent;
    }
    double start = 0.0;
    if (!PaintLevel(level, maxSeconds, [&game] { return game.CompletedLevel(); }, start)) return false;

    const int stars = game.LastLevelStars();
    const int levelCoins = game.LevelCoinAmount();
    _levelCoinsSum += levelCoins;
    if (game.CurrentCoinAmount() - _startBalance != _levelCoinsSum - _shopSpent) {
        return Fail("coin balance moved by " + std::to_string(game.CurrentCoinAmount() - _startBalance) +
                    " while the levels and the shop account for " + std::to_string(_levelCoinsSum - _shopSpent));
    }
    if (!CheckSavedKeys(level, stars)) return false;

    const nlohmann::json line = {{"level", level},
                                 {"file", levels.CurrentLevelNumber()},
                                 {"seed", levels.CurrentLevelSeed()},
                                 {"moves", game.LevelPlayerMoves()},
                                 {"stars", stars},
                                 {"coins", levelCoins},
                                 {"enemies", game.LevelGoblins()},
                                 {"flattened", game.LevelGoblinsFlattened()},
                                 {"seconds", engine::Time::Now() - start},
                                 {"skin", SkinManager::Instance() ? SkinManager::Instance()->CurrentSkinID() : 0},
                                 {"damage", SkinManager::Instance() ? SkinManager::Instance()->GetPlayerDamage() : 0},
                                 {"playerLevel", ExpManager::Instance() ? ExpManager::Instance()->CurrentXPLevel() : 1}};
    // Flushed at once: a run killed at any moment has printed exactly the levels it finished.
    _out << line.dump() << "\n" << std::flush;
    _totalMoves += game.LevelPlayerMoves();
    _totalStars += stars;
    _totalFlattened += game.LevelGoblinsFlattened();
    ++_completed;

    // The level-complete window's continue button once it has scaled in; 2 s later the next level is
    // set up and its rock drops.
    if (!StepUntil(ContinueWaitSeconds, "the continue button", [] { return GameHUDManager::Instance->ContinueButtonsShown(); })) {
        return false;
    }
    if (!PressButton(ContinueButtonName) || !CloseAdIfShown()) return false;
    _nextLevel = level + 1;
    return StepUntil(Constants::LevelEndTime + 1.0f, "the next level", [this] { return GameManager::Instance->LoadedLevel() == _nextLevel; });
}

bool Autoplayer::VisitShop(int& spent) {
    spent = 0;
    ShopManager* shop = ShopManager::Instance;
    const SkinManager* skins = SkinManager::Instance();
    SaveManager* save = SaveManager::Instance;
    if (!shop || !skins || !save) return true;
    const int coinsBefore = save->GetCoinAmount();
    const ShopChoice choice = ChooseShopping(*shop, *skins, coinsBefore);
    if (choice.kind == ShopChoice::Nothing) return true;

    // Half a second between presses, as a player's eye needs for the window and popup to open.
    const auto settle = [this] { _engine.StepFrames(30); };
    if (!PressButton("CustomizeButton")) return false;
    settle();
    const std::string id = std::to_string(choice.skinID);
    if (!ScrollIntoView("SkinScroll", "SkinButton" + id)) return false;
    switch (choice.kind) {
        case ShopChoice::Buy:
            if (!PressButton("SkinButton" + id) || !PressButton("BuyUpgradeBuyConfirmButton")) return false;
            break;
        case ShopChoice::Upgrade:
            if (!PressButton("SkinUpgradeButton" + id) || !PressButton("BuyUpgradeUpgradeConfirmButton")) return false;
            break;
        case ShopChoice::Select:
            if (!PressButton("SkinButton" + id)) return false;
            break;
        case ShopChoice::Nothing:
            break;
    }
    settle();
    if (!PressButton("CustomizeCloseButton")) return false;
    settle();
    spent = coinsBefore - save->GetCoinAmount();
    if (choice.kind != ShopChoice::Upgrade && skins->CurrentSkinID() != choice.skinID) {
        return Fail("the shop did not switch to rock " + id);
    }
    if (spent != choice.cost) {
        return Fail("the shop took " + std::to_string(spent) + " coins for a choice priced " + std::to_string(choice.cost));
    }
    return StepUntil(1.0f, "the level to take swipes again", Landed);
}

bool Autoplayer::CheckSavedKeys(int level, int stars) {
    SaveManager* save = SaveManager::Instance;
    if (!save) return Fail("no saved data in the scene");
    GameManager& game = *GameManager::Instance;
    if (save->GetCoinAmount() != game.CurrentCoinAmount()) {
        return Fail("saved coins " + std::to_string(save->GetCoinAmount()) + " differ from the balance " +
                    std::to_string(game.CurrentCoinAmount()));
    }
    if (save->GetMaxLevelPast() < level) return Fail("level " + std::to_string(level) + " won but not saved as reached");
    const LevelStatus status = save->GetLevelStatus(level);
    if (status.LevelNumber != level || status.Nuggets < stars) {
        return Fail("the saved result of level " + std::to_string(level) + " does not hold this win");
    }
    return true;
}

bool Autoplayer::RosterInStep() {
    const EnemyManager* roster = EnemyManager::Instance();
    if (!roster) return true;
    const LevelGrid& grid = LevelManager::Instance->Grid();
    int marked = 0;
    for (int i = 0; i < grid.Rows(); ++i) {
        for (int j = 0; j < grid.Columns(); ++j) {
            const BlockState s = grid.State({i, j});
            marked += (s == BlockState::EmptyEnemy || s == BlockState::PaintedEnemy || s == BlockState::FlattenedAndEnemy) ? 1 : 0;
        }
    }
    if (marked == roster->AliveEnemies()) return true;
    return Fail("the grid marks " + std::to_string(marked) + " living enemies while the roster has " +
                std::to_string(roster->AliveEnemies()));
}

void Autoplayer::Swipe(Direction direction) {
    engine::Input* input = engine::Input::Current();
    if (!input) {
        SwipeInput::Instance->DelayedSwipe(GestureFor(direction));
        return;
    }
    // The level-up card can open over the next level; a player closes it before swiping.
    if (engine::UiSystem* ui = engine::UiSystem::Current()) {
        if (const std::optional<glm::vec2> popup = ui->TapPoint(LevelUpPopupButtonName)) Tap(*popup);
    }
    // A stroke through the middle of the screen, lifted a frame later, as a player's finger makes it.
    const glm::vec2 screen(engine::Screen::Size());
    const glm::vec2 centre = screen * 0.5f;
    const glm::vec2 half = GestureFor(direction).vector * 0.5f;
    input->InjectTouchDown(PlayerFinger, centre - half);
    input->InjectTouchMove(PlayerFinger, centre + half);
    _engine.StepFrames(1);
    input->InjectTouchUp(PlayerFinger, centre + half);
    // The game counts a move as it starts; the tutorial only once the roll's bump is over, so there
    // the rock setting off is the answer.
    const auto moves = [] { return GameManager::Instance ? GameManager::Instance->LevelPlayerMoves() : -1; };
    const int before = moves();
    const auto answered = [&] {
        return GameManager::Instance ? moves() != before : LevelGraphicsManager::Instance->IsMoving();
    };
    for (int i = 0; i < SwipeAnswerFrames && !answered(); ++i) _engine.StepFrames(1);
}

bool Autoplayer::ScrollIntoView(const std::string& scrollName, const std::string& name) {
    engine::SceneObject* scrollObject = engine::FindObject(scrollName);
    engine::SceneObject* target = engine::FindObject(name);
    engine::ScrollRect* scroll = scrollObject ? scrollObject->GetComponent<engine::ScrollRect>() : nullptr;
    auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    engine::Input* input = engine::Input::Current();
    if (!scroll || !rect) return Fail("no " + name + " in a " + scrollName + " is shown");
    if (!input || !scroll->Viewport()) return true;  // presses without taps need no scrolling
    for (int drag = 0; drag < MaxScrollDrags; ++drag) {
        const engine::Rect view = scroll->Viewport()->ScreenRect();
        const glm::vec2 centre = rect->ScreenRect().Center();
        // Well inside the view, so the whole button takes the tap.
        const float margin = rect->ScreenRect().height * 0.5f;
        const float below = (view.y + margin) - centre.y;                  // > 0: under the view's bottom
        const float above = centre.y - (view.y + view.height - margin);    // > 0: over its top
        if (below <= 0.0f && above <= 0.0f) return true;
        // A finger's drag over the grid, at most most of the view's height, held still before it
        // lifts so the list stops where the finger left it.
        const float distance = std::min(std::max(below, above), view.height * 0.6f) * (below > 0.0f ? 1.0f : -1.0f);
        const glm::vec2 start = view.Center() - glm::vec2(0.0f, distance * 0.5f);
        input->InjectTouchDown(PlayerFinger, start);
        _engine.StepFrames(1);
        for (int step = 1; step <= ScrollDragSteps; ++step) {
            input->InjectTouchMove(PlayerFinger, start + glm::vec2(0.0f, distance * static_cast<float>(step) / ScrollDragSteps));
            _engine.StepFrames(1);
        }
        _engine.StepFrames(6);
        input->InjectTouchUp(PlayerFinger, start + glm::vec2(0.0f, distance));
        float last = scroll->VerticalNormalizedPosition();
        int still = 0;
        const auto atRest = [&] {
            const float now = scroll->VerticalNormalizedPosition();
            still = std::abs(now - last) < 1e-4f ? still + 1 : 0;
            last = now;
            return still >= 5;
        };
        if (!StepUntil(3.0f, "the rock list to come to rest", atRest)) return false;
    }
    return Fail(name + " does not scroll into view");
}

void Autoplayer::Tap(glm::vec2 at) {
    engine::Input* input = engine::Input::Current();
    input->InjectTouchDown(PlayerFinger, at);
    _engine.StepFrames(1);
    input->InjectTouchUp(PlayerFinger, at);
    _engine.StepFrames(1);
}

bool Autoplayer::PressButton(const std::string& name) {
    engine::Input* input = engine::Input::Current();
    if (engine::UiSystem* ui = engine::UiSystem::Current(); ui && input) {
        // A tap on the button's centre once a tap there reaches it (nothing covers it, it is enabled).
        // A popup over it (the level-up card) is dismissed first, as a player would; a tap that a
        // popup opening at that moment takes is tried again.
        std::optional<glm::vec2> at;
        const auto reachable = [&] {
            if ((at = ui->TapPoint(name))) return true;
            if (const std::optional<glm::vec2> popup = ui->TapPoint(LevelUpPopupButtonName)) Tap(*popup);
            return false;
        };
        const double until = engine::Time::Now() + ButtonWaitSeconds;
        while (engine::Time::Now() < until) {
            if (!StepUntil(ButtonWaitSeconds, ("a tap to reach " + name).c_str(), reachable)) return false;
            engine::Button* button = ui->FindButton(name);
            const int before = button ? button->Presses() : 0;
            Tap(*at);
            if (button && button->IsAlive() && button->Presses() > before) return true;
        }
        return Fail("taps on " + name + " do not press it");
    }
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

// A level that opens the enemy health warning holds the rock until the player has tapped through.
bool Autoplayer::LandedPastWarning() {
    if (GameHUDManager::Instance->WarningStatus() != GameHUDManager::EnemyWarningStatus::Inactive) TapWarningWhenItTakesTaps();
    return Landed();
}

bool Autoplayer::TapWarningWhenItTakesTaps() {
    const engine::SceneObject* tap = GameHUDManager::Instance->GetScene().Find(WarningTapName, true);
    const engine::Button* button = tap ? tap->GetComponent<engine::Button>() : nullptr;
    if (!button) return Fail("the enemy health warning is open without its tap area");
    return !button->IsInteractable() || PressButton(WarningTapName);
}

bool Autoplayer::CloseAdIfShown() {
    engine::AdMediation* ads = engine::AdMediation::Instance;
    if (!ads || !ads->Overlay()) return true;
    const auto closable = [ads] { return !ads->Overlay() || ads->Overlay()->CanClose(); };
    if (!StepUntil(engine::AdPlayback::InterstitialCloseDelay + 1.0f, "the ad's close button", closable)) return false;
    if (!ads->Overlay()) return true;
    if (engine::UiSystem::Current()) return PressButton(AdCloseButtonName);
    return ads->CloseOverlay() || Fail("the ad could not be closed");
}

bool Autoplayer::StepUntil(float maxSeconds, const char* what, const std::function<bool()>& done) {
    const double until = engine::Time::Now() + static_cast<double>(maxSeconds);
    while (!done()) {
        if (engine::Time::Now() > until) return Fail(std::string("timed out waiting for ") + what);
        _engine.StepFrames(1);
    }
    return true;
}

bool Autoplayer::Fail(const std::string& why) {
    _out << nlohmann::json{{"error", why}}.dump() << "\n";
    return false;
}

int RunAutoplay(engine::Engine& engine, int levels, bool shop, std::ostream& out) {
    AutoplayOptions options;
    options.levels = levels;
    options.shop = shop;
    return Autoplayer(engine, out).Run(options);
}

}  // namespace game
