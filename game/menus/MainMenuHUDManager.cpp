#include "game/menus/MainMenuHUDManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/OsServices.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/PavrelAdManager.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EventManager.h"
#include "game/menus/CoinFormat.h"
#include "game/menus/ToggleableButton.h"
#include "game/menus/UiParticleBurst.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"
#include "game/progression/Wallet.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool OnPhone() {
    const std::string platform = engine::OsServices::PlatformName();
    return platform == "Android" || platform == "iOS";
}

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void MainMenuHUDManager::Awake() { StartRoutine(RewardedAdPoll()); }

void MainMenuHUDManager::Start() {
    ShowBars();
    EnableTapping(TapUnblockDelay);
    if (_setup->rateUsButton)
        _setup->rateUsButton->SetInteractable(engine::ReviewPrompt::Current() && engine::ReviewPrompt::Current()->CanRequest());
    SaveManager* save = SaveManager::Instance;
    SetCoinCounter(save ? save->GetCoinAmount() : 0);
    LevelHud((save ? save->GetMaxLevelPast() : 0) + 1);
    LoadSettings();
    UpdateCustomizeNewIndicator();
}

bool MainMenuHUDManager::RewardedAvailable() {
    return PavrelAdManager::Instance && PavrelAdManager::Instance->IsRewardedAvailable();
}

void MainMenuHUDManager::Click() {
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlayButtonClick();
}

bool MainMenuHUDManager::MenuShown() const { return _setup->menuUI && _setup->menuUI->ActiveSelf(); }

// --- Menu and game ---------------------------------------------------------------------------------

void MainMenuHUDManager::OnPlayTap(bool fromLevelSelect) {
    _playedFromLevelSelect = fromLevelSelect;
    if (_setup->placePlayer) _setup->placePlayer();
    MenuToGame();
    if (PavrelAdManager::Instance) PavrelAdManager::Instance->ShowBanner();
    EventManager::TriggerEvent(events::ResetLevelCoins, EventArgs{});
}

void MainMenuHUDManager::MenuToGame() {
    // The level selector stays open for the player's way back, but out of the level's way: on this
    // canvas it would lie over the level and take its taps.
    if (engine::SceneObject* selector = Screen(LevelSelectorScreen)->window.Get(); selector && selector->ActiveSelf()) {
        _selectorWaitsBehindLevel = true;
        selector->SetActive(false);
    }
    SetShown(_setup->menuUI, false);
    SetShown(_setup->menuBars, false);
    SetShown(_setup->gameUI, true);
}

void MainMenuHUDManager::GameToMenu() {
    SetShown(_setup->menuUI, true);
    // The plate names the level waiting behind the menu, which has moved on since the menu first showed.
    if (SaveManager* save = SaveManager::Instance) LevelHud(save->GetMaxLevelPast() + 1);
    if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(RewardedAvailable());
    if (_playedFromLevelSelect) {
        // The level selector stayed open behind the level, so the player comes back to it.
        if (_selectorWaitsBehindLevel) SetShown(Screen(LevelSelectorScreen)->window, true);
        HideBars();
    } else {
        ShowBars();
        SetShown(Screen(LevelSelectorScreen)->window, false);
    }
    SetShown(_setup->gameUI, false);
    _selectorWaitsBehindLevel = false;
}

// --- Bars ------------------------------------------------------------------------------------------

void MainMenuHUDManager::ShowBars() {
    SetShown(_setup->menuBars, true);
    const ExpManager* exp = ExpManager::Instance();
    if (!exp) return;
    if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(exp->CurrentXPLevel()));
    if (_setup->mainExpSlider) _setup->mainExpSlider->SetValue(exp->GetLevelProgression());
}

void MainMenuHUDManager::HideBars() { SetShown(_setup->menuBars, false); }

void MainMenuHUDManager::UpdateBars(float delay) {
    const ExpManager* exp = ExpManager::Instance();
    if (!exp || !_setup->mainExpSlider) return;
    const int oldLevel = exp->PastXPLevel();
    const int newLevel = exp->CurrentXPLevel();
    const float start = exp->GetLevelProgression(exp->PastXPAmount(), oldLevel);
    const float end = exp->GetLevelProgression(exp->CurrentXPAmount(), newLevel);
    if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(oldLevel));
    engine::Slider& bar = *_setup->mainExpSlider;
    bar.SetValue(start);

    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.SetTarget(*this);
    sequence.AppendInterval(delay);
    if (newLevel <= oldLevel) {
        sequence.Append(engine::Tweens::Value(bar, end, (end - start) * BarFillSecondsPerBar));
        return;
    }
    sequence.Append(engine::Tweens::Value(bar, 1.0f, (1.0f - start) * BarFillSecondsPerBar).OnComplete([this, oldLevel] {
        SetLevelIndicator(oldLevel + 1, 0);
    }));
    sequence.AppendInterval(0.5f);
    for (int i = 2; i <= newLevel - oldLevel; ++i) {
        sequence.Append(engine::Tweens::Value(bar, 1.0f, end * BarFillSecondsPerBar).OnComplete([this, level = oldLevel + i] {
            SetLevelIndicator(level, 0);
        }));
    }
    sequence.Append(engine::Tweens::Value(bar, end, end * BarFillSecondsPerBar));
}

void MainMenuHUDManager::SetLevelIndicator(int currXPLevel, int) {
    if (_setup->mainExpSlider) _setup->mainExpSlider->SetValue(0.0f);
    if (!_setup->mainLevelText) return;
    engine::Transform& label = _setup->mainLevelText->GetTransform();
    engine::Tweens::Scale(label, 1.5f, 0.01f).OnComplete([this, currXPLevel, &label] {
        if (_setup->mainLevelUpAnimation) _setup->mainLevelUpAnimation->Play();
        if (_setup->mainLevelText) _setup->mainLevelText->SetText(std::to_string(currXPLevel));
        engine::Tweens::Scale(label, 1.0f, 0.3f);
    });
}

void MainMenuHUDManager::SetCoinCounter(int counter) {
    if (_setup->mainCoinCounterText) _setup->mainCoinCounterText->SetText(FormatCompactCoins(counter));
}

void MainMenuHUDManager::LevelHud(int level) { UpdateLevelText("-" + std::to_string(level == 0 ? 1 : level)); }

void MainMenuHUDManager::UpdateLevelText(const std::string& info) {
    if (!_setup->levelText) return;
    if (auto* label = _setup->levelText->GetComponent<engine::Text>()) label->SetText(info);
}

void MainMenuHUDManager::SetCustomizeHasNewItems(bool hasNewItems) {
    _customizeHasNewItems = hasNewItems;
    UpdateCustomizeNewIndicator();
}

void MainMenuHUDManager::UpdateCustomizeNewIndicator() {
    SetShown(_setup->customizeButtonNewItemIndicator, _customizeHasNewItems);
}

// --- Screens ---------------------------------------------------------------------------------------

const MainMenuHUDManager::MenuScreen* MainMenuHUDManager::Screen(int code) const {
    if (code < ShopScreen || code > LevelSelectorScreen) return nullptr;
    return &_setup->screens[static_cast<size_t>(code - 1)];
}

void MainMenuHUDManager::OpenScreen(int code) {
    if (_screenOpen == code) {
        CloseScreen(code);
        return;
    }
    const bool overMenuOnly = code == ShopScreen || code == CustomizeScreen;
    if (!overMenuOnly || MenuShown()) EmitTapParticles();
    ResetRocks();
    _screenOpen = code;
    const MenuScreen& screen = *Screen(code);
    SetShown(screen.window, true);
    // Over a level the HUD's bar already shows the coins and the level: the menu's would sit on it.
    if (overMenuOnly && MenuShown()) {
        ShowBars();
    } else {
        HideBars();
    }
    Click();
    if (!screen.rock) return;
    engine::RectTransform& rock = *screen.rock;
    engine::Tweens::AnchorPosY(rock, screen.rockTop, _setup->uiRockFallTime).SetEase(engine::Ease::InExpo).OnComplete([&rock] {
        engine::Transform& t = rock.GetTransform();
        engine::Tweens::LocalJump(t, t.LocalPosition(), 15.0f, 1, 0.15f);
        if (GameAudioManager::Instance) GameAudioManager::Instance->PlayRockCrash();
    });
}

void MainMenuHUDManager::CloseScreen(int code) {
    const bool overMenuOnly = code == ShopScreen || code == CustomizeScreen;
    if ((overMenuOnly && MenuShown()) || code == SettingsScreen) EmitTapParticles();
    Click();
    _screenOpen = NoScreen;
    const MenuScreen* screen = Screen(code);
    auto finish = [this, code, window = screen ? screen->window : engine::Ref<engine::SceneObject>()] {
        if (window) window->SetActive(false);
        if (code == SettingsScreen) SetShown(_setup->credits, false);  // the bar's buttons reach past them
        if (code == SettingsScreen || code == LevelSelectorScreen) ShowBars();
    };
    if (!screen || !screen->rock) {
        finish();
        return;
    }
    // Without a tween manager no tween runs, and the screen must still close.
    const engine::TweenHandle back = engine::Tweens::AnchorPosY(*screen->rock, screen->rockBottom, 0.0f).OnComplete(finish);
    if (!back) finish();
}

void MainMenuHUDManager::ResetRocks() {
    for (const MenuScreen& screen : _setup->screens) {
        if (engine::RectTransform* rock = screen.rock.Get()) {
            // A fall still on its way would land the rock of a screen that is gone.
            engine::Tweens::KillTarget(rock);
            engine::Tweens::KillTarget(&rock->GetTransform());
            glm::vec2 position = rock->AnchoredPosition();
            position.y = screen.rockBottom;
            rock->SetAnchoredPosition(position);
        }
        SetShown(screen.window, false);
    }
    SetShown(_setup->credits, false);
}

void MainMenuHUDManager::OnShopButtonPress() { OpenScreen(ShopScreen); }
void MainMenuHUDManager::OnShopCloseButtonPress() { CloseScreen(ShopScreen); }
void MainMenuHUDManager::OnCustomizeButtonPress() { OpenScreen(CustomizeScreen); }
void MainMenuHUDManager::OnCustomizeCloseButtonPress() { CloseScreen(CustomizeScreen); }
void MainMenuHUDManager::OnSettingsButtonPress() { OpenScreen(SettingsScreen); }
void MainMenuHUDManager::OnSettingsCloseButtonPress() { CloseScreen(SettingsScreen); }

void MainMenuHUDManager::OnLevelSelectorPress() {
    FloatingButtonPressAnimation(_setup->levelSelectButton.Get());
    OpenScreen(LevelSelectorScreen);
}

void MainMenuHUDManager::OnLevelSelectorCloseButtonPress() { CloseScreen(LevelSelectorScreen); }

void MainMenuHUDManager::OnHomeButtonPress() {
    ShowBars();
    if (_screenOpen != NoScreen) {
        CloseScreen(_screenOpen);
        return;
    }
    EmitTapParticles();
    Click();
}

void MainMenuHUDManager::OnCreditsPressed() {
    Click();
    EmitTapParticles();
    SetShown(Screen(SettingsScreen)->window, false);
    SetShown(_setup->credits, true);
}

void MainMenuHUDManager::OnCreditsClosed() {
    Click();
    SetShown(_setup->credits, false);
    // The credits stand in for the settings they were opened from; closing them goes back there.
    if (_screenOpen == SettingsScreen) SetShown(Screen(SettingsScreen)->window, true);
}

// --- Settings --------------------------------------------------------------------------------------

void MainMenuHUDManager::LoadSettings() {
    SaveManager* save = SaveManager::Instance;
    const float volume = save ? save->GetVolume() : 1.0f;
    const bool vibration = save ? save->_vibrationStatus : true;
    _audioVolume = volume;
    _vibrationIsEnabled = vibration;
    if (GameAudioManager::Instance) GameAudioManager::Instance->SetAudioVolume(volume);
    // Without notifying: loading the settings is not a change to save or to spark at.
    if (_setup->volumeSlider) _setup->volumeSlider->SetValueWithoutNotify(volume);
    if (_setup->vibrationSlider) _setup->vibrationSlider->SetValueWithoutNotify(vibration ? 1.0f : 0.0f);
    if (_setup->soundIcon) _setup->soundIcon->ShowActive(volume >= 1.0f);
    if (_setup->vibrationIcon) _setup->vibrationIcon->ShowActive(vibration);
}

void MainMenuHUDManager::SaveSettings() {
    SaveVolume();
    SaveVibration();
}

void MainMenuHUDManager::SaveVolume() {
    if (SaveManager::Instance) SaveManager::Instance->SaveVolume(_audioVolume);
}

void MainMenuHUDManager::SaveVibration() {
    if (SaveManager::Instance) SaveManager::Instance->SaveVibrationStatus(_vibrationIsEnabled);
}

void MainMenuHUDManager::OnVolumeChange() {
    EmitTapParticles();
    if (_setup->volumeSlider) _audioVolume = _setup->volumeSlider->Value();
    if (GameAudioManager::Instance) GameAudioManager::Instance->SetAudioVolume(_audioVolume);
    SaveVolume();
}

void MainMenuHUDManager::OnVibrationChange() {
    EmitTapParticles();
    _vibrationIsEnabled = _setup->vibrationSlider && _setup->vibrationSlider->Value() == 1.0f;
    if (_vibrationIsEnabled) engine::Haptics::Impact(engine::HapticStyle::Selection);
    SaveVibration();
}

// --- Rewards and rating ----------------------------------------------------------------------------

MainMenuHUDManager::RewardRange MainMenuHUDManager::RewardRangeFor(int maxLevelPast) {
    if (maxLevelPast < 20) return {25, 75};
    if (maxLevelPast < 40) return {200, 300};
    return {300, 600};
}

engine::Routine MainMenuHUDManager::RewardedAdPoll() {
    // Once a video has been ready the button follows the reward results and the returns to the menu.
    for (;;) {
        co_await engine::WaitForSeconds(RewardedPollInterval);
        if (RewardedAvailable()) {
            if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(true);
            co_return;
        }
    }
}

void MainMenuHUDManager::OnRewardedAdPressed() {
    if (_setup->rewardedAdButton) FloatingButtonPressAnimation(&_setup->rewardedAdButton->GetSceneObject());
    Click();
    EmitTapParticles();
    if (RewardedAvailable()) {
        const engine::Ref<MainMenuHUDManager> self(this);
        PavrelAdManager::Instance->ShowRewardedAd(
            [self] {
                if (self) self->RewardSuccess();
            },
            [self] {
                if (self) self->RewardFailed();
            });
        return;
    }
    RewardFailed();
    if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(false);
}

void MainMenuHUDManager::RewardSuccess() {
    HideBars();
    SetShown(_setup->rewardSuccess, true);
    const int maxLevelPast = SaveManager::Instance ? SaveManager::Instance->GetMaxLevelPast() : 0;
    const RewardRange range = RewardRangeFor(maxLevelPast);
    const int amount = engine::Random::Range(range.first, range.last);
    if (Wallet* wallet = _setup->wallet.Get()) wallet->Gift(amount);
    if (_setup->rewardSuccessCoinText) _setup->rewardSuccessCoinText->SetText("+" + std::to_string(amount));
    ResetRewardedButton();
}

void MainMenuHUDManager::RewardFailed() {
    HideBars();
    SetShown(_setup->rewardFailed, true);
    ResetRewardedButton();
}

void MainMenuHUDManager::ResetRewardedButton() {
    if (_setup->rewardedAdButton) _setup->rewardedAdButton->SetInteractable(RewardedAvailable());
}

void MainMenuHUDManager::OnHideRewardPressed() {
    Click();
    SetShown(_setup->rewardFailed, false);
    SetShown(_setup->rewardSuccess, false);
    ShowBars();
}

void MainMenuHUDManager::OnRateUsButtonPressed() {
    if (_setup->rateUsButton) FloatingButtonPressAnimation(&_setup->rateUsButton->GetSceneObject());
    engine::ReviewPrompt* prompt = engine::ReviewPrompt::Current();
    if (engine::OsServices::PlatformName() == "iOS") {
        // The store's own prompt tells nothing back; a first request of the year earns the coins.
        if (_setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
        const int usedBefore = prompt ? prompt->RequestsThisYear() : 0;
        if (prompt) prompt->Request([](engine::ReviewAnswer) {});
        if (usedBefore <= 0) RewardSuccess();
        return;
    }
    const engine::Ref<MainMenuHUDManager> self(this);
    const bool opened = prompt && prompt->Request([self](engine::ReviewAnswer answer) {
        if (self) self->RatingCallback(answer);
    });
    // A prompt that may not open now would leave the button promising something it cannot do.
    if (!opened && _setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
}

void MainMenuHUDManager::RatingCallback(engine::ReviewAnswer answer) {
    if (_setup->rateUsButton) _setup->rateUsButton->SetInteractable(false);
    if (answer == engine::ReviewAnswer::Rate) RewardSuccess();
    if (answer == engine::ReviewAnswer::Refuse && engine::ReviewPrompt::Current())
        engine::ReviewPrompt::Current()->NeverAskAgain();
}

// --- Reset progress --------------------------------------------------------------------------------

void MainMenuHUDManager::OnResetButtonPress() {
    Click();
    SetShown(_setup->resetConfirmWindow, true);
}

void MainMenuHUDManager::OnResetCancelTap() {
    Click();
    SetShown(_setup->resetConfirmWindow, false);
}

void MainMenuHUDManager::OnResetConfirmTap() {
    Click();
    if (OnPhone()) engine::Haptics::Impact(engine::HapticStyle::Medium);
    engine::Log::Info("Erasing every saved key and quitting");
    if (SaveManager::Instance) SaveManager::Instance->DeletePlayerProfile();
    engine::OsServices::Quit();
}

// --- Other controls --------------------------------------------------------------------------------

void MainMenuHUDManager::OnAdSettingsPressed() {
    Click();
    EmitTapParticles();
}

void MainMenuHUDManager::OnAdTestPressed() {
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene("AdCheck");
}

void MainMenuHUDManager::OnLevelSkinNumberSet() {
    if (_setup->levelSkinDropdown && LevelGraphicsManager::Instance)
        LevelGraphicsManager::Instance->SetLevelMaterials(_setup->levelSkinDropdown->Value());
}

void MainMenuHUDManager::SkinSelect(int selectedSkin) {
    if (SkinManager* skins = SkinManager::Instance()) skins->ChangePlayerSkin(selectedSkin);
}

void MainMenuHUDManager::EnableTapping(float delay) { StartRoutine(DelayedEnableTapping(delay)); }

engine::Routine MainMenuHUDManager::DelayedEnableTapping(float delay) {
    co_await engine::WaitForSeconds(delay);
    SetShown(_setup->tapBlocker, false);
}

void MainMenuHUDManager::EmitTapParticles() {
    engine::Log::Info("Emitting tap particles");
    if (engine::Input::TouchCount() == 0 || !_setup->tapParticles || !_setup->canvas) return;
    auto* canvasRect = _setup->canvas->GetComponent<engine::RectTransform>();
    if (!canvasRect) return;
    // The burst is anchored at the canvas's middle; the touch is in the canvas's own space.
    const glm::vec2 local = canvasRect->ScreenToLocal(engine::Input::GetTouch(0).position) - canvasRect->LocalRect().Center();
    engine::SceneObject* burst = GetScene().Instantiate(_setup->tapParticles, &_setup->canvas->GetTransform());
    if (auto* rect = burst ? burst->GetComponent<engine::RectTransform>() : nullptr) rect->SetAnchoredPosition(local);
}

void MainMenuHUDManager::FloatingButtonPressAnimation(engine::SceneObject* button) {
    if (!button) return;
    engine::Transform& t = button->GetTransform();
    // A press that lands while the last one still wobbles starts from the resting size.
    engine::Tweens::CompleteTarget(&t);
    engine::Tweens::PunchScale(t, {-0.3f, -0.3f, 0.0f}, 0.4f, 3, 0.3f);
}

}  // namespace game
