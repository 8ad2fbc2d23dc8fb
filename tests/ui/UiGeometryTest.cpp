// Where things land: rectangles from anchors and pivots at both screen sizes, and the part of an
// image a fill shows.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace uitest {
namespace {

using namespace engine;

// Anchors are fractions of the parent with y up. The size is added to the span between the
// anchors, so it is the whole size when they coincide and an inset when it is negative on
// stretched ones. The position moves the pivot, and the scale grows the rectangle around that
// pivot.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    float scale;
    Rect at1080;  // on a 1080x1920 screen, with y measured down from the top (as a layout reads)
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Layout values are set once and only the screen changes between the two passes, so the second
// also proves that UpdateLayout recomputes rectangles already laid out. ScreenRect is read after
// it for that reason.
TEST_P(RectLayout, PlacesTheRectangleFromItsAnchorsAndPivotAtBothSizes) {
    const LayoutCase& c = GetParam();
    Canvas* canvas = CreateCanvas(scene(), "Canvas");
    RectTransform* r = CreateUiObject(scene(), "Element", &canvas->GetTransform());
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.size);
    r->SetAnchoredPosition(c.position);
    r->GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});

    for (const float k : {1.0f, 0.5f}) {  // 1080x1920, then the 540x960 window: the same layout at half size
        ui.SetScreenSize({1080.0f * k, 1920.0f * k});
        ui.UpdateLayout();
        const Rect got = r->ScreenRect();
        EXPECT_NEAR(got.x, c.at1080.x * k, 0.01f) << k;
        // The table's top edge becomes a bottom edge: TopLeftCorner, 30 down and 50 high, starts
        // at 1920 - 30 - 50 = 1840, or 920 at half size.
        EXPECT_NEAR(got.y, (1920.0f - c.at1080.y - c.at1080.height) * k, 0.01f) << k;  // screen y is up
        EXPECT_NEAR(got.width, c.at1080.width * k, 0.01f) << k;
        EXPECT_NEAR(got.height, c.at1080.height * k, 0.01f) << k;
    }
}

// StretchedWithInsets spans 1080x1920 less 40 and 60, giving 1040x1860, and its centre moves to
// (530, 950), so it starts at x 10 and its top is at 1880, 40 below the screen's.
// PivotAtTheBottomScaledUp doubles 100 to 200 around (540, 960): it reaches 100 to each side and
// 200 upwards, so its top is 1920 - 1160 = 760 down. The names become test names, which is why
// they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1, {440, 910, 200, 100}},
        LayoutCase{"CentredMovedUp", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 300}, {200, 100}, 1, {540, 610, 200, 100}},
        LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, 1, {20, 30, 100, 50}},
        LayoutCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, 1, {970, 1810, 100, 100}},
        LayoutCase{"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, 1, {10, 40, 1040, 1860}},
        LayoutCase{"TopBarAcrossTheWidth", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-100, 200}, 1, {50, 50, 980, 200}},
        LayoutCase{
            "PivotAtTheBottomScaledUp", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100}, 2, {440, 760, 200, 200}}),
    [](const auto& p) { return std::string(p.param.name); });

// Shares the fixture but not its table: a TEST_F has no parameter, so GetParam must not be called
// here.
TEST_F(RectLayout, ChildrenLayOutInTheirParentAndTheScalerKeepsTheChosenSide) {
    Canvas* canvas = CreateCanvas(scene(), "Canvas", 0, 1.0f);  // match the height
    RectTransform* parent = CreateUiObject(scene(), "Parent", &canvas->GetTransform(), {400.0f, 400.0f});
    RectTransform* child = CreateUiObject(scene(), "Child", &parent->GetTransform(), {100.0f, 100.0f});
    child->SetFixed({1.0f, 1.0f}, {100.0f, 100.0f});
    // Matching the height gives 1920 / 1920 = 1, where the width would give 1440 / 1080 = 1.33.
    ui.SetScreenSize({1440.0f, 1920.0f});  // wider than the reference: the height decides the scale
    ui.UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    // The 400-unit parent is centred on (720, 960), so its top right corner is (920, 1160). The
    // child's own top right corner sits on it, which puts its lower left one at (820, 1060).
    EXPECT_EQ(child->ScreenRect(), (Rect{720.0f + 100.0f, 960.0f + 100.0f, 100.0f, 100.0f}));
}

// The default canvas fits the whole 1080x1920 layout inside any window: one side fills the window
// exactly and the other has room to spare, portrait or landscape.
TEST(CanvasScale, TheReferenceLayoutFitsWholeInEveryWindowShape) {
    struct Case {
        const char* name;
        glm::vec2 window;
        float scale;
    };
    // Each scale is the smaller of width / 1080 and height / 1920. For 1280x720 these are 1.19 and
    // 0.375, so the height decides; for 1080x2340 they are 1 and 1.22, so the width does.
    const std::vector<Case> cases{
        {"reference", {1080, 1920}, 1.0f},       {"small phone", {540, 960}, 0.5f},          {"tall phone", {1080, 2340}, 1.0f},
        {"landscape 720p", {1280, 720}, 0.375f}, {"landscape 1080p", {1920, 1080}, 0.5625f}, {"4:3", {1024, 768}, 0.4f},
        {"ultra-wide", {2560, 1080}, 0.5625f},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        const float s = scaler.ScaleFactorFor(c.window);
        EXPECT_FLOAT_EQ(s, c.scale) << c.name;
        EXPECT_LE(1080.0f * s, c.window.x + 0.01f) << c.name;
        EXPECT_LE(1920.0f * s, c.window.y + 0.01f) << c.name;
    }
}

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    glm::vec2 shown;   // a point (in the unit square) inside the filled part
    glm::vec2 hidden;  // and one outside it
};

// Tests p against the triangles that fan[0] forms with each pair of neighbouring points after it.
// Writing the bound as i + 1 keeps an empty fan from wrapping the unsigned size, and fewer than
// three points contain nothing.
bool InFan(const std::vector<glm::vec2>& fan, glm::vec2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
            // A cross product whose sign tells on which side of the line from u to v the point w
            // lies, with zero on the line itself.
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Either sign is accepted as long as all three agree, because the fan may wind both ways.
        // A point on an edge counts as inside.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

class Fill : public ::testing::TestWithParam<FillCase> {};

// The area alone can't tell a fill from its mirror image, so the two points check which part is
// shown.
TEST_P(Fill, ShowsTheAmountOfTheImageFromItsOrigin) {
    const FillCase& c = GetParam();
    const Rect square{0.0f, 0.0f, 1.0f, 1.0f};
    const std::vector<glm::vec2> fan = FillPolygon(square, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(FanArea(fan), c.amount, 1e-4f);
    EXPECT_TRUE(InFan(fan, c.shown));
    EXPECT_FALSE(InFan(fan, c.hidden));

    // On a wide rectangle the same share of the area shows (the sweep is in the normalised square).
    const Rect wide{-200.0f, 0.0f, 400.0f, 100.0f};
    // The rectangle covers 400 * 100 = 40000, so a quarter fill must cover 10000. Starting at x
    // -200 also checks that the fill follows the rectangle's position.
    EXPECT_NEAR(FanArea(FillPolygon(wide, c.method, c.origin, c.clockwise, c.amount)), c.amount * 40000.0f, 1.0f);
}

// In the unit square with y up, an eighth of a clockwise turn from the top ends at the corner (1,
// 1), leaving the triangle (0.5, 0.5), (0.5, 1), (1, 1) with area 0.125. A clockwise half from the
// bottom goes up the left side. RadialFull has nothing hidden inside the square, so its hidden
// point lies outside it, at x 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fill,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"HorizontalFromTheRight", FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"VerticalFromTheBottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        FillCase{"RadialEighthReachesTheTopRightCorner",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 true,
                 0.125f,
                 {0.6f, 0.95f},
                 {0.4f, 0.95f}},
        FillCase{
            "RadialQuarterClockwiseFromTop", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        FillCase{"RadialQuarterCounterClockwiseFromTop",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 false,
                 0.25f,
                 {0.2f, 0.8f},
                 {0.8f, 0.8f}},
        FillCase{"RadialThreeQuartersLeavesTheTopLeft",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 true,
                 0.75f,
                 {0.2f, 0.2f},
                 {0.2f, 0.8f}},
        FillCase{"RadialHalfFromTheBottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{"RadialFull", FillMethod::Radial360, FillOrigin::Top, true, 1.0f, {0.01f, 0.99f}, {1.5f, 0.5f}}),
    [](const auto& p) { return std::string(p.param.name); });

// An amount of -1 acts as 0 and gives no points at all, while 7 acts as 1 and covers the full 10 *
// 10 = 100.
TEST(FillEdges, NothingShowsAtZeroAndAmountsAreClamped) {
    const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_TRUE(FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, true, 0.0f).empty());
    EXPECT_TRUE(FillPolygon(r, FillMethod::Horizontal, FillOrigin::Left, true, -1.0f).empty());
    EXPECT_NEAR(FanArea(FillPolygon(r, FillMethod::Radial360, FillOrigin::Top, true, 7.0f)), 100.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest
