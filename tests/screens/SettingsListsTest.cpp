// The settings' dropdowns open their lists above the navigation bar in every window shape: a list
// under the bar hides its last options behind the bar's buttons, and a tap there changes screens.

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ui/Dropdown.h"

namespace game::test {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class SettingsLists : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
protected:
    SettingsLists() {
        engine::Screen::SetSize(GetParam().size);
        ui.SetScreenSize(glm::vec2(GetParam().size));
    }
};

TEST_P(SettingsLists, EachListOpensAboveTheNavigationBar) {
    WriteTwoMoveLevel();
    Load();
    Seconds(1.5f);
    Click("SettingsButton");
    Seconds(1.0f);
    const auto* looks = Find("LevelSkinDropdown")->GetComponent<engine::Dropdown>();
    EXPECT_EQ(looks->Options(), (std::vector<std::string>{"Crypt", "Grotto", "Sandstone", "Amethyst"}));
    for (const char* name : {"LevelSkinDropdown", "LanguageDropdown"}) {
        Click(name);
        Frames(1);
        ui.UpdateLayout();
        const engine::SceneObject* list = Find("DropdownList");
        ASSERT_NE(list, nullptr) << name << " did not open";
        const engine::Rect shown = list->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect bar = Find("NavigationBar")->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(shown.y, bar.y + bar.height - 0.5f) << name << "'s list reaches into the navigation bar";
        EXPECT_LE(shown.y + shown.height, static_cast<float>(GetParam().size.y) + 0.5f) << name << "'s list runs off the top";
        Click("DropdownBlocker");  // a tap beside the list closes it
        Frames(1);
        EXPECT_EQ(Find("DropdownList"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsLists,
                         ::testing::Values(Shape{"Phone540x960", {540, 960}}, Shape{"Laptop1280x720", {1280, 720}},
                                           Shape{"FourThree1024x768", {1024, 768}}, Shape{"Ultrawide2560x1080", {2560, 1080}},
                                           Shape{"TallPhone1080x2400", {1080, 2400}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
