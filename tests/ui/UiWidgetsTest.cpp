// Values of the controls as a player changes them: sliders, scroll views, toggles, number fields
// and dropdowns.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace uitest {
namespace {

using namespace engine;

// Runs without fonts, as only input and layout matter here. Controls are created directly under
// the canvas and sit at its centre unless moved, so a tap at (0, 0) hits them.
class UiWidgets : public UiFixture {
protected:
    UiWidgets() { root = &CreateCanvas(scene(), "Canvas")->GetTransform(); }
    // Turns reference units from the canvas centre, y up, into pixels of the 540x960 window, at
    // half a pixel per unit: (0, 800) becomes (270, 880), still on screen.
    static glm::vec2 Screen(glm::vec2 reference) { return glm::vec2(270.0f, 480.0f) + reference * 0.5f; }

    // Makes a one-column list whose content is 200 units tall per row, giving a travel of rows *
    // 200 - 600. The rows need no size of their own because the grid sets it, and the frame at the
    // end lets the layout settle before a test drags.
    ScrollRect* MakeList(int rows) {
        ScrollRect* scroll = CreateScrollView(scene(), "Scroll", root, {600.0f, 600.0f});
        GridLayoutGroup* grid = scroll->Content()->GetSceneObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({600.0f, 200.0f});
        grid->SetColumnCount(1);
        grid->SetFitHeight(true);
        for (int i = 0; i < rows; ++i) CreateImage(scene(), "Row", &scroll->Content()->GetTransform(), {}, Color(1.0f));
        Frames(1);
        return scroll;
    }

    Transform* root = nullptr;
};

TEST_F(UiWidgets, SliderFollowsTheFingerAlongItsBarAndReportsChanges) {
    // The bar is 800 units wide; its handle area is inset by half the bar's height at each end.
    Slider* slider = CreateSlider(scene(), "VolumeSlider", root, {800.0f, 60.0f}, Rgb(0x00FF00));
    std::vector<float> seen;
    slider->OnValueChanged().AddListener([&seen](float v) { seen.push_back(v); });
    Frames(1);
    // Half of the height 60 is 30, so the handle runs from -370 over 740 units, and a quarter of
    // the way along is x = -185.
    const float left = -400.0f + 30.0f, width = 800.0f - 60.0f;

    Down(Screen({left + width * 0.25f, 0.0f}));
    EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);
    Move(Screen({left + width * 0.75f, 0.0f}));
    Move(Screen({left + width * 2.0f, 0.0f}));  // past the end
    Up(Screen({left + width * 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // One report for the press and one for each move. The release happens where the last move
    // ended and adds none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 0.75f, 0.01f);

    // A 0-or-1 switch rounds, and a bar that is only shown ignores the finger.
    slider->SetWholeNumbers(true);
    // Starts from 1, so rounding 0.4 down to 0 is a visible change.
    Tap(Screen({left + width * 0.4f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    slider->SetInteractable(false);
    // 0.9 would round to 1, so a value still at 0 shows that the tap was ignored.
    Tap(Screen({left + width * 0.9f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);

    // Its fill stretches to the value.
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMax().x, 1.0f);
}

TEST_F(UiWidgets, SwitchFlipsOnATapAnywhereOnItAndFollowsADragOfItsKnob) {
    Slider* slider = CreateSlider(scene(), "VibrationSlider", root, {400.0f, 60.0f}, Rgb(0x00FF00));
    slider->SetWholeNumbers(true);
    int changes = 0;
    slider->OnValueChanged().AddListener([&changes](float) { ++changes; });
    Frames(1);
    // The whole bar, its ends and both knob positions (the handle area is inset by 30 at each end).
    for (const float x : {-195.0f, -170.0f, -100.0f, 0.0f, 100.0f, 170.0f, 195.0f}) {
        for (const float before : {0.0f, 1.0f}) {
            slider->SetValueWithoutNotify(before);
            changes = 0;
            Tap(Screen({x, 0.0f}));
            EXPECT_FLOAT_EQ(slider->Value(), 1.0f - before) << "tap at " << x << " from " << before;
            EXPECT_EQ(changes, 1) << "tap at " << x << " from " << before;
        }
    }
    // Dragging the knob across moves it once; the release does not flip it back.
    slider->SetValueWithoutNotify(0.0f);
    changes = 0;
    Drag(Screen({-170.0f, 0.0f}), Screen({170.0f, 0.0f}), 4);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(changes, 1);
    // A drag that ends where it started leaves the switch as it was.
    Drag(Screen({170.0f, 0.0f}), Screen({120.0f, 0.0f}), 3);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

TEST_F(UiWidgets, ScrollViewGlidesAfterAFlickThenStopsInsideItsContent) {
    ScrollRect* scroll = MakeList(20);  // 4000 units of content in a 600 view
    std::vector<glm::vec2> positions;
    scroll->OnValueChanged().AddListener([&positions](glm::vec2 p) { positions.push_back(p); });

    // Moves 100 units a frame and releases without holding, so the content keeps the speed of the
    // finger.
    Drag(Screen({0.0f, -200.0f}), Screen({0.0f, 100.0f}), 3);  // a quick flick up
    const float released = scroll->Content()->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity(), 0.0f);
    Seconds(0.5f);
    const float gliding = scroll->Content()->AnchoredPosition().y;
    EXPECT_GT(gliding, released);
    Seconds(5.0f);
    // Compared with exactly zero: the glide has to come to a full stop, not just become very slow.
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    EXPECT_GE(scroll->VerticalNormalizedPosition(), 0.0f);
    // The position is 1 at the top and 0 at the bottom, so anything below 1 means the list has
    // left the top.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back().y, scroll->VerticalNormalizedPosition());
}

TEST_F(UiWidgets, ScrollViewPullsAnOverscrollBackAndSetsNormalisedPositions) {
    ScrollRect* scroll = MakeList(5);                              // 1000 units in a 600 view: 400 of travel
    // Holding for ten frames before the release keeps this from being a flick, so what follows is
    // the pull back to the edge.
    Drag(Screen({0.0f, 0.0f}), Screen({0.0f, -300.0f}), 5, true);  // pull down past the top
    EXPECT_LT(scroll->Content()->AnchoredPosition().y, 0.0f);
    EXPECT_GT(scroll->Content()->AnchoredPosition().y, -600.0f) << "overscroll is damped";
    Seconds(1.0f);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 0.01f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 400.0f, 0.01f);
    // Position 1 is the top, so 0.25 lies (1 - 0.25) * 400 = 300 units down.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 300.0f, 0.01f);
}

// A drag is measured from where it was pressed, so the shift has to move that starting point along
// with the content. Otherwise the next move would throw the list back by the 400 units that were
// added.
TEST_F(UiWidgets, ScrollViewShiftedDuringADragGoesOnUnderTheFingerWithoutAJump) {
    ScrollRect* scroll = MakeList(20);
    std::vector<glm::vec2> positions;
    scroll->OnValueChanged().AddListener([&positions](glm::vec2 p) { positions.push_back(p); });
    Down(Screen({0.0f, -200.0f}));
    Frames(1);
    Move(Screen({0.0f, -100.0f}));
    Frames(1);
    const float before = scroll->Content()->AnchoredPosition().y;
    // Taken after the first move has been reported, so any further entry could only come from the
    // shift.
    const size_t changes = positions.size();
    // Rows were added above: the list moves by them and the finger keeps its place in it.
    scroll->ShiftContentTo(before + 400.0f);
    Frames(1);
    EXPECT_EQ(positions.size(), changes) << "the shift itself is not a scroll";
    Move(Screen({0.0f, 0.0f}));
    Frames(1);
    // The whole stroke since the press (200 units) on top of the shift.
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 400.0f + 200.0f, 0.5f);
    Up(Screen({0.0f, 0.0f}));
    EXPECT_LT(scroll->Velocity(), 5000.0f) << "no flick is made of the shift";
}

// The toggle starts off, so the first tap reports true and the second false.
TEST_F(UiWidgets, ToggleFlipsOnEachTap) {
    Toggle* toggle = CreateToggle(scene(), "Toggle", root, 100.0f);
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener([&seen](bool on) { seen.push_back(on); });
    Tap(Screen({0.0f, 0.0f}));
    Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiWidgets, NumberFieldKeepsOnlyWhatMakesANumber) {
    InputField* field = CreateInputField(scene(), "RowInput", root, {400.0f, 100.0f}, "Rows", ContentType::IntegerNumber);
    std::string ended;
    field->OnEndEdit().AddListener([&ended](const std::string& t) { ended = t; });
    ui.InjectText("9");
    EXPECT_EQ(field->GetText(), "") << "typing goes nowhere before a tap focuses the field";

    Tap(Screen({0.0f, 0.0f}));
    ASSERT_TRUE(field->IsFocused());
    // Typed text is filtered character by character: the "a" and the "." are dropped and the rest
    // stays, giving -125.
    ui.InjectText("-1a2.5");
    EXPECT_EQ(field->GetText(), "-125");
    ui.InjectKey(UiKey::Backspace);
    EXPECT_EQ(field->GetText(), "-12");
    ui.InjectKey(UiKey::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "-12");

    Tap(Screen({0.0f, 0.0f}));
    // Focusing again keeps the old text and types at its end, so -12 becomes -123. Tapping
    // elsewhere reports the end of editing just as Return does.
    ui.InjectText("3");
    Tap(Screen({0.0f, 800.0f}));  // elsewhere
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "-123");
}

TEST_F(UiWidgets, DropdownOpensItsListAndPicksTheTappedOption) {
    Dropdown* dropdown = CreateDropdown(scene(), "LevelSkinDropdown", root, {400.0f, 100.0f}, {"Moss", "Lava", "Ice"});
    std::vector<int> seen;
    dropdown->OnValueChanged().AddListener([&seen](int v) { seen.push_back(v); });
    Frames(1);
    Tap(Screen({0.0f, 0.0f}));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list hangs 10 units below the box; each item is 100 tall after 12 of padding.
    Tap(Screen({0.0f, -50.0f - 10.0f - 12.0f - 100.0f * 2.0f - 50.0f}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->SelectedText(), "Ice");
    Frames(1);

    Tap(Screen({0.0f, 0.0f}));
    Tap(Screen({0.0f, 800.0f}));  // outside: closes, keeps the value
    EXPECT_FALSE(dropdown->IsExpanded());
    // Only the pick is reported; opening the list and closing it from outside are not changes.
    EXPECT_EQ(seen, std::vector<int>{2});
}

}  // namespace
}  // namespace uitest
