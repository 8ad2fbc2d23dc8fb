// Playing the interface with keys: where the focus goes, what Submit and Cancel press, and when the
// arrows are the game's.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace uitest {
namespace {

using namespace engine;

// A menu laid out as a cross around a big play button, and a window (backdrop, card, two buttons)
// that can be opened over it.
class UiNavigation : public UiFixture {
protected:
    UiNavigation() {
        canvas = CreateCanvas(scene(), "Canvas");
        play = Make("Play", {0, 0}, {500, 200});
        play->SetMainAction(true);
        left = Make("Left", {-400, 0}, {150, 150});
        right = Make("Right", {400, 30}, {150, 150});
        up = Make("Up", {0, 500}, {150, 150});
        farRightUp = Make("FarRightUp", {400, 800}, {150, 150});
        pause = Make("Pause", {-400, 800}, {150, 150});
        pause->SetCancelRole(CancelRole::PausesGame);

        window = scene().CreateObject("Window", &canvas->GetTransform());
        window->AddComponent<RectTransform>();
        Image* backdrop = CreateImage(scene(), "Backdrop", &window->GetTransform(), {4000, 4000}, Color(0, 0, 0, 0.5f));
        (void)backdrop;
        ok = Make("Ok", {0, -100}, {300, 120}, &window->GetTransform());
        close = Make("Close", {200, 200}, {100, 100}, &window->GetTransform());
        close->SetCancelRole(CancelRole::ClosesWindow);
        window->SetActive(false);
    }

    Button* Make(const std::string& name, glm::vec2 at, glm::vec2 size, Transform* parent = nullptr) {
        Button* b = CreateButton(scene(), name, parent ? parent : &canvas->GetTransform(), name, size, Rgb(0x00FF00));
        b->GetComponent<RectTransform>()->SetAnchoredPosition(at);
        return b;
    }
    std::string Focused() {
        Selectable* s = ui.Navigator().Shown();
        return s ? s->GetSceneObject().Name() : "-";
    }
    void Key(NavKey key) {
        ui.Navigator().Refresh();
        ui.Navigator().Press(key);
    }

    Canvas* canvas = nullptr;
    Button *play, *left, *right, *up, *farRightUp, *pause, *ok, *close;
    SceneObject* window = nullptr;
};

TEST_F(UiNavigation, TheFirstKeyShowsTheMainActionThenArrowsMoveToTheNearestControlThatWay) {
    EXPECT_EQ(Focused(), "-");
    Key(NavKey::Down);
    EXPECT_EQ(Focused(), "Play") << "the control marked as the main action, not the first in reading order, and no move yet";
    struct Step {
        NavKey key;
        const char* to;
    };
    // Right goes to the slightly higher button in the same row; with nothing further that way the
    // focus stays. Up from Left takes the next row up over the far button straight above it; Left
    // from FarRightUp keeps to its row.
    const Step steps[] = {{NavKey::Right, "Right"}, {NavKey::Right, "Right"},      {NavKey::Left, "Play"},
                          {NavKey::Left, "Left"},   {NavKey::Up, "Up"},            {NavKey::Right, "FarRightUp"},
                          {NavKey::Left, "Pause"},  {NavKey::Down, "Up"}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.to);
    }
    int presses = up->Presses();
    Key(NavKey::Submit);
    EXPECT_EQ(up->Presses(), presses + 1);

    Down({10, 10});  // a pointer press hides the focus until a key is used again
    EXPECT_EQ(Focused(), "-");
}

TEST_F(UiNavigation, AWindowKeepsTheFocusAndCancelClosesItOrElsePauses) {
    Key(NavKey::Down);
    window->SetActive(true);
    ui.Navigator().Refresh();  // as each frame does
    EXPECT_EQ(Focused(), "Ok") << "an opened window takes the focus to its main action";
    Key(NavKey::Up);
    EXPECT_EQ(Focused(), "Close");
    Key(NavKey::Left);
    Key(NavKey::Left);
    EXPECT_EQ(Focused(), "Ok") << "the controls under the backdrop are out of reach";

    const int closes = close->Presses();
    const int pauses = pause->Presses();
    Key(NavKey::Cancel);
    EXPECT_EQ(close->Presses(), closes + 1);
    EXPECT_EQ(pause->Presses(), pauses);
    window->SetActive(false);
    Key(NavKey::Cancel);
    EXPECT_EQ(pause->Presses(), pauses + 1);
}

TEST_F(UiNavigation, InPlayTheArrowsAreTheGamesUnlessAWindowIsOpen) {
    bool inPlay = true;
    ui.Navigator().SetGameTakesArrows([&inPlay] { return inPlay; });
    EXPECT_TRUE(ui.Navigator().ArrowsForGame());
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "-");

    window->SetActive(true);
    EXPECT_FALSE(ui.Navigator().ArrowsForGame());
    Key(NavKey::Right);
    EXPECT_EQ(Focused(), "Ok");

    window->SetActive(false);
    inPlay = false;
    EXPECT_FALSE(ui.Navigator().ArrowsForGame());
}

}  // namespace
}  // namespace uitest
