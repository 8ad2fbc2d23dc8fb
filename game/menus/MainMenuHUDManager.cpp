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
#include "game/core/LevelManager.h"
#include "game/screens/CoinFormat.h"
#include "game/menus/ToggleableButton.h"
#include "game/screens/UiParticleBurst.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/SaveManager.h"
#include "game/progression/SkinManager.h"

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

void MainMenuHUDManager::Awake() {
    if (Instance != nullptr) return;
    Instance = this;
    StartRoutine(RewardedAdPoll());
}

void MainMenuHUDManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainMenuHUDManager::Start() {
    ShowBars();
    EnableTapping(TapUnblockDelay);
    if (_rateUsButton) _rateUsButton->SetInteractable(engine::ReviewPrompt::Current() && engine::ReviewPrompt::Current()->CanRequest());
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

bool MainMenuHUDManager::MenuShown() const { return _menuUI && _menuUI->ActiveSelf(); }

// --- Menu and game ---------------------------------------------------------------------------------

void MainMenuHUDManager::OnPlayTap(bool fromLevelSelect) {
    _playedFromLevelSelect = fromLevelSelect;
    if (LevelManager::Instance) LevelManager::Instance->PlacePlayer();
    MenuToGame();
    if (PavrelAdManager::Instance) PavrelAdManager::Instance->ShowBanner();
    EventManager::TriggerEvent("Reset Level Coins", EventArgs{});
}

void MainMenuHUDManager::MenuToGame() {
    SetShown(_menuUI, false);
    SetShown(_menuBars, false);
    SetShown(_gameUI, true);
}

void MainMenuHUDManager::GameToMenu() {
    SetShown(_menuUI, true);
    // The plate names the level waiting behind the menu, which has moved on since the menu first showed.
    if (SaveManager* save = SaveManager::Instance) LevelHud(save->GetMaxLevelPast() + 1);
    if (_rewardedAdButton) _rewardedAdButton->SetInteractable(RewardedAvailable());
    if (_playedFromLevelSelect) {
        // The level selector stayed open under the level, so the player comes back to it.
        HideBars();
    } else {
        ShowBars();
        SetShown(_levelSelector, false);
    }
    SetShown(_gameUI, false);
}

// --- Bars ------------------------------------------------------------------------------------------

void MainMenuHUDManager::ShowBars() {
    SetShown(_menuBars, true);
    const ExpManager* exp = ExpManager::Instance();
    if (!exp) return;
    if (_mainLevelText) _mainLevelText->SetText(std::to_string(exp->CurrentXPLevel()));
    if (_mainExpSlider) _mainExpSlider->SetValue(exp->GetLevelProgression());
}

void MainMenuHUDManager::HideBars() { SetShown(_menuBars, false); }

void MainMenuHUDManager::UpdateBars(float delay) {
    const ExpManager* exp = ExpManager::Instance();
    if (!exp || !_mainExpSlider) return;
    const int oldLevel = exp->PastXPLevel();
    const int newLevel = exp->CurrentXPLevel();
    const float start = exp->GetLevelProgression(exp->PastXPAmount(), oldLevel);
    const float end = exp->GetLevelProgression(exp->CurrentXPAmount(), newLevel);
    if (_mainLevelText) _mainLevelText->SetText(std::to_string(oldLevel));
    engine::Slider& bar = *_mainExpSlider;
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
    if (_mainExpSlider) _mainExpSlider->SetValue(0.0f);
    if (!_mainLevelText) return;
    engine::Transform& label = _mainLevelText->GetTransform();
    engine::Tweens::Scale(label, 1.5f, 0.01f).OnComplete([this, currXPLevel, &label] {
        if (_mainLevelUpAnimation) _mainLevelUpAnimation->Play();
        if (_mainLevelText) _mainLevelText->SetText(std::to_string(currXPLevel));
        engine::Tweens::Scale(label, 1.0f, 0.3f);
    });
}

void MainMenuHUDManager::SetCoinCounter(int counter) {
    if (_mainCoinCounterText) _mainCoinCounterText->SetText(FormatCompactCoins(counter));
}

void MainMenuHUDManager::LevelHud(int level) { UpdateLevelText("-" + std::to_string(level == 0 ? 1 : level)); }

void MainMenuHUDManager::UpdateLevelText(const std::string& info) {
    if (!_levelText) return;
    if (auto* label = _levelText->GetComponent<engine::Text>()) label->SetText(info);
}

void MainMenuHUDManager::UpdateCustomizeNewIndicator() {
    // The badge follows the shop's new items; until the shop is in the game there are none.
    SetShown(_customizeButtonNewItemIndicator, false);
}

// --- Screens ---------------------------------------------------------------------------------------

MainMenuHUDManager::ScreenParts MainMenuHUDManager::Parts(int code) const {
    switch (code) {
        case ShopScreen: return {_shopWindow.Get(), _shopRock.Get(), _shopRockTop, _shopRockBottom};
        case CustomizeScreen: return {_customizeWindow.Get(), _customizeRock.Get(), _customizeRockTop, _customizeRockBottom};
        case SettingsScreen: return {_settingsWindow.Get(), _settingsRock.Get(), _settingsRockTop, _settingsRockBottom};
        case LevelSelectorScreen: return {_levelSelector.Get(), _levelSelectorRock.Get(), _levelSelectorTop, _levelSelectorBottom};
        default: return {nullptr, nullptr, 0.0f, 0.0f};
    }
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
    const ScreenParts parts = Parts(code);
    if (parts.window) parts.window->SetActive(true);
    if (overMenuOnly) {
        ShowBars();
    } else {
        HideBars();
    }
    Click();
    if (!parts.rock) return;
    engine::RectTransform& rock = *parts.rock;
    engine::Tweens::AnchorPosY(rock, parts.top, _uiRockFallTime).SetEase(engine::Ease::InExpo).OnComplete([&rock] {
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
    const ScreenParts parts = Parts(code);
    auto finish = [this, code, window = engine::Ref<engine::SceneObject>(parts.window)] {
        if (window) window->SetActive(false);
        if (code == SettingsScreen || code == LevelSelectorScreen) ShowBars();
    };
    if (!parts.rock) {
        finish();
        return;
    }
    // Without a tween manager no tween runs, and the screen must still close.
    const engine::TweenHandle back = engine::Tweens::AnchorPosY(*parts.rock, parts.bottom, 0.0f).OnComplete(finish);
    if (!back) finish();
}

void MainMenuHUDManager::ResetRocks() {
    for (const int code : {ShopScreen, CustomizeScreen, SettingsScreen, LevelSelectorScreen}) {
        const ScreenParts parts = Parts(code);
        if (parts.rock) {
            // A fall still on its way would land the rock of a screen that is gone.
            engine::Tweens::KillTarget(parts.rock);
            engine::Tweens::KillTarget(&parts.rock->GetTransform());
            glm::vec2 position = parts.rock->AnchoredPosition();
            position.y = parts.bottom;
            parts.rock->SetAnchoredPosition(position);
        }
        if (parts.window) parts.window->SetActive(false);
    }
}

void MainMenuHUDManager::OnShopButtonPress() { OpenScreen(ShopScreen); }
void MainMenuHUDManager::OnShopCloseButtonPress() { CloseScreen(ShopScreen); }
void MainMenuHUDManager::OnCustomizeButtonPress() { OpenScreen(CustomizeScreen); }
void MainMenuHUDManager::OnCustomizeCloseButtonPress() { CloseScreen(CustomizeScreen); }
void MainMenuHUDManager::OnSettingsButtonPress() { OpenScreen(SettingsScreen); }
void MainMenuHUDManager::OnSettingsCloseButtonPress() { CloseScreen(SettingsScreen); }

void MainMenuHUDManager::OnLevelSelectorPress() {
    FloatingButtonPressAnimation(_levelSelectButton.Get());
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
    SetShown(_settingsWindow, false);
    SetShown(_credits, true);
}

void MainMenuHUDManager::OnCreditsClosed() {
    Click();
    SetShown(_credits, false);
    _screenOpen = NoScreen;
    ResetRocks();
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
    if (_volumeSlider) _volumeSlider->SetValueWithoutNotify(volume);
    if (_vibrationSlider) _vibrationSlider->SetValueWithoutNotify(vibration ? 1.0f : 0.0f);
    if (_soundIcon) _soundIcon->ShowActive(volume >= 1.0f);
    if (_vibrationIcon) _vibrationIcon->ShowActive(vibration);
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
    if (_volumeSlider) _audioVolume = _volumeSlider->Value();
    if (GameAudioManager::Instance) GameAudioManager::Instance->SetAudioVolume(_audioVolume);
    SaveVolume();
}

void MainMenuHUDManager::OnVibrationChange() {
    EmitTapParticles();
    _vibrationIsEnabled = _vibrationSlider && _vibrationSlider->Value() == 1.0f;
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
            if (_rewardedAdButton) _rewardedAdButton->SetInteractable(true);
            co_return;
        }
    }
}

void MainMenuHUDManager::OnRewardedAdPressed() {
    if (_rewardedAdButton) FloatingButtonPressAnimation(&_rewardedAdButton->GetSceneObject());
    Click();
    EmitTapParticles();
    if (RewardedAvailable()) {
        const engine::Ref<MainMenuHUDManager> self(this);
        PavrelAdManager::Instance->ShowRewardedAd([self] { if (self) self->RewardSuccess(); },
                                                  [self] { if (self) self->RewardFailed(); });
        return;
    }
    RewardFailed();
    if (_rewardedAdButton) _rewardedAdButton->SetInteractable(false);
}

void MainMenuHUDManager::RewardSuccess() {
    HideBars();
    SetShown(_rewardSuccess, true);
    const int maxLevelPast = SaveManager::Instance ? SaveManager::Instance->GetMaxLevelPast() : 0;
    const RewardRange range = RewardRangeFor(maxLevelPast);
    const int amount = engine::Random::Range(range.first, range.last);
    EventManager::TriggerEvent("Changed Coin Amount", EventArgs{}.Set("coinAmount", amount));
    if (_rewardSuccessCoinText) _rewardSuccessCoinText->SetText("+" + std::to_string(amount));
    ResetRewardedButton();
}

void MainMenuHUDManager::RewardFailed() {
    HideBars();
    SetShown(_rewardFailed, true);
    ResetRewardedButton();
}

void MainMenuHUDManager::ResetRewardedButton() {
    if (_rewardedAdButton) _rewardedAdButton->SetInteractable(RewardedAvailable());
}

void MainMenuHUDManager::OnHideRewardPressed() {
    Click();
    SetShown(_rewardFailed, false);
    SetShown(_rewardSuccess, false);
    ShowBars();
}

void MainMenuHUDManager::OnRateUsButtonPressed() {
    if (_rateUsButton) FloatingButtonPressAnimation(&_rateUsButton->GetSceneObject());
    engine::ReviewPrompt* prompt = engine::ReviewPrompt::Current();
    if (engine::OsServices::PlatformName() == "iOS") {
        // The store's own prompt tells nothing back; a first request of the year earns the coins.
        if (_rateUsButton) _rateUsButton->SetInteractable(false);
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
    if (!opened && _rateUsButton) _rateUsButton->SetInteractable(false);
}

void MainMenuHUDManager::RatingCallback(engine::ReviewAnswer answer) {
    if (_rateUsButton) _rateUsButton->SetInteractable(false);
    if (answer == engine::ReviewAnswer::Rate) RewardSuccess();
    if (answer == engine::ReviewAnswer::Refuse && engine::ReviewPrompt::Current()) engine::ReviewPrompt::Current()->NeverAskAgain();
}

// --- Reset progress --------------------------------------------------------------------------------

void MainMenuHUDManager::OnResetButtonPress() {
    Click();
    SetShown(_resetConfirmWindow, true);
}

void MainMenuHUDManager::OnResetCancelTap() {
    Click();
    SetShown(_resetConfirmWindow, false);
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
    if (_levelSkinDropdown && LevelGraphicsManager::Instance) LevelGraphicsManager::Instance->SetLevelMaterials(_levelSkinDropdown->Value());
}

void MainMenuHUDManager::SkinSelect(int selectedSkin) {
    if (SkinManager* skins = SkinManager::Instance()) skins->ChangePlayerSkin(selectedSkin);
}

void MainMenuHUDManager::EnableTapping(float delay) { StartRoutine(DelayedEnableTapping(delay)); }

engine::Routine MainMenuHUDManager::DelayedEnableTapping(float delay) {
    co_await engine::WaitForSeconds(delay);
    SetShown(_tapBlocker, false);
}

void MainMenuHUDManager::EmitTapParticles() {
    engine::Log::Info("Emitting tap particles");
    if (engine::Input::TouchCount() == 0 || !_tapParticles || !_canvas) return;
    auto* canvasRect = _canvas->GetComponent<engine::RectTransform>();
    if (!canvasRect) return;
    const glm::vec2 local = canvasRect->ScreenToLocal(engine::Input::GetTouch(0).position);
    engine::SceneObject* burst = GetScene().Instantiate(_tapParticles, &_canvas->GetTransform());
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
