// The menu driven as a player drives it: taps on named buttons of a headless "GameScene".

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/GameAudioManager.h"
#include "game/control/GameManager.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/SwipeInput.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"

namespace game::test {
namespace {

// Taps the menu's named buttons and checks the result on screen, in the live managers and in the
// saved store. Saved values that a start depends on go into the store first, then Load builds the
// scene from them, and Seconds or Frames let tweens finish before a check reads their outcome. Two
// suites are driven by tables: one replays presses and compares the open screen, the other changes
// settings and loads again to see them return. The store outlives a load but scene objects do not,
// so they are looked up again after each one.
class MenuFlow : public MenuFixture {};

TEST_F(MenuFlow, PlayPlacesTheRockAndLeavingTheLevelBringsTheMenuBackWithTheNextUnplayedLevel) {
    // Has to be stored before Load, which picks the level from it: with 1 saved, level 2 is the
    // one made ready.
    store.SetInt("MaxLevel", 1);
    Load();
    ASSERT_EQ(GameManager::Instance->LoadedLevel(), 2) << "the next unplayed level waits behind the menu";
    EXPECT_EQ(LevelGraphicsManager::Instance->PlayerBall(), nullptr) << "no rock until play";
    int resets = 0;
    // Listening starts after Load, so the count holds just the resets that come from here on, and
    // one tap on play must give exactly one.
    EventManager::StartListening("Reset Level Coins", EventListener::Function([&](const EventArgs&) { ++resets; }, this));

    Tap("PlayButton");
    EXPECT_EQ(resets, 1);
    EXPECT_NE(LevelGraphicsManager::Instance->PlayerBall(), nullptr);
    EXPECT_FALSE(Shown("MenuUI"));
    EXPECT_FALSE(Shown("MenuBars"));
    EXPECT_TRUE(Shown("GameUI"));
    // The half second is a margin past the start time, so the check does not fall on the very
    // frame the rock lands.
    Seconds(Constants::LevelStartTime + 0.5f);
    EXPECT_TRUE(SwipeInput::Instance->CanSwipe()) << "the level is in play once the rock has landed";

    EventManager::TriggerEvent("Exit Level", EventArgs{});
    Seconds(0.6f);
    EXPECT_TRUE(Shown("MenuUI"));
    EXPECT_TRUE(Shown("MenuBars"));
    EXPECT_FALSE(Shown("GameUI"));
    EXPECT_EQ(GameManager::Instance->LoadedLevel(), 2);
    EXPECT_EQ(LevelGraphicsManager::Instance->PlayerBall(), nullptr) << "the rock waits for the next play";
    EXPECT_TRUE(ui.Click("PlayButton").ok) << "and play starts again from the menu";
}

// Presses in order, then what must be open and shown.
struct ToggleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    std::string name;
    std::vector<std::string> presses;
    // 0 is no screen, 1 the shop, 2 customize, 3 the settings and 4 the level selector. The
    // credits have no number of their own: they show while this stays 3.
    int screenOpen;
    std::set<std::string> shown;  // of the windows and the bars, exactly these
};

class ScreenToggles : public MenuFixture, public ::testing::WithParamInterface<ToggleCase> {};

// Each case starts from a fresh Load and taps without waiting in between, so a press may arrive
// while the screen before it is still opening.
TEST_P(ScreenToggles, ButtonsOpenAndCloseTheScreens) {
    const ToggleCase& c = GetParam();
    Load();
    for (const std::string& press : c.presses) Tap(press);
    Frames(1);  // a close completes on the next tween update
    EXPECT_EQ(Menu().ScreenOpen(), c.screenOpen);
    // Every name is checked both ways, so a window left open behind another fails the case too. A
    // name used in a case's shown set but missing from this list would go unchecked.
    for (const char* window : {"ShopWindow", "CustomizeWindow", "SettingsWindow", "LevelSelector", "Credits", "MenuBars"}) {
        EXPECT_EQ(Shown(window), c.shown.count(window) > 0) << window;
    }
}

// Each row gives the state after its last press. In ShopReplacesTheCreditsWithTheSettings the
// presses lead to 3 with the settings, 3 with the credits, then 1 with the shop. The bars are back
// in that last set because they hide for the settings, credits and level selector but stay with
// the shop and customize.
INSTANTIATE_TEST_SUITE_P(
    Menu, ScreenToggles,
    ::testing::Values(
        ToggleCase{"ShopOpens", {"ShopButton"}, 1, {"ShopWindow", "MenuBars"}},
        ToggleCase{"ShopButtonClosesTheOpenShop", {"ShopButton", "ShopButton"}, 0, {"MenuBars"}},
        ToggleCase{"CustomizeReplacesTheShopAtOnce", {"ShopButton", "CustomizeButton"}, 2, {"CustomizeWindow", "MenuBars"}},
        ToggleCase{"SettingsHidesTheBars", {"SettingsButton"}, 3, {"SettingsWindow"}},
        ToggleCase{"HomeClosesSettingsAndTheBarsComeBack", {"SettingsButton", "HomeButton"}, 0, {"MenuBars"}},
        ToggleCase{"HomeWithNothingOpenChangesNothing", {"HomeButton"}, 0, {"MenuBars"}},
        ToggleCase{"SettingsCloseButton", {"SettingsButton", "SettingsCloseButton"}, 0, {"MenuBars"}},
        ToggleCase{"CreditsStandInForSettings", {"SettingsButton", "CreditsButton"}, 3, {"Credits"}},
        ToggleCase{"ClosingTheCreditsGoesBackToTheSettings",
                   {"SettingsButton", "CreditsButton", "CreditsClosedButton"},
                   3,
                   {"SettingsWindow"}},
        ToggleCase{"TheSettingsCloseAfterTheCredits",
                   {"SettingsButton", "CreditsButton", "CreditsClosedButton", "SettingsCloseButton"},
                   0,
                   {"MenuBars"}},
        ToggleCase{"HomeClosesTheCreditsWithTheSettings", {"SettingsButton", "CreditsButton", "HomeButton"}, 0, {"MenuBars"}},
        ToggleCase{"ShopReplacesTheCreditsWithTheSettings",
                   {"SettingsButton", "CreditsButton", "ShopButton"},
                   1,
                   {"ShopWindow", "MenuBars"}},
        ToggleCase{"LevelSelectorOpens", {"LevelSelectButton"}, 4, {"LevelSelector"}},
        ToggleCase{"LevelSelectorCloses", {"LevelSelectButton", "LevelSelectorCloseButton"}, 0, {"MenuBars"}},
        ToggleCase{"ShopCloseButton", {"ShopButton", "ShopCloseButton"}, 0, {"MenuBars"}}),
    [](const auto& p) { return p.param.name; });

// Samples the rock's height before opening, 0.2 seconds into the fall and 0.8 seconds in. Each
// must be lower than the one before, which shows a movement over time and not a jump. After
// closing, the height must equal the first sample again, so that the next opening can repeat the
// fall.
TEST_F(MenuFlow, AScreensRockFallsOntoItsWindowAndGoesBackUpWhenItCloses) {
    Load();
    // Looked up while the shop is still closed, and good for the whole test because the scene is
    // not loaded again.
    auto* rock = Find<engine::RectTransform>("ShopWindow")
                     ->GetTransform()
                     .Find("Rock")
                     ->GetSceneObject()
                     .GetComponent<engine::RectTransform>();
    const float rest = rock->AnchoredPosition().y;
    Tap("ShopButton");
    Seconds(0.2f);
    const float falling = rock->AnchoredPosition().y;
    Seconds(0.6f);
    const float landed = rock->AnchoredPosition().y;
    EXPECT_LT(falling, rest);
    EXPECT_LT(landed, falling);
    Tap("ShopButton");
    Frames(1);
    EXPECT_FLOAT_EQ(rock->AnchoredPosition().y, rest);
}

// What the settings screen shows and saves.
struct SettingsCase {
    std::string name;
    std::vector<std::string> presses;  // on the settings screen
    float volume;
    bool vibration;
    // Defaults to on, so that rows that leave music alone can omit it.
    bool music = true;
};

class SettingsSaved : public MenuFixture, public ::testing::WithParamInterface<SettingsCase> {};

// Checks each setting twice: in the store and the live managers right after the taps, then in the
// sliders and icons of a second load that has nothing but the store to go by.
TEST_P(SettingsSaved, AtOnceAndComeBackOnTheNextStart) {
    const SettingsCase& c = GetParam();
    Load();
    Tap("SettingsButton");
    for (const std::string& press : c.presses) Tap(press);
    EXPECT_FLOAT_EQ(SaveManager::Instance->GetVolume(), c.volume) << "saved the moment it changed";
    // The fallback of -1 tells a missing key from a saved 0. The Defaults row taps no switch and
    // still expects a stored 1.
    EXPECT_EQ(store.GetInt("VibrationStatus", -1), c.vibration ? 1 : 0);
    EXPECT_EQ(SaveManager::Instance->MusicOn(), c.music);
    EXPECT_EQ(GameAudioManager::Instance->MusicOn(), c.music) << "applied the moment it changed";

    Load();  // the game started again
    EXPECT_FLOAT_EQ(SoundSettings().AudioVolume(), c.volume);
    EXPECT_EQ(SoundSettings().VibrationIsEnabled(), c.vibration);
    EXPECT_FLOAT_EQ(Find<engine::Slider>("VolumeSlider")->Value(), c.volume);
    EXPECT_FLOAT_EQ(Find<engine::Slider>("VibrationSlider")->Value(), c.vibration ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(Find<engine::Slider>("MusicSlider")->Value(), c.music ? 1.0f : 0.0f);
    // The music setting reaches the audio manager by the first frame after a start, so one frame
    // runs before the check.
    Frames(1);
    EXPECT_EQ(GameAudioManager::Instance->MusicOn(), c.music) << "applied at the next start";
    // The icon is a separate image, the first child of the button, so the button's own sprite
    // would tell nothing.
    EXPECT_EQ(Find<engine::Image>("MusicButton")->GetTransform().Children().front()->GetSceneObject().GetComponent<engine::Image>()->Sprite(),
              c.music ? engine::Icon::Music : engine::Icon::MusicOff);
    EXPECT_EQ(Find<engine::Image>("SoundButton")
                  ->GetTransform()
                  .Children()
                  .front()
                  ->GetSceneObject()
                  .GetComponent<engine::Image>()
                  ->Sprite(),
              c.volume >= 1.0f ? engine::Icon::Sound : engine::Icon::SoundOff)
        << "the icon shows the loaded setting";
}

// A second tap on the same control undoes the first. BothOffAndSoundBackOn therefore ends at
// volume 1 with vibration off, and SoundOffMusicKept ends with music on and volume 0, which shows
// that the two are kept apart. Music can be switched by its button or its slider, and one row
// covers each.
INSTANTIATE_TEST_SUITE_P(
    Menu, SettingsSaved,
    ::testing::Values(SettingsCase{"Defaults", {}, 1.0f, true}, SettingsCase{"SoundOff", {"SoundButton"}, 0.0f, true},
                      SettingsCase{"VibrationOff", {"VibrationButton"}, 1.0f, false},
                      SettingsCase{"BothOffAndSoundBackOn", {"SoundButton", "VibrationButton", "SoundButton"}, 1.0f, false},
                      SettingsCase{"MusicOffSoundsStay", {"MusicButton"}, 1.0f, true, false},
                      SettingsCase{"MusicOffByItsSwitch", {"MusicSlider"}, 1.0f, true, false},
                      SettingsCase{"SoundOffMusicKept", {"SoundButton", "MusicSlider", "MusicSlider"}, 0.0f, true, true}),
    [](const auto& p) { return p.param.name; });

// Registers the scene again with each value of the flag, then loads it. Unloading at the end of a
// pass lets the next one start from a scene built with its own config.
TEST_F(MenuFlow, TheAdTestPanelIsOnlyInTheSettingsOfADeveloperBuild) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "with developer tools" : "as a player gets it");
        GameSceneConfig config;
        config.levelsFolder = folder;
        config.developerTools = developer;
        GameSceneBuilder::Register(engine.Scenes(), config);
        Load();
        Tap("SettingsButton");
        Seconds(1.0f);
        // Expected in both passes: it proves that the settings are open and within reach, so a
        // missing ad button really means that the panel is absent.
        EXPECT_TRUE(ui.CanTap("ResetButton"));
        EXPECT_EQ(ui.CanTap("AdTestButton"), developer);
        engine.UnloadScenes();
    }
}

// The switch shows the window's mode, whichever way it changed (F11, a browser's Escape or refusal),
// and the mode the player left is saved for the next start.
TEST_F(MenuFlow, TheFullScreenSwitchTurnsTheWindowFullScreenAndFollowsItWhenItChangesElsewhere) {
    // Created before Load, so the window is already there when the menu starts and sets its
    // switch.
    engine::HeadlessPlatform window;
    Load();
    Tap("SettingsButton");
    Seconds(1.0f);
    auto* fullscreen = Find<engine::Slider>("FullscreenSlider");
    ASSERT_NE(fullscreen, nullptr);
    EXPECT_EQ(fullscreen->Value(), 0.0f);

    Tap("FullscreenSlider");
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(store.GetInt("FullScreen", -1), 1);

    // Changes the window without touching the switch. One frame later both the slider and the
    // saved value must have followed.
    window.SetFullscreen(false);  // as F11 would, or Escape in a browser
    Frames(1);
    EXPECT_EQ(fullscreen->Value(), 0.0f) << "the switch follows the window";
    EXPECT_EQ(store.GetInt("FullScreen", -1), 0) << "and the window's mode is what is saved";

    // The window is full screen before the new menu exists, so the new switch has to start at 1
    // without a tap. It is found again by name because the earlier pointer belongs to the old
    // menu.
    window.SetFullscreen(true);
    Restart();
    Tap("SettingsButton");
    EXPECT_EQ(Find<engine::Slider>("FullscreenSlider")->Value(), 1.0f) << "a new menu shows the window as it is";
}

TEST_F(MenuFlow, ResetAsksFirstThenErasesEveryKeyAndQuits) {
    store.SetInt("Coin", 900);
    store.SetInt("MaxLevel", 2);
    Load();
    // AudioVolume is not set by this test, so Load must have written it. SomeOtherKey is a name
    // made up here, and it shows that the reset clears the whole store and not a list of known
    // keys.
    const std::vector<std::string> keys{"Coin", "MaxLevel", "AudioVolume", "ReviewNeverAsk", "SomeOtherKey"};
    store.SetInt("ReviewNeverAsk", 1);
    store.SetString("SomeOtherKey", "kept until a reset");
    Tap("SettingsButton");

    Tap("ResetButton");
    EXPECT_TRUE(Shown("ResetConfirmWindow"));
    Tap("ResetCancelButton");
    EXPECT_FALSE(Shown("ResetConfirmWindow"));
    // Also proves that every key existed before the confirmed reset, without which the later check
    // for missing keys could pass on keys that were never there.
    for (const std::string& key : keys) EXPECT_TRUE(store.HasKey(key)) << "one tap must not wipe progress: " << key;
    EXPECT_FALSE(engine.QuitRequested());

    Tap("ResetButton");
    Tap("ResetConfirmButton");
    for (const std::string& key : keys) EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace game::test
