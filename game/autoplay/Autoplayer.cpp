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
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/PlayInvariants.h"
#include "game/autoplay/ShopChoice.h"
#include "game/control/GameManager.h"
#include "game/control/LevelManager.h"
#include "game/menus/DailyRewardManager.h"
#include "game/core/SwipeInput.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/scenes/PersonalizedAdsBuilder.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/TutorialSceneBuilder.h"
#include "game/screens/EnemyHPWarning.h"
#include "game/screens/GameHUDManager.h"
#include "game/screens/LevelCompleteCard.h"
#include "game/screens/ShopManager.h"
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

bool SceneIs(engine::Engine& engine, const char* name) { return engine.Scenes().ActiveScene().Name() == name; }

bool Landed() { return SwipeInput::Instance->CanSwipe() && !LevelGraphicsManager::Instance->IsMoving(); }

bool ContinueButtonsShown() {
    const LevelCompleteCard* card = GameHUDManager::Instance->Parts().card.Get();
    return card && card->ContinueButtonsShown();
}

bool WarningShows() {
    const EnemyHPWarning* warning = GameHUDManager::Instance->Parts().warning.Get();
    return warning && warning->WarningStatus() != EnemyHPWarning::EnemyWarningStatus::Inactive;
}

// Buttons a restless player may tap once a level is won; each leads somewhere the run must come back from.
const std::vector<std::string> BetweenLevelButtons = {"RestartLevelButton", "RewardedButton", "BackToMenuButton", "ShopButton",
                                                      "CustomizeButton"};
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
    if (!EnterGame(options.maxSecondsPerLevel)) return 1;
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

    nlohmann::json summary = {{"summary", true},
                              {"levels", options.levels},
                              {"completed", _completed},
                              {"moves", _totalMoves},
                              {"stars", _totalStars},
                              {"flattened", _totalFlattened},
                              {"coins", GameManager::Instance->CurrentCoinAmount() - _startBalance + _shopSpent},
                              {"spent", _shopSpent},
                              {"spins", _spins},
                              {"wheel", _wheelWon},
                              {"held", GameManager::Instance->CurrentCoinAmount()},
                              {"ok", ok}};
    if (_chaos) summary["chaos"] = _chaos->Seed();
    _out << summary.dump() << "\n";
    _invariants.reset();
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
    if (!StepUntil(Constants::LevelStartTime + 2.0f, "the rock to land", Landed)) return false;
    const double start = engine::Time::Now();
    LevelManager& levels = *LevelManager::Instance;
    while (!levels.Grid().IsLevelComplete()) {
        if (engine::Time::Now() - start > static_cast<double>(maxSeconds)) return Fail("the tutorial was not finished in time");
        if (Landed()) {
            const Direction next = _planner.NextMove(levels.Grid());
            if (next == Direction::NULL_) return Fail("no swipe helps in the tutorial");
            Swipe(next);
        }
        if (!Step()) return false;
    }
    const double seconds = engine::Time::Now() - start;
    if (!StepUntil(ContinueWaitSeconds, "the tutorial's continue button",
                   [] { return ContinueButtonsShown(); })) {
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

bool Autoplayer::PlayOneWin(float maxSeconds) {
    GameManager& game = *GameManager::Instance;
    LevelManager& levels = *LevelManager::Instance;
    for (;;) {
        if (!ReachPlay()) return false;
        if (_options.shop) {
            // Shopping waits for the rock to land, before the level's first swipe starts its timer.
            int spent = 0;
            if (!VisitShop(spent)) return false;
            _shopSpent += spent;
            if (!VisitWheel(spent)) return false;
            _shopSpent += spent;
        }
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
            TryPress("ClosePauseWindowButton");
            if (AdOverGame()) {
                if (!HandleAd()) return false;
            } else if (WarningShows()) {
                // The enemy health warning holds the rock: read along and tap on, as a player would.
                if (!TapWarningWhenItTakesTaps()) return false;
            } else if (Landed() && !levels.Grid().IsLevelComplete() && !ButtonShown("ClosePauseWindowButton")) {
                const Direction next = _planner.NextMove(levels.Grid());
                if (next == Direction::NULL_) return Fail("no swipe helps on level " + std::to_string(level));
                Trace(fmt::format("swipe {}", ToString(next)));
                Swipe(next);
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
            if (game.CurrentCoinAmount() - _startBalance != _levelCoinsSum - _shopSpent + _wheelWon) {
                return Fail(fmt::format("coin balance moved by {} while the levels, the shop and the wheel account for {}",
                                        game.CurrentCoinAmount() - _startBalance, _levelCoinsSum - _shopSpent + _wheelWon));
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
        return ContinueButtonsShown() && ButtonShown(ContinueButtonName);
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
             !ButtonShown("ClosePauseWindowButton") && !AdOverGame())) {
        if (engine::Time::UnscaledNow() > until) return Fail("timed out finding the way back to a level");
        if (_chaos && LevelGraphicsManager::Instance->IsMoving()) ChaosSwipe("during the landing or the switch", 0.2f);
        // An ad covers everything under it (the enemy warning, the menu): it is closed first, once it
        // may be, as a player would.
        if (AdOverGame()) {
            if (!HandleAd() || !Step()) return false;
            continue;
        }
        // The enemy health warning holds the rock: read along and tap on, as a player would.
        if (WarningShows() &&
            !TapWarningWhenItTakesTaps()) {
            return false;
        }
        // The first menu asks about personalised ads; a player answers before anything else.
        if (!AnswerConsent()) return false;
        bool pressed = false;
        for (const std::string& name : ClosingButtons) {
            if (!pressed && ButtonShown(name)) {
                TryPress(name);
                pressed = true;
            }
        }
        if (!pressed && game.CompletedLevel() && ContinueButtonsShown() &&
            ButtonShown(ContinueButtonName)) {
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

bool Autoplayer::AnswerConsent() {
    if (!ButtonShown(PersonalizedAdsBuilder::NoButtonName) && !ButtonShown(PersonalizedAdsBuilder::YesButtonName)) return true;
    // A plain run keeps to the cautious answer; a restless player may give either.
    const std::string answer = _chaos
                                   ? _chaos->Pick({PersonalizedAdsBuilder::NoButtonName, PersonalizedAdsBuilder::YesButtonName})
                                   : PersonalizedAdsBuilder::NoButtonName;
    Trace("click " + answer);
    return PressButton(answer);
}

bool Autoplayer::AdOverGame() const {
    const engine::AdMediation* ads = engine::AdMediation::Instance;
    return ads && ads->Overlay();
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
        if (!TryPress("OpenPauseWindowButton")) return;
        for (int i = _chaos->Frames(1, 20); i > 0 && !_failed; --i) Step();
        // Now and then the player leaves the level for the menu from the pause window.
        const char* next = _chaos->Chance(0.2f) ? "BackToMenuButton" : "ClosePauseWindowButton";
        TryPress(next);
    }
}

void Autoplayer::ChaosSwipe(const char* moment, float chance) {
    if (!_chaos || !_chaos->Chance(chance)) return;
    const Direction d = _chaos->AnyDirection();
    Trace(fmt::format("swipe {}  # {}", ToString(d), moment));
    SwipeInput::Instance->DelayedSwipe(GestureFor(d));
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
    const auto settle = [this] {
        for (int i = 0; i < 30; ++i) Step();
    };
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
        case ShopChoice::Nothing: break;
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

bool Autoplayer::VisitWheel(int& spent) {
    spent = 0;
    DailyRewardManager* wheel = DailyRewardManager::Instance;
    SaveManager* save = SaveManager::Instance;
    if (!wheel || !save || !ShopManager::Instance || !SkinManager::Instance()) return true;
    const int price = wheel->SpinPrice();
    const int coinsBefore = save->GetCoinAmount();
    if (price < 0 || SpareCoins(*ShopManager::Instance, *SkinManager::Instance(), coinsBefore) < price) return true;
    // From the level's Shop button to the wheel's, a settling half second after each press.
    for (const char* name : {"ShopButton", "ShopDailyRewardButton", "SpinButton"}) {
        if (!PressButton(name)) return false;
        for (int i = 0; i < 30; ++i) Step();
    }
    spent = coinsBefore - save->GetCoinAmount();
    if (spent != price) return Fail("the wheel took other than its price");
    if (!StepUntil(Constants::RouletteSpinTime + 5.0f, "the wheel's prize", [this] { return ButtonShown("PrizeShowWindow"); })) return false;
    ++_spins;
    _wheelWon += save->GetCoinAmount() - (coinsBefore - spent);
    // The prize, the wheel, then the Shop window under it (its own close button, or the level's).
    for (const char* name : {"PrizeShowWindow", "BackButton", "ShopCloseButton", "CloseShopsButton"}) {
        if (ButtonShown(name) && !PressButton(name)) return false;
        for (int i = 0; i < 30; ++i) Step();
    }
    return StepUntil(1.0f, "the level to take swipes again", Landed);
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
        const float below = (view.y + margin) - centre.y;                // > 0: under the view's bottom
        const float above = centre.y - (view.y + view.height - margin);  // > 0: over its top
        if (below <= 0.0f && above <= 0.0f) return true;
        // A finger's drag over the grid, at most most of the view's height, held still before it
        // lifts so the list stops where the finger left it.
        const float distance = std::min(std::max(below, above), view.height * 0.6f) * (below > 0.0f ? 1.0f : -1.0f);
        const glm::vec2 start = view.Center() - glm::vec2(0.0f, distance * 0.5f);
        input->InjectTouchDown(PlayerFinger, start);
        Step();
        for (int step = 1; step <= ScrollDragSteps; ++step) {
            input->InjectTouchMove(PlayerFinger, start + glm::vec2(0.0f, distance * static_cast<float>(step) / ScrollDragSteps));
            Step();
        }
        for (int i = 0; i < 6; ++i) Step();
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

void Autoplayer::Swipe(Direction direction) {
    engine::Input* input = engine::Input::Current();
    if (!input || _chaos) {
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
    Step();
    input->InjectTouchUp(PlayerFinger, centre + half);
    // The game counts a move as it starts; the tutorial only once the roll's bump is over, so there
    // the rock setting off is the answer.
    const auto moves = [] { return GameManager::Instance ? GameManager::Instance->LevelPlayerMoves() : -1; };
    const int before = moves();
    const auto answered = [&] { return GameManager::Instance ? moves() != before : LevelGraphicsManager::Instance->IsMoving(); };
    for (int i = 0; i < SwipeAnswerFrames && !answered(); ++i) Step();
}

void Autoplayer::Tap(glm::vec2 at) {
    engine::Input* input = engine::Input::Current();
    input->InjectTouchDown(PlayerFinger, at);
    Step();
    input->InjectTouchUp(PlayerFinger, at);
    Step();
}

bool Autoplayer::Step() {
    if (_failed) return false;
    if (_engine.QuitRequested()) return Fail("the game was asked to quit");
    _engine.Tick(_chaos ? _chaos->FrameSeconds() : _engine.Config().fixedStep);
    if (!_invariants) return true;  // the tutorial, before the game scene's bus
    if (const auto broken = _invariants->CheckFrame()) return Fail(*broken);
    if (_invariants->LevelInPlay() && ButtonShown("PlayButton"))
        return Fail("the menu's play button can be tapped during a level");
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

bool Autoplayer::TryPress(const std::string& name) {
    if (!ButtonShown(name)) return false;
    engine::UiSystem* ui = engine::UiSystem::Current();
    engine::Input* input = engine::Input::Current();
    if (!ui || !input) return PressButton(name);
    const std::optional<glm::vec2> at = ui->TapPoint(name);
    if (!at) return false;
    engine::Button* button = ui->FindButton(name);
    const int before = button ? button->Presses() : 0;
    Trace("click " + name);
    Tap(*at);
    return button && button->IsAlive() && button->Presses() > before;
}

bool Autoplayer::ButtonShown(const std::string& name) const {
    if (engine::UiSystem* ui = engine::UiSystem::Current()) return ui->CanTap(name);
    engine::SceneObject* object = GameHUDManager::Instance->GetScene().Find(name);
    const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && object->ActiveInHierarchy() && button->IsInteractable();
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
            // An ad that came over it is closed once it may be; until then the button waits under it.
            if (name != AdCloseButtonName && AdOverGame()) {
                HandleAd();
                return false;
            }
            // A window that came over it (the level-up card, a reward's answer) is closed as a player would.
            for (const std::string& closer : ClosingButtons) {
                if (closer == name) continue;
                if (const std::optional<glm::vec2> popup = ui->TapPoint(closer)) {
                    Trace("click " + closer);
                    Tap(*popup);
                    return false;
                }
            }
            return false;
        };
        const double until = engine::Time::UnscaledNow() + ButtonWaitSeconds;
        while (engine::Time::UnscaledNow() < until && !_failed) {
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
    if (WarningShows()) TapWarningWhenItTakesTaps();
    return Landed();
}

bool Autoplayer::TapWarningWhenItTakesTaps() {
    // An interstitial that opened over the warning covers its tap area: it is closed first, as a player
    // would, once it can be.
    if (engine::AdMediation* ads = engine::AdMediation::Instance; ads && ads->Overlay()) return HandleAd();
    const engine::SceneObject* tap = GameHUDManager::Instance->GetScene().Find(WarningTapName, true);
    const engine::Button* button = tap ? tap->GetComponent<engine::Button>() : nullptr;
    if (!button) return Fail("the enemy health warning is open without its tap area");
    return !button->IsInteractable() || PressButton(WarningTapName);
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

int RunAutoplay(engine::Engine& engine, int levels, bool shop, std::ostream& out) {
    AutoplayOptions options;
    options.levels = levels;
    options.shop = shop;
    return RunAutoplay(engine, options, out);
}

}  // namespace game
