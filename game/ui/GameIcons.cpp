/*
 * Paints the game's icons from code and enters them in the engine's icon registry. Each painter
 * works in a unit square with y pointing up and hands over shapes as distance functions, negative
 * inside and positive outside, with a colour for each. A later layer covers an earlier one, so the
 * order of the calls is part of the picture. The goblin icons share one head painter, drawn at
 * different places and sizes. RegisterGameIcons ties the painters to their icons, once per run.
 */
#include "game/ui/GameIcons.h"

#include <mutex>

#include "engine/ui/IconRegistry.h"
#include "engine/ui/IconShapes.h"
#include "game/core/GameIcon.h"

namespace game {

namespace {

using engine::Color;
using engine::Rgb;
using engine::iconkit::IconPainter;
using engine::iconkit::Placed;
using glm::vec2;
using namespace engine::iconkit;

void PaintCoin(IconPainter& p) {
    const vec2 c(0.5f);
    // The coin's disc again, 0.025 lower: its bottom is at 0.025 where the coin's is at 0.05, so a
    // dark crescent stays visible and gives the coin thickness.
    p.Layer([&](vec2 q) { return Circle(q, c + vec2(0.0f, -0.025f), 0.45f); }, Rgb(0xB8700A));  // rim below
    p.Layer([&](vec2 q) { return Circle(q, c, 0.45f); }, Rgb(0xF0A81C));
    p.Layer([&](vec2 q) { return Circle(q, c, 0.37f); }, Rgb(0xFFC93A));
    // Taking abs of the distance turns the disc into a ring along its edge, and the amount
    // subtracted is half the ring's width: 0.37 ± 0.012, so from 0.358 to 0.382. The shield's and
    // the wheel's rings are made the same way.
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.37f)) - 0.012f; }, Rgb(0xD98E12));
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, -0.01f), 0.2f, 0.5f, 0.02f); }, Rgb(0xE39A16));
    // Sits 0.015 above the dark star of the same size, which therefore shows as an edge below it.
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, 0.005f), 0.2f, 0.5f, 0.02f); }, Rgb(0xFFE17A));
    // Angles are in degrees, counterclockwise from the right, so 110 to 160 puts the shine at the
    // upper left.
    p.Layer([&](vec2 q) { return Arc(q, c, 0.3f, 0.025f, 110.0f, 160.0f); }, Color(1.0f, 1.0f, 1.0f, 0.55f));
}

void PaintStar(IconPainter& p) {
    const vec2 c(0.5f, 0.48f);
    p.Outlined([&](vec2 q) { return Star(q, c, 0.44f, 0.5f, 0.04f); }, Rgb(0xFFC727), Rgb(0xD9890B), 0.035f);
    // Smaller and 0.02 higher than the star under it, so the darker border is wider at the bottom.
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, 0.02f), 0.3f, 0.5f, 0.03f); }, Rgb(0xFFDD55));
    p.Layer([&](vec2 q) { return Capsule(q, vec2(0.4f, 0.62f), vec2(0.46f, 0.7f), 0.025f); }, Color(1.0f, 1.0f, 1.0f, 0.7f));
}

// A template because it is called with the painter itself and with a Placed, which moves and
// scales what is drawn through it. The coordinates are those of a head that has the whole square
// to itself.
template <class P>
void PaintGoblinHead(P& p) {
    const Color skin = Rgb(0x74C653), edge = Rgb(0x2F6B26), dark = Rgb(0x2B2118);
    // The right ear is the left one mirrored at x = 0.5, so 0.06 becomes 0.94. Subtracting 0.03
    // from the distance grows the triangle by that much and rounds its corners. A change to one
    // ear has to be made to the other, and to the pink insides below.
    const auto ears = [](vec2 q) {
        return Union(Polygon(q, {{0.06f, 0.72f}, {0.3f, 0.58f}, {0.28f, 0.44f}}) - 0.03f,
                     Polygon(q, {{0.94f, 0.72f}, {0.72f, 0.44f}, {0.7f, 0.58f}}) - 0.03f);
    };
    const auto head = [](vec2 q) { return Circle(q, vec2(0.5f, 0.45f), 0.32f); };
    // Ears and head are one union, so the outline follows their joint silhouette and no line
    // crosses where an ear meets the head.
    p.Outlined([&](vec2 q) { return Union(ears(q), head(q)); }, skin, edge, 0.03f);
    p.Layer(
        [](vec2 q) {
            return Union(Polygon(q, {{0.12f, 0.69f}, {0.28f, 0.58f}, {0.27f, 0.5f}}) - 0.01f,
                         Polygon(q, {{0.88f, 0.69f}, {0.73f, 0.5f}, {0.72f, 0.58f}}) - 0.01f);
        },
        Rgb(0xE38C8C, 0.6f));
    p.Layer([](vec2 q) { return Circle(q, vec2(0.5f, 0.62f), 0.16f); }, Color(1.0f, 1.0f, 1.0f, 0.12f));
    for (const float x : {0.38f, 0.62f}) {
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.52f), 0.085f); }, kWhite);
        // The pupils are moved towards the nose: 0.38 to 0.40 and 0.62 to 0.60.
        p.Layer([x](vec2 q) { return Circle(q, vec2(x + (x < 0.5f ? 0.02f : -0.02f), 0.5f), 0.042f); }, dark);
        // The glints are not mirrored: at 0.415 and 0.615 each lies 0.015 to the right of its
        // pupil, as if lit from one side.
        p.Layer([x](vec2 q) { return Circle(q, vec2(x + (x < 0.5f ? 0.035f : -0.005f), 0.52f), 0.013f); }, kWhite);
        // The inner end of a brow is lower than the outer, 0.62 against 0.66, which makes the
        // scowl.
        const float inner = x < 0.5f ? 0.44f : 0.56f, outer = x < 0.5f ? 0.29f : 0.71f;
        p.Layer([=](vec2 q) { return Capsule(q, vec2(outer, 0.66f), vec2(inner, 0.62f), 0.022f); }, edge);
    }
    p.Layer([](vec2 q) { return Circle(q, vec2(0.5f, 0.4f), 0.04f); }, Rgb(0x4E9A3A));
    p.Layer([](vec2 q) { return Arc(q, vec2(0.5f, 0.4f), 0.14f, 0.025f, 205.0f, 335.0f); }, dark);
    // The teeth come after the mouth, so they cover its line and hang below it to 0.23.
    p.Layer([](vec2 q) { return Polygon(q, {{0.41f, 0.285f}, {0.46f, 0.28f}, {0.44f, 0.23f}}); }, kWhite);
    p.Layer([](vec2 q) { return Polygon(q, {{0.54f, 0.28f}, {0.59f, 0.285f}, {0.56f, 0.23f}}); }, kWhite);
}

void PaintGoblin(IconPainter& p) { PaintGoblinHead(p); }

// A goblin peeking over a round wooden shield with an iron rim and boss.
void PaintShieldGoblin(IconPainter& p) {
    // Placed takes the lower left corner and the scale: the head's centre (0.5, 0.45) lands at
    // (0.02 + 0.78 * 0.5, 0.2 + 0.78 * 0.45) = (0.41, 0.551). The shield goes through p itself, in
    // coordinates of the full square.
    Placed head(p, vec2(0.02f, 0.2f), 0.78f);
    PaintGoblinHead(head);
    const vec2 c(0.6f, 0.32f);
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.28f); }, Rgb(0x9A6B3F), Rgb(0x4A3322), 0.03f);
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.24f)) - 0.028f; }, Rgb(0x8C96A3));
    // The two bars reach 0.22 from the centre, just past the iron ring's inner radius of 0.212, so
    // no gap shows; the boss, painted later, hides their crossing.
    p.Layer([&](vec2 q) { return Box(q, c, vec2(0.025f, 0.22f), 0.01f); }, Rgb(0x7A5331));
    p.Layer([&](vec2 q) { return Box(q, c, vec2(0.22f, 0.025f), 0.01f); }, Rgb(0x7A5331));
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.075f); }, Rgb(0xC4CCD6), Rgb(0x5E6673), 0.018f);
    p.Layer([&](vec2 q) { return Arc(q, c, 0.2f, 0.018f, 105.0f, 150.0f); }, Color(1.0f, 1.0f, 1.0f, 0.35f));
}

// A goblin with a tall gold crown set with red stones.
void PaintRoyalGoblin(IconPainter& p) {
    // The head's top comes to 0.88 * 0.77 = 0.678, so the crown's base at 0.66 overlaps it. The
    // crown is not placed through the head, so a new scale here means moving the crown as well.
    Placed head(p, vec2(0.06f, 0.0f), 0.88f);
    PaintGoblinHead(head);
    const auto crown = [](vec2 q) {
        return Polygon(
                   q,
                   {{0.26f, 0.66f}, {0.74f, 0.66f}, {0.8f, 0.93f}, {0.65f, 0.8f}, {0.5f, 0.97f}, {0.35f, 0.8f}, {0.2f, 0.93f}}) -
               0.015f;
    };
    p.Outlined(crown, Rgb(0xFFC727), Rgb(0xA8700E), 0.025f);
    p.Layer([](vec2 q) { return Box(q, vec2(0.5f, 0.69f), vec2(0.25f, 0.035f), 0.02f); }, Rgb(0xE39A16));
    for (const float x : {0.35f, 0.5f, 0.65f}) {
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.745f), 0.032f); }, Rgb(0xD8343C));
    }
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.3f, 0.75f), vec2(0.28f, 0.86f), 0.012f); }, Color(1.0f, 1.0f, 1.0f, 0.6f));
}

// A big goblin in dark plate: a horned pot helmet down to the brows and a riveted breastplate.
void PaintBruteGoblin(IconPainter& p) {
    const Color iron = Rgb(0x5E6472), ironEdge = Rgb(0x2E323B), horn = Rgb(0xEFE3C8), hornEdge = Rgb(0x8C7A5A);
    // Painted before the head, whose chin covers the plate's top edge. The box spans y -0.05 to
    // 0.25, so its lower edge falls outside the square and the body seems to go on below.
    p.Outlined([](vec2 q) { return Box(q, vec2(0.5f, 0.1f), vec2(0.38f, 0.15f), 0.08f); }, iron, ironEdge, 0.025f);
    for (const float x : {0.38f, 0.5f, 0.62f}) {
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.13f), 0.025f); }, Rgb(0xD9A441));
    }
    Placed head(p, vec2(0.05f, 0.12f), 0.9f);
    PaintGoblinHead(head);
    // The sign mirrors the horn, with tips at 0.5 - 0.44 = 0.06 and 0.5 + 0.44 = 0.94. The helmet
    // comes afterwards and covers the roots.
    for (const float side : {-1.0f, 1.0f}) {
        const auto hornShape = [side](vec2 q) {
            const float x = 0.5f + side * 0.24f, tip = 0.5f + side * 0.44f;
            return Polygon(q, {{x, 0.7f}, {tip, 0.96f}, {x + side * 0.05f, 0.8f}}) - 0.02f;
        };
        p.Outlined(hornShape, horn, hornEdge, 0.02f);
    }
    // The dome is a disc with everything below y 0.66 cut away (the box's centre 0.3 plus its half
    // height 0.36). The brim, from 0.63 to 0.70, closes the cut and covers the tops of the eyes.
    const auto helmet = [](vec2 q) {
        return Union(Subtract(Circle(q, vec2(0.5f, 0.62f), 0.3f), Box(q, vec2(0.5f, 0.3f), vec2(0.5f, 0.36f), 0.0f)),
                     Box(q, vec2(0.5f, 0.665f), vec2(0.33f, 0.035f), 0.02f));
    };
    p.Outlined(helmet, iron, ironEdge, 0.025f);
    p.Layer([](vec2 q) { return Arc(q, vec2(0.5f, 0.62f), 0.24f, 0.02f, 100.0f, 140.0f); }, Color(1.0f, 1.0f, 1.0f, 0.35f));
}

// A prize wheel: six coloured slices, a gold rim and hub, and the pointer over the top.
void PaintWheel(IconPainter& p) {
    const vec2 c(0.5f, 0.46f);
    const std::array<Color, 6> slices{Rgb(0xFFC233), Rgb(0x3CA2F0), Rgb(0x5BC94A), Rgb(0x8C6CF0), Rgb(0xFF9A1F), Rgb(0xFF5E5B)};
    // What stays visible of this disc is a thin dark edge, from the gold ring's outer radius of
    // 0.395 to 0.42.
    p.Layer([&](vec2 q) { return Circle(q, c, 0.42f); }, Rgb(0xA8700E));
    for (int i = 0; i < 6; ++i) {
        // Slices run counterclockwise from the top: slice 0 covers 90 to 150 degrees, slice 5
        // covers 390 to 450, which is 30 to 90.
        const float from = 90.0f + 60.0f * static_cast<float>(i);
        p.Layer(
            [&, from](vec2 q) {
                const vec2 d = q - c;
                const float a = std::atan2(d.y, d.x) * 180.0f / kPi;
                // The angle from the slice's middle, brought into -180 to 180. Of the 900, 180 is
                // taken off again after fmod and 720 is two whole turns that keep the argument
                // positive (at least -180 - 390 - 30 + 900 = 300), because fmod keeps a negative
                // sign. For slice 5 at 60 degrees: 60 - 390 - 30 + 900 = 540, fmod gives 180, and
                // delta is 0, the middle.
                const float delta = std::fmod(a - from - 30.0f + 900.0f, 360.0f) - 180.0f;
                // Beyond its 60 degrees a point gets 1, well outside, so the colour fills only
                // this wedge of the disc.
                return std::abs(delta) <= 30.0f ? Circle(q, c, 0.36f) : 1.0f;
            },
            slices[static_cast<size_t>(i)]);
    }
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.37f)) - 0.025f; }, Rgb(0xFFD54A));
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.07f); }, Rgb(0xFFD54A), Rgb(0xA8700E), 0.02f);
    // The tip at 0.8 passes the gold ring's inner edge at 0.46 + 0.345 = 0.805 and just reaches
    // the slices, so the pointer has to be painted last.
    p.Outlined(
        [](vec2 q) {
            return Polygon(q, {{0.42f, 0.97f}, {0.58f, 0.97f}, {0.5f, 0.8f}}) - 0.01f;
        },
        Rgb(0xFF5E5B), Rgb(0x8A2422), 0.02f);
}

// The golem: a block of mossy stone with a heavy brow, glowing eyes and a crack down its face.
void PaintGolem(IconPainter& p) {
    const Color stone = Rgb(0x8E8A84), edge = Rgb(0x3F3B37), dark = Rgb(0x5F5A54);
    // The round lumps are centred just beyond the block's sides (0.14 against 0.16), so about half
    // of each stands out.
    const auto head = [](vec2 q) {
        return Union(Box(q, vec2(0.5f, 0.5f), vec2(0.34f, 0.36f), 0.1f),
                     Union(Circle(q, vec2(0.14f, 0.46f), 0.09f), Circle(q, vec2(0.86f, 0.46f), 0.09f)));
    };
    p.Outlined(head, stone, edge, 0.03f);
    p.Layer([](vec2 q) { return Box(q, vec2(0.5f, 0.77f), vec2(0.3f, 0.06f), 0.05f); }, Rgb(0x6E9C4A));  // moss on top
    p.Layer([](vec2 q) { return Circle(q, vec2(0.32f, 0.83f), 0.06f); }, Rgb(0x7DB055));
    p.Layer([](vec2 q) { return Box(q, vec2(0.5f, 0.6f), vec2(0.3f, 0.055f), 0.04f); }, dark);  // brow
    for (const float x : {0.36f, 0.64f}) {
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.5f), 0.085f); }, Rgb(0x2A2622));
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.5f), 0.055f); }, Rgb(0x6FE3FF));
        p.Layer([x](vec2 q) { return Circle(q, vec2(x - 0.015f, 0.515f), 0.018f); }, kWhite);
    }
    p.Layer([](vec2 q) { return Box(q, vec2(0.5f, 0.29f), vec2(0.17f, 0.05f), 0.035f); }, Rgb(0x2A2622));  // mouth
    // The two strokes share the point (0.66, 0.7), which makes the bend. Painted after the moss,
    // the crack cuts through it and ends at the brow.
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.72f, 0.84f), vec2(0.66f, 0.7f), 0.012f),
                         Capsule(q, vec2(0.66f, 0.7f), vec2(0.7f, 0.64f), 0.012f));
        },
        edge);
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.22f, 0.34f), vec2(0.3f, 0.24f), 0.012f); }, edge);
    p.Layer([](vec2 q) { return Box(q, vec2(0.38f, 0.8f), vec2(0.12f, 0.025f), 0.02f); }, Color(1.0f, 1.0f, 1.0f, 0.18f));
}

void PaintSwipe(IconPainter& p) {
    // The arrowhead starts at x 0.52, before the shaft ends at 0.6; the overlap joins them into
    // one shape with one outline.
    const auto arrow = [](vec2 q) {
        const float shaft = Capsule(q, vec2(0.2f, 0.5f), vec2(0.6f, 0.5f), 0.085f);
        return Union(shaft, Polygon(q, {{0.52f, 0.24f}, {0.88f, 0.5f}, {0.52f, 0.76f}}) - 0.03f);
    };
    p.Outlined(arrow, Rgb(0xA58BFF), Rgb(0x5B3FC4), 0.035f);
    // Its trail, fading behind it.
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.08f, 0.3f), vec2(0.3f, 0.3f), 0.035f); }, Color(0.65f, 0.55f, 1.0f, 0.7f));
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.08f, 0.7f), vec2(0.3f, 0.7f), 0.035f); }, Color(0.65f, 0.55f, 1.0f, 0.7f));
}

void PaintExperience(IconPainter& p) {
    // The points go once round the bolt; (0.47, 0.46) and (0.54, 0.56) are the inner corners that
    // form its step.
    const auto bolt = [](vec2 q) {
        return Polygon(q, {{0.6f, 0.94f}, {0.22f, 0.46f}, {0.47f, 0.46f}, {0.38f, 0.06f}, {0.8f, 0.56f}, {0.54f, 0.56f}}) - 0.02f;
    };
    p.Outlined(bolt, Rgb(0x5CCBFF), Rgb(0x1D6FA8), 0.035f);
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.5f, 0.78f), vec2(0.4f, 0.62f), 0.025f); }, Color(1.0f, 1.0f, 1.0f, 0.6f));
}

}  // namespace

// Can be called repeatedly and from several threads: the first call registers, and the others
// return only once that is done. A new icon needs both a painter and a line here.
void RegisterGameIcons() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::RegisterIcon(GameIcon::Coin, "Coin", PaintCoin);
        engine::RegisterIcon(GameIcon::Star, "Star", PaintStar);
        engine::RegisterIcon(GameIcon::Goblin, "Goblin", PaintGoblin);
        engine::RegisterIcon(GameIcon::ShieldGoblin, "ShieldGoblin", PaintShieldGoblin);
        engine::RegisterIcon(GameIcon::RoyalGoblin, "RoyalGoblin", PaintRoyalGoblin);
        engine::RegisterIcon(GameIcon::BruteGoblin, "BruteGoblin", PaintBruteGoblin);
        engine::RegisterIcon(GameIcon::Golem, "Golem", PaintGolem);
        engine::RegisterIcon(GameIcon::Wheel, "Wheel", PaintWheel);
        engine::RegisterIcon(GameIcon::Swipe, "Swipe", PaintSwipe);
        engine::RegisterIcon(GameIcon::Experience, "Experience", PaintExperience);
    });
}

}  // namespace game
