// Playing every window with the keys, as a player without a pointer does, in a tall and a wide
// window: where the focus starts, where each arrow takes it from there, and that it never leaves
// the window on top (the menu's bar stays tappable beside the menu's screens, but not by the keys).

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiNavigator.h"

namespace game::test {
namespace {

using engine::NavKey;

struct Shape {
    const char* name;
    glm::ivec2 size;
};

// Where the focus goes from the main action; "=" stays on it.
struct Moves {
    const char* start;
    const char* left;
    const char* right;
    const char* up;
    const char* down;
};

class KeyFocus : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
protected:
    KeyFocus() {
        engine::Screen::SetSize(GetParam().size);
        ui.SetScreenSize(glm::vec2(GetParam().size));
    }
    bool Tall() const { return GetParam().size.y > GetParam().size.x; }

    std::string Focused() {
        engine::Selectable* s = ui.Navigator().Shown();
        return s ? s->GetSceneObject().Name() : "-";
    }
    void Key(NavKey key) {
        ui.Navigator().Refresh();  // as each frame does
        ui.Navigator().Press(key);
        Frames(1);
    }
    // From a pointer's last tap (no focus shown), the first key shows the focus where it starts.
    void StartAfresh() {
        ui.Navigator().PointerPressed();
        Key(NavKey::Down);
    }
    // Checks the start and one press of each arrow from it, and that four presses of any arrow keep
    // the focus inside `window` (the whole screen when null).
    void Check(const std::string& screen, const Moves& expected, const char* window) {
        Frames(2);
        StartAfresh();
        EXPECT_EQ(Focused(), expected.start) << screen << ": the focus starts elsewhere";
        const struct {
            NavKey key;
            const char* name;
            const char* to;
        } arrows[] = {{NavKey::Left, "Left", expected.left},
                      {NavKey::Right, "Right", expected.right},
                      {NavKey::Up, "Up", expected.up},
                      {NavKey::Down, "Down", expected.down}};
        for (const auto& arrow : arrows) {
            StartAfresh();
            Key(arrow.key);
            const std::string to = std::string(arrow.to) == "=" ? expected.start : arrow.to;
            EXPECT_EQ(Focused(), to) << screen << ": " << arrow.name << " from " << expected.start;
            if (!window) continue;
            const engine::SceneObject* root = Find(window);
            ASSERT_NE(root, nullptr) << window;
            for (int press = 0; press < 4; ++press) {
                Key(arrow.key);
                engine::Selectable* s = ui.Navigator().Shown();
                ASSERT_NE(s, nullptr) << screen;
                bool inside = false;
                for (const engine::Transform* t = &s->GetTransform(); t && !inside; t = t->Parent()) inside = t == &root->GetTransform();
                EXPECT_TRUE(inside) << screen << ": " << arrow.name << " took the focus out of the window to " << Focused();
            }
        }
        ui.Navigator().PointerPressed();
    }
};

TEST_P(KeyFocus, EachMenuWindowStartsOnItsMainActionAndKeepsTheFocus) {
    WriteTwoMoveLevel();
    Load();
    Seconds(1.5f);
    // Left from PLAY reaches the button to its left: the daily spin's beside it in a wide window; in
    // a tall one, where nothing shares its row, the bar's first button down to the left.
    Check("menu", Tall() ? Moves{"PlayButton", "ShopButton", "LevelSelectButton", "LevelSelectButton", "CustomizeButton"}
                         : Moves{"PlayButton", "DailyRewardButton", "=", "=", "LevelSelectButton"},
          nullptr);
    const struct {
        const char* open;
        const char* window;
        Moves moves;
        const char* close;
    } windows[] = {
        {"ShopButton", "ShopWindow", {"ShopFreeCoinsButton", "=", "ShopCloseButton", "ShopCloseButton", "ShopDailyRewardButton"}, "ShopCloseButton"},
        {"CustomizeButton", "CustomizeWindow", {"SkinButton0", "=", "CustomizeCloseButton", "CustomizeCloseButton", "="}, "CustomizeCloseButton"},
        {"LevelSelectButton", "LevelSelector", {"SelectMaxLevelButton", "=", "LevelSelectorCloseButton", "LevelButton1", "="},
         "LevelSelectorCloseButton"},
        {"SettingsButton", "SettingsWindow", {"SoundButton", "=", "VolumeSlider", "=", "MusicButton"}, "SettingsCloseButton"},
    };
    for (const auto& w : windows) {
        Click(w.open);
        Seconds(1.0f);
        Check(w.open, w.moves, w.window);
        Click(w.close);
        Seconds(1.0f);
    }
    // A dialog over the settings: the safe answer first, and the settings under it out of reach.
    Click("SettingsButton");
    Seconds(1.0f);
    Click("ResetButton");
    Seconds(1.0f);
    Check("reset", {"ResetCancelButton", "=", "ResetConfirmButton", "=", "="}, "ResetConfirmWindow");
}

TEST_P(KeyFocus, ThePauseWindowStartsOnResumeAndTheLevelsCardOnNextLevel) {
    WriteTwoMoveLevel();
    Load();
    Play();
    Seconds(2.0f);
    Click("OpenPauseWindowButton");
    Seconds(1.0f);
    // Down from nothing reaches Resume, and from there the rest of the window in order.
    Check("pause", {"ClosePauseWindowButton", "=", "=", "=", "RestartButton"}, "PauseWindow");
    StartAfresh();
    Key(NavKey::Down);
    Key(NavKey::Down);
    EXPECT_EQ(Focused(), "BackToMenuButton");
    Key(NavKey::Down);
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "PauseMusicButton");
    Click("ClosePauseWindowButton");
    Seconds(0.5f);

    WinTwoMoveLevel();
    for (int i = 0; i < 900 && !Card().ContinueButtonsShown(); ++i) {
        if (Shown("LevelUpPopup")) Click("HideLevelUpPopupButton");
        Frames(1);
    }
    Seconds(1.0f);
    Check("level complete", {"ContinueButton", "RestartLevelButton", "BackToMenuButton", "RewardedButton", "="}, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeyFocus, ::testing::Values(Shape{"Tall540x960", {540, 960}}, Shape{"Wide1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
