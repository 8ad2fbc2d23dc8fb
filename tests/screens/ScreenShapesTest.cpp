// Every screen in every window shape the game runs in, in every language the game speaks (German and
// Russian run longest): each button a player can reach lies whole on the screen, clear of the ad
// banner while a level shows, and no caption of its card lies over it; every text shown fits its box
// (no line past its edge, no word cut in two). In a window wider than tall the menu and the level's
// interface also keep off the framed level.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ads/AdMediation.h"
#include "engine/i18n/Translations.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/content/EnemyRoster.h"
#include "game/presentation/CameraManager.h"
#include "game/progression/SaveNotices.h"
#include "game/scenes/LevelEditorSceneBuilder.h"

namespace game::test {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class ScreenShapes : public ScreensFixture, public ::testing::WithParamInterface<std::tuple<Shape, const char*>> {
protected:
    ScreenShapes() : ScreensFixture(engine::UiResources::DefaultFontDirectory()) {
        const glm::ivec2 size = ShapeOf().size;
        engine::Screen::SetSize(size);
        ui.SetScreenSize(glm::vec2(size));
        EXPECT_TRUE(engine::Translations::Use(std::get<1>(GetParam())));
    }
    ~ScreenShapes() override { engine::Translations::Use("en"); }

    static const Shape& ShapeOf() { return std::get<0>(GetParam()); }

    // Every text shown now fits its box; `screen` names the moment in failures.
    void CheckTextsFit(const std::string& screen) {
        int checked = 0;
        for (const engine::UiNode& node : ui.Nodes()) {
            auto* text = node.object->GetComponent<engine::Text>();
            if (!text || text->GetText().empty() || node.alpha < 0.01f || !node.object->ActiveInHierarchy()) continue;
            const engine::Rect r = node.rect->ScreenRect();
            if (r.width < 1.0f || r.height < 1.0f) continue;  // still growing in
            ++checked;
            EXPECT_FALSE(text->Overflows()) << screen << ": " << node.object->Name() << " overflows its box: \""
                                            << text->PlainText() << "\"";
        }
        EXPECT_GT(checked, 0) << screen << ": no text checked";
    }

    // The banner's height on this screen: its reference height (of 1920) at the scale that fits the
    // 1080x1920 layout into the window, the screen pixels of one reference unit.
    float BannerTop() const { return static_cast<float>(engine::AdMediation::SmartBannerSize.height) * Scale(); }
    static float Scale() {
        const glm::vec2 size(ShapeOf().size);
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
        const glm::vec2 size(ShapeOf().size);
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
            // A notice straight on the canvas has no card: it shows over whatever is under it.
            const engine::Transform* card = node.rect->GetTransform().Parent();
            if (card->GetSceneObject().GetComponent<engine::Canvas>()) continue;
            for (const engine::UiNode& other : ui.Nodes()) {
                if (!other.object->GetComponent<engine::Text>() || !other.object->ActiveInHierarchy()) continue;
                const engine::Transform* t = &other.object->GetTransform();
                if (!Inside(t, card) || Inside(t, &node.rect->GetTransform())) continue;
                EXPECT_FALSE(Overlap(r, other.rect->ScreenRect(), -6.0f * Scale()))
                    << what << " touches the caption " << other.object->Name();
            }
        }
        EXPECT_GT(reached, 0) << screen << ": no button can be tapped";
        CheckTextsFit(screen);
    }

    static bool Wide() { return ShapeOf().size.x > ShapeOf().size.y; }

    // The framed level's frame ring on the screen, in pixels.
    engine::Rect BoardRect() const {
        const engine::Camera& camera = *CameraManager::Instance->MainCamera();
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (engine::Transform* block : Find("FrameHolder")->GetTransform().Children()) {
            const engine::Bounds b = block->GetSceneObject().GetComponent<engine::MeshRenderer>()->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y, corner & 4 ? b.max.z : b.min.z};
                const glm::vec2 onScreen(camera.WorldToScreenPoint(p));
                lo = glm::min(lo, onScreen);
                hi = glm::max(hi, onScreen);
            }
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // In a wide window nothing shown under `roots` (the menu's screen and bars, the level's HUD) lies
    // over the framed level: the title, the plate, the side columns and the buttons beside the bar.
    void CheckClearOfTheBoard(const std::string& screen, std::initializer_list<const char*> roots) {
        if (!Wide()) return;
        for (int i = 0; i < 600 && !CameraManager::Instance->CameraIsSet(); ++i) Frames(1);
        ASSERT_TRUE(CameraManager::Instance->CameraIsSet());
        Frames(30);  // the settle after the last step
        ui.UpdateLayout();
        const engine::Rect board = BoardRect();
        ASSERT_GT(board.width, 100.0f);
        std::vector<const engine::Transform*> under;
        for (const char* root : roots) under.push_back(&Find(root)->GetTransform());
        int checked = 0;
        for (const engine::UiNode& node : ui.Nodes()) {
            if (!node.graphic || node.alpha < 0.01f || !node.object->ActiveInHierarchy()) continue;
            const bool inside = std::any_of(under.begin(), under.end(), [&](const engine::Transform* root) {
                return Inside(&node.rect->GetTransform(), root);
            });
            if (!inside) continue;
            ++checked;
            EXPECT_FALSE(Overlap(node.rect->ScreenRect(), board, 1.0f))
                << screen << ": " << node.object->Name() << " lies over the level";
        }
        EXPECT_GT(checked, 0) << screen << ": nothing checked";
    }
};

TEST_P(ScreenShapes, EveryReachableButtonIsWholeOnScreenClearOfTheBannerAndOfCaptions) {
    store.SetInt("XPLevel", 1);
    store.SetInt("XPAmount", ExpManager::CalculateXPFromLevel(1) - 1);  // the win levels up
    WriteTwoMoveLevel();
    store.DeleteKey("HasPersonalizedAds");  // a first start: the menu opens under the consent question
    SaveNotices::Raise("A damaged saved value (Coin) was repaired; the old value was kept as \"Coin.backup-1\".");
    Load();
    Seconds(1.0f);
    CheckReachableButtons("consent question", false);
    Click("PersonalizedAdsNoButton");
    Seconds(0.5f);
    CheckReachableButtons("menu with a save notice", false);
    CheckClearOfTheBoard("menu with a save notice", {"MenuUI", "MenuBars", "SaveNotice"});
    Click("ShopButton");  // a window opened over the notice covers it, its close button too
    Seconds(1.0f);
    Click("ShopCloseButton");
    Seconds(1.0f);
    Click("SaveNotice");
    Seconds(1.0f);
    CheckReachableButtons("menu", false);
    CheckClearOfTheBoard("menu", {"MenuUI", "MenuBars"});
    Click("DailyRewardButton");
    Seconds(1.0f);
    CheckReachableButtons("daily spin", false);
    Click("SpinButton");
    for (int i = 0; i < 900 && !Shown("PrizeShowWindow"); ++i) Frames(1);
    ASSERT_TRUE(Shown("PrizeShowWindow"));  // a tap anywhere on the prize closes it
    Seconds(1.0f);
    Click("PrizeShowWindow");
    Seconds(0.5f);
    if (Shown("BackButton")) Click("BackButton");
    Seconds(1.0f);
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
    CheckClearOfTheBoard("level", {"GameUI"});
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
    for (int i = 0; i < 600 && !Card().ContinueButtonsShown(); ++i) Frames(1);
    Seconds(1.0f);
    CheckReachableButtons("level complete", true);
}

// The warning's tap area is the whole screen; what must show whole, clear of the banner, is what it says.
TEST_P(ScreenShapes, TheEnemyWarningsWordsLieWholeOnScreenClearOfTheBanner) {
    WriteLevel(content::ShieldGoblinLevel, {"11111"});
    store.SetInt("MaxLevel", content::ShieldGoblinLevel - 1);
    Load();
    Click("PlayButton");
    Seconds(1.5f);  // the goblin slides in and its bubble opens
    ASSERT_TRUE(Shown("EnemyHPWarningWindow"));
    Click("EnemyHPWarningTap");  // the whole text at once
    Frames(1);
    ui.UpdateLayout();
    const glm::vec2 size(ShapeOf().size);
    const engine::Transform* window = &Find("EnemyHPWarningWindow")->GetTransform();
    int words = 0;
    for (const engine::UiNode& node : ui.Nodes()) {
        auto* text = node.object->GetComponent<engine::Text>();
        if (!text || text->GetText().empty() || !Inside(&node.rect->GetTransform(), window)) continue;
        ++words;
        const engine::Rect r = node.rect->ScreenRect();
        const std::string what = node.object->Name();
        EXPECT_GE(r.x, -0.5f) << what << " runs off the left edge";
        EXPECT_LE(r.x + r.width, size.x + 0.5f) << what << " runs off the right edge";
        EXPECT_LE(r.y + r.height, size.y + 0.5f) << what << " runs off the top edge";
        EXPECT_GE(r.y, BannerTop() - 0.5f) << what << " lies under the ad banner";
    }
    EXPECT_GT(words, 2);
    CheckTextsFit("enemy warning");
    EXPECT_EQ(ui.PressTargetAt(size * 0.5f), Find("EnemyHPWarningTap")->GetComponent<engine::Button>()) << "a tap goes on";
}

TEST_P(ScreenShapes, TheLevelEditorsControlsLieWholeOnScreen) {
    LevelEditorSceneBuilder::Register(engine.Scenes(), folder);
    engine.Scenes().LoadSceneNow(LevelEditorSceneBuilder::SceneName);
    Frames(2);
    // The largest grid the editor takes, so its boxes fill the most of the screen.
    for (const auto& [field, value] : {std::pair{"RowInput", "30"}, std::pair{"ColumnInput", "30"}}) {
        Click(field);
        ui.InjectText(value);
        Frames(1);
    }
    Click("GenerateButton");
    Frames(2);
    CheckReachableButtons("level editor", false);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenShapes,
    ::testing::Combine(::testing::Values(Shape{"Phone540x960", {540, 960}}, Shape{"Phone1080x1920", {1080, 1920}},
                                         Shape{"Laptop1280x720", {1280, 720}}, Shape{"FullHd1920x1080", {1920, 1080}},
                                         Shape{"FourThree1024x768", {1024, 768}}, Shape{"Ultrawide2560x1080", {2560, 1080}},
                                         Shape{"TallPhone1080x2400", {1080, 2400}}),
                       ::testing::Values("en", "de", "ru", "fr", "es", "it", "pt_BR", "pl", "tr")),
    [](const ::testing::TestParamInfo<std::tuple<Shape, const char*>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
}  // namespace game::test
