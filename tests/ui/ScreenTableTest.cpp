// The screen tables: one Build makes named objects in table order, places them, wires their handlers
// and hands them to the Setup fields they are bound to.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameIcon.h"
#include "game/ui/Widget.h"
#include "ui/UiTestSupport.h"

namespace {

using engine::Icon;
using engine::Ref;
using engine::Rgb;
namespace ui = game::ui;

struct ShopSetup {
    Ref<engine::SceneObject> window;
    Ref<engine::Text> coins;
    Ref<engine::Slider> volume;
    std::vector<Ref<engine::Button>> cells;
};

class ScreenTable : public uitest::UiFixture {
protected:
    ~ScreenTable() override { engine.UnloadScenes(); }
    void BuildTable() {
        engine::Scene::BuildScope scope(scene());
        engine::Canvas* canvas = engine::CreateCanvas(scene(), "Canvas");
        const ui::Widget table[] = {
            ui::Button("OkButton", "OK", {300.0f, 120.0f}, Rgb(0x5BC94A)).At(ui::Bottom, {0.0f, 200.0f}).OnClick([this] {
                ++oks;
            }),
            ui::Pill("CoinCounter", game::GameIcon::Coin, {330.0f, 100.0f}).At(ui::Left, {250.0f, -10.0f}).Into(setup.coins),
            ui::Window("ShopWindow", "Shop", Rgb(0xFF9A1F), {.closeButtonName = "ShopCloseButton"})
                .OnClick([this] { ++closes; })
                .Into(setup.window)
                .With({ui::Slider("VolumeSlider", {190.0f, 64.0f}, Rgb(0x5BC94A)).Into(setup.volume)}),
            ui::Grid("Cells", {600.0f, 400.0f}, {.cellSize = {180.0f, 180.0f}, .columns = 3}, 4,
                     [this](int i) {
                         return ui::RoundButton("Cell" + std::to_string(i + 1), game::GameIcon::Star, Rgb(0x3CA2F0), 160.0f)
                             .OnClick([this, i] { pressed.push_back(i); })
                             .Into(setup.cells);
                     }),
            ui::Label("Hint", "hidden at first", 40.0f).Hidden(),
        };
        ui::Build(scene(), &canvas->GetTransform(), table);
    }

    ShopSetup setup;
    int oks = 0;
    int closes = 0;
    std::vector<int> pressed;
};

TEST_F(ScreenTable, BuildsNamedObjectsInTableOrderAndBindsThemIntoTheSetup) {
    BuildTable();
    const std::vector<std::string> order{"OkButton", "CoinCounter", "ShopWindow", "Cells", "Hint"};
    const auto& top = engine::FindObject("Canvas")->GetTransform().Children();
    ASSERT_EQ(top.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(top[i]->GetSceneObject().Name(), order[i]);

    EXPECT_EQ(setup.coins->GetSceneObject().Name(), "CoinCounterText") << "a pill binds its value";
    EXPECT_EQ(setup.window->Name(), "ShopWindow");
    EXPECT_EQ(setup.volume->GetTransform().Parent()->GetSceneObject().Name(), "Card") << "a window's children go on its card";
    ASSERT_EQ(setup.cells.size(), 4u);
    EXPECT_EQ(setup.cells[3]->GetSceneObject().Name(), "Cell4");
    EXPECT_FALSE(engine::FindObject("Hint", true)->ActiveSelf());
    EXPECT_FALSE(setup.window->ActiveSelf()) << "windows start closed";

    const engine::RectTransform* ok = engine::FindObject("OkButton")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(ok->AnchorMin(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(ok->Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(ok->SizeDelta(), glm::vec2(300.0f, 120.0f));
}

TEST_F(ScreenTable, HandlersAnswerTapsByName) {
    BuildTable();
    Frames(1);
    ASSERT_TRUE(ui.Click("OkButton").ok);
    ASSERT_TRUE(ui.Click("Cell3").ok);
    ASSERT_TRUE(ui.Click("Cell1").ok);
    setup.window->SetActive(true);
    // The card grows in by the window animation, which this bare engine does not run: as it ends.
    engine::Transform* card = setup.window->GetTransform().Find("Card");
    ASSERT_NE(card, nullptr);
    card->SetLocalScale({1.0f, 1.0f, 1.0f});
    Frames(30);
    const engine::UiSystem::ClickResult close = ui.Click("ShopCloseButton");
    ASSERT_TRUE(close.ok) << close.error;
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(pressed, (std::vector<int>{2, 0}));
    EXPECT_EQ(closes, 1) << "a window's handler is its close button's";
}

}  // namespace

// A widget with a wide placement: the portrait one in a window taller than wide (or square), the wide
// one in a window wider than tall, and each shape keeps what was moved while it held, as a slide
// tween leaves it, when the window changes shape and comes back.
TEST_F(ScreenTable, AWidePlacementHoldsOnlyWhileTheWindowIsWiderThanTall) {
    {
        engine::Scene::BuildScope scope(scene());
        engine::Canvas* canvas = engine::CreateCanvas(scene(), "Canvas");
        const ui::Widget table[] = {
            ui::Button("PlayButton", "PLAY", {600.0f, 200.0f}, Rgb(0x5BC94A))
                .At(ui::Bottom, {0.0f, 420.0f})
                .RightColumn({0.0f, 20.0f})
                .WideScale(0.5f),
            ui::Label("Title", "TITLE", 40.0f).At(ui::Top, {0.0f, -300.0f}, {400.0f, 100.0f}),
        };
        ui::Build(scene(), &canvas->GetTransform(), table);
    }
    auto* play = engine::FindObject("PlayButton")->GetComponent<engine::RectTransform>();
    auto* title = engine::FindObject("Title")->GetComponent<engine::RectTransform>();
    // Centres in canvas units (the screen is 1 unit per pixel times the canvas scale).
    auto centre = [](const engine::RectTransform* r) { return r->ScreenRect().Center() / r->CanvasScale(); };
    auto width = [](const engine::RectTransform* r) { return r->ScreenRect().width / r->CanvasScale(); };
    auto show = [this](glm::vec2 screen) {
        ui.SetScreenSize(screen);
        ui.UpdateLayout();
    };

    const struct {
        const char* name;
        glm::vec2 screen;
        glm::vec2 canvas;  // its size in canvas units: 1920 high once wider than tall
        bool wide;
        // The right column's middle: 320 in from the screen's edge up to 16:9; wider, 320 in from
        // the edge of a 16:9 band about the middle (2275.56 + 1706.67 - 320 at 2560x1080).
        float columnX = 0.0f;
    } shapes[] = {{"phone", {540.0f, 960.0f}, {1080.0f, 1920.0f}, false},
                  {"square", {1000.0f, 1000.0f}, {1920.0f, 1920.0f}, false},
                  {"laptop", {1280.0f, 720.0f}, {3413.33f, 1920.0f}, true, 3093.33f},
                  {"ultrawide", {2560.0f, 1080.0f}, {4551.11f, 1920.0f}, true, 3662.22f},
                  {"tall phone", {1080.0f, 2400.0f}, {1080.0f, 2400.0f}, false}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        show(shape.screen);
        if (shape.wide) {
            // The right column is 640 wide; the button sits in its middle, 20 above the screen's.
            EXPECT_NEAR(centre(play).x, shape.columnX, 0.5f);
            EXPECT_NEAR(centre(play).y, 960.0f + 20.0f, 0.5f);
            EXPECT_NEAR(width(play), 300.0f, 0.5f);
        } else {
            EXPECT_NEAR(centre(play).x, shape.canvas.x * 0.5f, 0.5f);
            EXPECT_NEAR(centre(play).y, 420.0f, 0.5f);
            EXPECT_NEAR(width(play), 600.0f, 0.5f);
        }
        // Without a wide placement a widget keeps its own in every shape.
        EXPECT_NEAR(centre(title).y, shape.canvas.y - 300.0f, 0.5f);
    }

    // Moved in the wide shape, then portrait and back: each shape has its own position.
    show({1280.0f, 720.0f});
    play->SetAnchoredPosition({-320.0f, 200.0f});
    show({540.0f, 960.0f});
    EXPECT_NEAR(centre(play).y, 420.0f, 0.5f);
    show({1280.0f, 720.0f});
    EXPECT_NEAR(centre(play).y, 960.0f + 200.0f, 0.5f);
}
