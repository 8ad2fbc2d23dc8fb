// The level selector uses a wide window's width: its card widens and the grid shows four levels a
// row where a tall window shows two, and the level to play next is in view either way.

#include <set>
#include <string>

#include "ScreensFixture.h"
#include "engine/ui/RectTransform.h"

namespace game::test {
namespace {

// Opens the level selector in windows of several shapes and measures the laid-out buttons on the
// screen. The column count comes from the distinct left edges of the buttons, and the button of
// the next level must lie within the scroll view. Each shape carries the number of columns it
// should give.
struct Shape {
    const char* name;
    glm::ivec2 size;
    int columns;
};

class LevelSelectorShapes : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
protected:
    LevelSelectorShapes() {
        engine::Screen::SetSize(GetParam().size);
        ui.SetScreenSize(glm::vec2(GetParam().size));
    }
};

TEST_P(LevelSelectorShapes, ARowHoldsWhatTheWindowsWidthAllowsAndTheNextLevelIsInView) {
    for (int level = 1; level <= 30; ++level) WriteLevel(level, {"1111", "1000"});
    // With 20 levels done, the next to play is 21, far enough down the 30 that the grid has to
    // scroll to it.
    store.SetInt("MaxLevel", 20);
    Load();
    Seconds(1.5f);
    Click("LevelSelectButton");
    Seconds(1.0f);
    ui.UpdateLayout();
    Frames(2);
    ui.UpdateLayout();
    std::set<int> columns;
    const engine::RectTransform* next = nullptr;
    for (engine::Transform* child : Find("ButtonHolder")->GetTransform().Children()) {
        const auto* rect = child->GetSceneObject().GetComponent<engine::RectTransform>();
        // Rounded to whole pixels, so that tiny differences within a column count once: 99.6 and
        // 100.4 both become 100.
        columns.insert(static_cast<int>(rect->ScreenRect().x + 0.5f));
        if (child->FindDeep("LevelText") && child->FindDeep("LevelText")->GetSceneObject().GetComponent<engine::Text>()->GetText() == "21")
            next = rect;
    }
    EXPECT_EQ(static_cast<int>(columns.size()), GetParam().columns);
    ASSERT_NE(next, nullptr) << "no button for level 21";
    const engine::Rect view = Find("LevelSelectorScroll")->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect shown = next->ScreenRect();
    // Screen y grows upwards, so y is the lower edge and y + height the upper. Half a pixel is
    // allowed for rounding.
    EXPECT_GE(shown.y, view.y - 0.5f) << "level 21 lies below the view";
    EXPECT_LE(shown.y + shown.height, view.y + view.height + 0.5f) << "level 21 lies above the view";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelSelectorShapes,
                         ::testing::Values(Shape{"Phone540x960", {540, 960}, 2}, Shape{"Laptop1280x720", {1280, 720}, 4},
                                           Shape{"Ultrawide2560x1080", {2560, 1080}, 4},
                                           Shape{"TallPhone1080x2400", {1080, 2400}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
