// Taps and drags reach the topmost control under the finger, and the game learns which gestures the
// interface took.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace uitest {
namespace {

using namespace engine;

class UiRouting : public UiFixture {
protected:
    UiRouting() { canvas = CreateCanvas(scene(), "Canvas"); }

    // A 200x100 (reference units) button centred at `position` from the canvas centre, counting clicks.
    Button* MakeButton(const std::string& name, glm::vec2 position, int& clicks, Transform* parent = nullptr) {
        Button* b = CreateButton(scene(), name, parent ? parent : &canvas->GetTransform(), name, {200.0f, 100.0f}, Rgb(0x00FF00));
        b->GetComponent<RectTransform>()->SetAnchoredPosition(position);
        b->OnClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Screen pixels (540x960) of a point given from the canvas centre in reference units.
    static glm::vec2 Screen(glm::vec2 reference) { return glm::vec2(270.0f, 480.0f) + reference * 0.5f; }

    Canvas* canvas = nullptr;
};

TEST_F(UiRouting, TapOnAButtonClicksItAndIsNotASwipe) {
    int clicks = 0;
    MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    EXPECT_TRUE(Tap(Screen({0.0f, 0.0f})));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.ConsumedThisGesture());

    EXPECT_FALSE(Tap(Screen({0.0f, 400.0f})));  // empty screen: the level's
    EXPECT_FALSE(ui.ConsumedThisGesture());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRouting, NoClickWhenNotInteractableButTheTapIsStillTheInterfaces) {
    int clicks = 0;
    Button* button = MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    button->SetInteractable(false);
    EXPECT_TRUE(Tap(Screen({0.0f, 0.0f})));
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    canvas->GetSceneObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(clicks, 0) << "a canvas group above switches the button off";
}

TEST_F(UiRouting, ReleasingAwayFromTheButtonDoesNotClick) {
    int clicks = 0;
    MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    Down(Screen({0.0f, 0.0f}));
    Move(Screen({300.0f, 300.0f}));
    Up(Screen({300.0f, 300.0f}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiRouting, TheTopmostElementTakesTheTap) {
    int below = 0, above = 0;
    MakeButton("Below", {0.0f, 0.0f}, below);
    MakeButton("Above", {50.0f, 0.0f}, above);  // a later sibling draws over the first
    Tap(Screen({20.0f, 0.0f}));
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    Tap(Screen({-80.0f, 0.0f}));
    EXPECT_EQ(below, 1) << "where only the first one is";

    // A window (an image, no control) on a canvas sorted above stops taps from reaching the buttons.
    Canvas* popup = CreateCanvas(scene(), "Popup", 10);
    CreatePanel(scene(), "Window", &popup->GetTransform(), {600.0f, 600.0f});
    EXPECT_TRUE(Tap(Screen({20.0f, 0.0f})));
    EXPECT_EQ(above, 1);

    // Unless it lets taps through.
    popup->GetSceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap(Screen({20.0f, 0.0f}));
    EXPECT_EQ(above, 2);
}

TEST_F(UiRouting, ADragOnTheScrollViewScrollsItWithoutClickingTheButtonUnderTheFinger) {
    ScrollRect* scroll = CreateScrollView(scene(), "Scroll", &canvas->GetTransform(), {600.0f, 600.0f});
    RectTransform* content = scroll->Content();
    GridLayoutGroup* grid = content->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({300.0f, 200.0f});
    grid->SetColumnCount(2);
    grid->SetFitHeight(true);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) MakeButton("Level " + std::to_string(i), {}, clicks, &content->GetTransform());
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    // Finger up by 100 window pixels = 200 reference units.
    Drag(Screen({0.0f, 0.0f}), Screen({0.0f, 200.0f}), 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.ConsumedThisGesture());
    EXPECT_NEAR(content->AnchoredPosition().y, 200.0f, 1.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / (1000.0f - 600.0f), 0.01f);

    // A tap on a cell still clicks it.
    Tap(Screen({-150.0f, 0.0f}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRouting, ClickByNameFailsClearlyForMissingHiddenOrDisabledButtons) {
    int clicks = 0;
    Button* play = MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    EXPECT_TRUE(ui.Click("PlayButton").ok);
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(ui.Click("ShopButton").error, "no button named 'ShopButton' is shown");
    play->SetInteractable(false);
    EXPECT_EQ(ui.Click("PlayButton").error, "button 'PlayButton' is not interactable");
    play->SetInteractable(true);
    play->GetSceneObject().SetActive(false);
    EXPECT_EQ(ui.Click("PlayButton").error, "no button named 'PlayButton' is shown");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRouting, ClickByNameFlipsACheckBoxAndFocusesAnInputFieldForTyping) {
    Toggle* wall = CreateToggle(scene(), "toggle 0.1", &canvas->GetTransform(), 60.0f);
    InputField* rows =
        CreateInputField(scene(), "RowInput", &canvas->GetTransform(), {300.0f, 100.0f}, "rows", ContentType::IntegerNumber);
    rows->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 300.0f});
    EXPECT_TRUE(ui.Click("toggle 0.1").ok);
    EXPECT_TRUE(wall->IsOn());
    EXPECT_TRUE(ui.Click("toggle 0.1").ok);
    EXPECT_FALSE(wall->IsOn());

    EXPECT_TRUE(ui.Click("RowInput").ok);
    EXPECT_EQ(ui.FocusedField(), rows);
    ui.InjectText("12x");
    EXPECT_EQ(rows->GetText(), "12");
    EXPECT_TRUE(ui.Click("toggle 0.1").ok);  // a tap elsewhere ends the editing
    EXPECT_EQ(ui.FocusedField(), nullptr);

    wall->SetInteractable(false);
    EXPECT_EQ(ui.Click("toggle 0.1").error, "check box 'toggle 0.1' is not interactable");
    EXPECT_TRUE(wall->IsOn());
}

TEST_F(UiRouting, ClickByNameIsATapThatWhatIsOnTopTakesAndFailsNamingIt) {
    int clicks = 0;
    int over = 0;
    MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    // Another button over the play button's centre takes the tap, and the error says which.
    MakeButton("Cover", {30.0f, 0.0f}, over);
    const UiSystem::ClickResult covered = ui.Click("PlayButton");
    EXPECT_FALSE(covered.ok);
    EXPECT_THAT(covered.error, ::testing::HasSubstr("Cover"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(over, 0) << "a refused click taps nothing";

    // A button placed below the bottom of the window cannot be tapped at all.
    int below = 0;
    MakeButton("LowButton", {0.0f, -1200.0f}, below);
    const UiSystem::ClickResult off = ui.Click("LowButton");
    EXPECT_FALSE(off.ok);
    EXPECT_THAT(off.error, ::testing::HasSubstr("off screen"));
    EXPECT_EQ(below, 0);

    // Where nothing covers it, the tap goes through the pointer routing as a finger's and the gesture is
    // the interface's.
    int free = 0;
    MakeButton("FreeButton", {0.0f, 400.0f}, free);
    EXPECT_TRUE(ui.Click("FreeButton").ok);
    EXPECT_EQ(free, 1);
    EXPECT_TRUE(ui.ConsumedThisGesture(UiSystem::ScriptPointerId));
}

TEST_F(UiRouting, TouchesFromInputReachTheButtonAndMarkTheGestureAsTheInterfaces) {
    engine::Input input;
    engine.RemoveSystem(ui);  // input first, then the interface, as the platform registers them
    engine.AddSystem(input);
    engine.AddSystem(ui);
    int clicks = 0;
    MakeButton("PlayButton", {0.0f, 0.0f}, clicks);
    Frames(1);

    input.InjectTouchDown(7, Screen({0.0f, 0.0f}));
    input.InjectTouchUp(7, Screen({0.0f, 0.0f}));  // a quick tap within one frame
    Frames(2);
    EXPECT_EQ(clicks, 1);
    const int finger = 0;  // the first finger down
    EXPECT_TRUE(ui.ConsumedThisGesture(finger));

    input.InjectTouchDown(7, Screen({0.0f, 500.0f}));
    Frames(1);
    input.InjectTouchMove(7, Screen({300.0f, 500.0f}));
    Frames(1);
    input.InjectTouchUp(7, Screen({300.0f, 500.0f}));
    Frames(2);
    EXPECT_FALSE(ui.ConsumedThisGesture(finger)) << "a swipe on the level stays the level's";
    engine.RemoveSystem(input);
}

}  // namespace
}  // namespace uitest
