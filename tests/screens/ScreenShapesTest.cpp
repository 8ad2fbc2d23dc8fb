// Every screen in every window shape the game runs in: each button a player can reach lies whole on
// the screen, clear of the ad banner while a level shows, and no caption of its card lies over it.

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ads/AdMediation.h"
#include "engine/ui/UiLayout.h"

namespace game::test {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class ScreenShapes : public ScreensFixture, public ::testing::WithParamInterface<Shape> {
protected:
    ScreenShapes() {
        const glm::ivec2 size = GetParam().size;
        engine::Screen::SetSize(size);
        ui.SetScreenSize(glm::vec2(size));
    }

    // The banner's height on this screen: its reference height (of 1920) at the scale that fits the
    // 1080x1920 layout into the window, the screen pixels of one reference unit.
    float BannerTop() const { return static_cast<float>(engine::AdMediation::SmartBannerSize.height) * Scale(); }
    static float Scale() {
        const glm::vec2 size(GetParam().size);
        return std::min(size.x / 1080.0f, size.y / 1920.0f);
    }

    static bool Inside(const engine::Transform* t, const engine::Transform* ancestor) {
        for (; t; t = t->Parent()) {
            if (t == ancestor) return true;
        }
        return false;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack) {
        return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
               b.y + slack < a.y + a.height;
    }

    // Checks the buttons a tap reaches now; `screen` names the moment in failures.
    void CheckReachableButtons(const std::string& screen, bool bannerShown) {
        Frames(1);
        ui.UpdateLayout();
        const glm::vec2 size(GetParam().size);
        int reached = 0;
        for (const engine::UiNode& node : ui.Nodes()) {
            auto* button = node.object->GetComponent<engine::Button>();
            if (!button || !button->IsInteractable() || !node.object->ActiveInHierarchy()) continue;
            const engine::Rect r = node.rect->ScreenRect();
            if (r.width < 1.0f || r.height < 1.0f) continue;                // still growing in
            if (!Overlap(r, {0.0f, 0.0f, size.x, size.y}, 0.0f)) continue;  // slid away, as the bar is under a window
            if (ui.PressTargetAt(r.Center()) != button) continue;           // under a window or another control
            ++reached;
            const std::string what = screen + ": " + node.object->Name();
            EXPECT_GE(r.x, -0.5f) << what << " runs off the left edge";
            EXPECT_GE(r.y, -0.5f) << what << " runs off the bottom edge";
            EXPECT_LE(r.x + r.width, size.x + 0.5f) << what << " runs off the right edge";
            EXPECT_LE(r.y + r.height, size.y + 0.5f) << what << " runs off the top edge";
            if (bannerShown) {
                EXPECT_GE(r.y, BannerTop() - 0.5f) << what << " lies under the ad banner";
            }
            // Captions of the same card, not the button's own label: a caption over a button, or
            // touching it, reads as part of it. The captions under the round buttons keep 9 units away.
            const engine::Transform* card = node.rect->GetTransform().Parent();
            for (const engine::UiNode& other : ui.Nodes()) {
                if (!other.object->GetComponent<engine::Text>() || !other.object->ActiveInHierarchy()) continue;
                const engine::Transform* t = &other.object->GetTransform();
                if (!Inside(t, card) || Inside(t, &node.rect->GetTransform())) continue;
                EXPECT_FALSE(Overlap(r, other.rect->ScreenRect(), -6.0f * Scale()))
                    << what << " touches the caption " << other.object->Name();
            }
        }
        EXPECT_GT(reached, 0) << screen << ": no button can be tapped";
    }
};

TEST_P(ScreenShapes, EveryReachableButtonIsWholeOnScreenClearOfTheBannerAndOfCaptions) {
    store.SetInt("XPLevel", 1);
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(1) - 1);  // the win levels up
    WriteTwoMoveLevel();
    store.DeleteKey("HasPersonalizedAds");  // a first start: the menu opens under the consent question
    Load();
    Seconds(1.0f);
    CheckReachableButtons("consent question", false);
    Click("PersonalizedAdsNoButton");
    Seconds(0.5f);
    CheckReachableButtons("menu", false);
    const struct {
        const char* open;
        const char* close;
    } windows[] = {{"ShopButton", "ShopCloseButton"},
                   {"CustomizeButton", "CustomizeCloseButton"},
                   {"LevelSelectButton", "LevelSelectorCloseButton"},
                   {"SettingsButton", "SettingsCloseButton"}};
    for (const auto& w : windows) {
        Click(w.open);
        Seconds(1.0f);
        CheckReachableButtons(w.open, false);
        Click(w.close);
        Seconds(1.0f);
    }
    Click("SettingsButton");
    Seconds(1.0f);
    Click("ResetButton");
    Seconds(1.0f);
    CheckReachableButtons("reset confirmation", false);
    Click("ResetCancelButton");
    Seconds(0.5f);
    Click("CreditsButton");
    Seconds(1.0f);
    CheckReachableButtons("credits", false);
    Click("CreditsClosedButton");
    Seconds(1.0f);
    Click("AdSettingsButton");
    Seconds(1.0f);
    CheckReachableButtons("consent question from the settings", false);
    Click("PersonalizedAdsYesButton");
    Seconds(0.5f);
    Click("SettingsCloseButton");
    Seconds(1.0f);

    Play();
    Seconds(2.0f);  // the bar slides in
    CheckReachableButtons("level", true);
    Click("OpenPauseWindowButton");
    Seconds(1.0f);
    CheckReachableButtons("pause", true);
    Click("ClosePauseWindowButton");
    Seconds(0.5f);
    WinTwoMoveLevel();
    for (int i = 0; i < 900 && !Shown("LevelUpPopup"); ++i) Frames(1);
    ASSERT_TRUE(Shown("LevelUpPopup"));
    Seconds(1.0f);
    CheckReachableButtons("level-up popup", true);
    Click("HideLevelUpPopupButton");
    for (int i = 0; i < 600 && !Hud().ContinueButtonsShown(); ++i) Frames(1);
    Seconds(1.0f);
    CheckReachableButtons("level complete", true);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         ::testing::Values(Shape{"Phone540x960", {540, 960}}, Shape{"Phone1080x1920", {1080, 1920}},
                                           Shape{"Laptop1280x720", {1280, 720}}, Shape{"FullHd1920x1080", {1920, 1080}},
                                           Shape{"FourThree1024x768", {1024, 768}}, Shape{"Ultrawide2560x1080", {2560, 1080}},
                                           Shape{"TallPhone1080x2400", {1080, 2400}}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace game::test
