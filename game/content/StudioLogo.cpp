/*
 * Draws the studio logo as a series of pictures made only of UI shapes and labels: a pebble
 * cracks, heats up, splits and reveals a star above the studio's name. StudioLogo wraps each
 * picture in a hidden group, and PictureParts decides what goes into it. The small builders share
 * one coordinate system, measured from the group's centre with y upwards, and the same pebble size
 * and height, so that the pebble stays in place from one picture to the next.
 */
#include "game/content/StudioLogo.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Rgb;

const Color Stone = Rgb(0x8E939C);
const Color StoneEdge = Rgb(0x3A3D46);
const Color Dent = Rgb(0x5F636C, 0.7f);
const Color Heat = Rgb(0xFF8A1F);
const Color HeatCore = Rgb(0xFFE07A);
const Color Gold = Rgb(0xFFC233);
// The crack points, dents and ground shadow are written for this size, with half extents of 220 by
// 190. Changing it means adjusting them too.
const glm::vec2 PebbleSize{440.0f, 380.0f};
constexpr float PebbleY = 60.0f;

// A shape at `position` from the parent's centre, turned by `degrees`, stretched to its box.
ui::Widget Shape(const char* name, engine::ImageShape shape, glm::vec2 size, glm::vec2 position, const Color& color,
                 float degrees = 0.0f) {
    // The callback works on the finished object, so it captures shape and angle by value.
    return ui::Image(name, size, color).At(ui::Centre, position).NoRaycast().Then([shape, degrees](engine::SceneObject& made) {
        auto* image = made.GetComponent<engine::Image>();
        image->SetShape(shape);
        // Without this a circle would keep its proportions, and the oval pebble and its flat
        // shadow could not be drawn.
        image->SetPreserveAspect(false);
        if (degrees != 0.0f) made.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    });
}

ui::Widget Round(const char* name, glm::vec2 size, glm::vec2 position, const Color& color, float degrees = 0.0f) {
    return Shape(name, engine::ImageShape::Circle, size, position, color, degrees);
}

ui::Widget Bar(const char* name, glm::vec2 size, glm::vec2 position, const Color& color, float degrees = 0.0f) {
    // Half the shorter side makes the ends fully round, whichever way the bar is stretched.
    const float radius = std::min(size.x, size.y) * 0.5f;
    return Shape(name, engine::ImageShape::Rect, size, position, color, degrees).Corner(radius);
}

// A crack: a zigzag line from the pebble's edge inwards, as points from the pebble's centre.
using Crack = std::vector<glm::vec2>;
// In the order they open: one at the first hop, a second at the second, a third as it splits.
const Crack Cracks[] = {
    {{15.0f, 185.0f}, {-10.0f, 130.0f}, {25.0f, 85.0f}, {0.0f, 30.0f}, {15.0f, -20.0f}},
    {{205.0f, -40.0f}, {150.0f, -20.0f}, {115.0f, -60.0f}, {60.0f, -40.0f}},
    {{-200.0f, 50.0f}, {-150.0f, 25.0f}, {-120.0f, 60.0f}, {-60.0f, 40.0f}, {-20.0f, 60.0f}},
};

// One straight piece of a crack, with the forge's heat in it once the pebble glows.
ui::Widget CrackPiece(glm::vec2 from, glm::vec2 to, bool glowing) {
    const glm::vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float degrees = std::atan2(d.y, d.x) * 57.2957795f;
    // The extra 14 equals the thickness, so each rounded end is centred on its crack point and
    // neighbouring pieces join without a notch. From (15, 185) to (-10, 130) the length is about
    // 60.4, giving a bar 74.4 long centred at (2.5, 157.5).
    ui::Widget piece = Bar("Crack", {length + 14.0f, 14.0f}, (from + to) * 0.5f, StoneEdge, degrees);
    // The heat line is a child of the turned bar, so it needs no angle of its own. Being thinner
    // and shorter, it leaves a dark rim.
    if (glowing) piece.With({Bar("Heat", {length, 5.0f}, {0.0f, 0.0f}, Heat)});
    return piece;
}

// A soft warm light: rings of thin colour, densest in the middle.
std::vector<ui::Widget> Glow(float size, const Color& color) {
    std::vector<ui::Widget> rings;
    for (int i = 0; i < 5; ++i) {
        // Each ring is 16 per cent of the full size smaller than the last: 560 gives about 560,
        // 470, 381, 291 and 202. All five overlap in the middle, where their 0.09 opacities build
        // up to roughly 0.38.
        const float s = size * (1.0f - 0.16f * static_cast<float>(i));
        rings.push_back(Round("Glow", glm::vec2(s), {0.0f, PebbleY}, Color(color.r, color.g, color.b, 0.09f)));
    }
    return rings;
}

// The offset is the pebble's half height, 190, plus the shadow's, 35, so the top of the shadow
// just meets the bottom of the pebble.
ui::Widget GroundShadow(float width) { return Round("Shadow", {width, 70.0f}, {0.0f, PebbleY - 225.0f}, Rgb(0x000000, 0.35f)); }

// `cracks` counts how many entries of Cracks to draw, from the first on, and must lie between 0
// and 3. The cracks are children of the pebble, so their points are measured from its centre.
ui::Widget Pebble(int cracks, bool glowing) {
    std::vector<ui::Widget> marks = {
        Round("Shine", {190.0f, 110.0f}, {-90.0f, 80.0f}, Color(1.0f, 1.0f, 1.0f, 0.22f), -25.0f),
        Round("Dent", glm::vec2(46.0f), {110.0f, -80.0f}, Dent),
        Round("Dent", glm::vec2(30.0f), {-120.0f, -60.0f}, Dent),
        Round("Dent", glm::vec2(22.0f), {60.0f, 120.0f}, Dent),
    };
    for (int i = 0; i < cracks; ++i) {
        const Crack& c = Cracks[i];
        // Starts at 1 because each piece joins a point to the one before it; five points give four
        // pieces.
        for (size_t j = 1; j < c.size(); ++j) marks.push_back(CrackPiece(c[j - 1], c[j], glowing));
    }
    return Round("Pebble", PebbleSize, {0.0f, PebbleY}, Stone)
        .Edge(12.0f, StoneEdge)
        .Shadow({0.0f, -18.0f}, 6.0f, Rgb(0x000000, 0.3f))
        .With(std::move(marks));
}

// One half of the pebble, `side` -1 for the left; `apart` how far it has moved out, tilting as it goes.
ui::Widget PebbleHalf(float side, float apart) {
    const bool left = side < 0.0f;
    // Each half is a full-size pebble of which only one side is filled, so with `apart` at 0 the
    // two would meet as a whole. At 125 the left half sits at x -125, 15 lower, and turned by -10
    // degrees; the right one mirrors it.
    return Round(left ? "LeftHalf" : "RightHalf", PebbleSize, {side * apart, PebbleY - apart * 0.12f}, Stone,
                 side * apart * 0.08f)
        .Edge(12.0f, StoneEdge)
        .Then([left](engine::SceneObject& made) {
            auto* image = made.GetComponent<engine::Image>();
            // Filling half the width from the outer side cuts the pebble along its vertical centre
            // line, where the molten bar is placed.
            image->SetFillMethod(engine::FillMethod::Horizontal);
            image->SetFillOrigin(left ? engine::FillOrigin::Left : engine::FillOrigin::Right);
            image->SetFillAmount(0.5f);
        })
        .With({
            // The broken face glows where it was hottest.
            Bar("Molten", {16.0f, 300.0f}, {side * -2.0f, 0.0f}, Heat),
            Round("Shine", {140.0f, 80.0f}, {side * 105.0f, 80.0f}, Color(1.0f, 1.0f, 1.0f, 0.2f), side * 20.0f),
        });
}

// The glow goes into the list before the star so that it lies behind it. Ring widths, outline and
// core all follow `size`: a star of 250 gets a glow 500 wide and a 12.5 outline.
std::vector<ui::Widget> ForgedStar(float size) {
    std::vector<ui::Widget> parts = Glow(size * 2.0f, Gold);
    parts.push_back(
        Shape("Star", engine::ImageShape::Star, glm::vec2(size), {0.0f, PebbleY}, Gold)
            .Edge(size * 0.05f, Rgb(0xC97A0A))
            .With({Shape("StarCore", engine::ImageShape::Star, glm::vec2(size * 0.5f), {0.0f, size * 0.03f}, HeatCore)}));
    return parts;
}

std::vector<ui::Widget> Sparks(int count, float radius) {
    std::vector<ui::Widget> sparks;
    for (int i = 0; i < count; ++i) {
        // Even spacing round the circle, with a small fixed turn so that no spark starts exactly
        // on the horizontal.
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(count) + 0.3f;
        // Stars on the outer ring alternate with circles at 0.8 of the radius. An even count keeps
        // that pattern unbroken where the ring closes.
        const float r = radius * (i % 2 == 0 ? 1.0f : 0.8f);
        const float size = (i % 3 == 0) ? 34.0f : 22.0f;
        // The height is squeezed to 0.8, making the ring an oval like the pebble. For radius 290
        // the first spark lands at about (277, 129).
        sparks.push_back(Shape("Spark", i % 2 == 0 ? engine::ImageShape::Star : engine::ImageShape::Circle, glm::vec2(size),
                               {std::cos(a) * r, PebbleY + std::sin(a) * r * 0.8f}, i % 2 == 0 ? HeatCore : Heat));
    }
    return sparks;
}

// The name's box reaches up to -220, which keeps it 20 below the ground shadow's lower edge at
// -200.
std::vector<ui::Widget> Wordmark() {
    return {
        ui::Label("StudioName", "PEBBLE FORGE", 104.0f, Gold)
            .Edge(8.0f, Rgb(0x3A2A1E))
            .At(ui::Centre, {0.0f, -290.0f}, {1040.0f, 140.0f}),
        ui::Label("StudioLine", "GAMES FROM THE DEEP", 42.0f, Rgb(0xD9CBE8)).At(ui::Centre, {0.0f, -385.0f}, {1000.0f, 70.0f}),
    };
}

// Takes the list by value and moves the widgets out of that copy, so a caller can pass a braced
// list or a builder's result.
void Add(std::vector<ui::Widget>& to, std::vector<ui::Widget> more) {
    for (ui::Widget& w : more) to.push_back(std::move(w));
}

// Parts are listed from back to front, so order matters: the halves come after the star and partly
// cover it. The shadow widens from picture to picture, 360 up to 540.
std::vector<ui::Widget> PictureParts(int i) {
    std::vector<ui::Widget> parts;
    switch (i) {
        case 0: parts = {GroundShadow(360.0f), Pebble(0, false)}; break;
        case 1: parts = {GroundShadow(380.0f), Pebble(1, false)}; break;
        case 2:
            parts = Glow(560.0f, Heat);
            Add(parts, {GroundShadow(400.0f), Pebble(2, true)});
            break;
        case 3:
            parts = Glow(620.0f, Heat);
            Add(parts, {GroundShadow(420.0f), Pebble(3, true)});
            Add(parts, Sparks(6, 290.0f));
            break;
        case 4:
            parts = {GroundShadow(480.0f)};
            Add(parts, ForgedStar(150.0f));
            Add(parts, {PebbleHalf(-1.0f, 50.0f), PebbleHalf(1.0f, 50.0f)});
            break;
        // Any index from 5 up gives this final picture, the only one with the wordmark.
        default:
            parts = {GroundShadow(540.0f)};
            Add(parts, ForgedStar(250.0f));
            Add(parts, {PebbleHalf(-1.0f, 125.0f), PebbleHalf(1.0f, 125.0f)});
            Add(parts, Sparks(10, 320.0f));
            Add(parts, Wordmark());
            break;
    }
    return parts;
}

}  // namespace

std::vector<ui::Widget> StudioLogo() {
    std::vector<ui::Widget> pictures;
    for (int i = 0; i < StudioLogoPictures; ++i) {
        // Each group starts hidden, so whoever plays the logo has to show the pictures in turn;
        // the index in the name tells them apart.
        pictures.push_back(ui::Group("LogoPicture" + std::to_string(i), glm::vec2(900.0f)).Hidden().With(PictureParts(i)));
    }
    return pictures;
}

}  // namespace game::content
