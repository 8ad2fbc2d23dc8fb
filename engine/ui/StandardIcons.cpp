/*
 * Builds the table that pairs icon names with painter functions. A painter hands IconPainter one
 * or more layers, each a function that gives a distance-like value for a point, composed from
 * simple shapes with Union and Subtract. Coordinates run over a unit square with y up, and later
 * layers go over earlier ones. The lock has colours of its own; the other icons are a single
 * kWhite layer. Sound, music and vibration share one painter for both states, chosen by a flag.
 */
#include "engine/ui/StandardIcons.h"

#include "engine/ui/IconShapes.h"

namespace engine {

namespace {

using glm::vec2;
using namespace iconkit;

// Paint order matters: the shackle goes first so that the body, whose top is at 0.33 + 0.24 =
// 0.57, covers the legs ending at 0.45. The highlight and the keyhole then go on top of the body.
void PaintLock(IconPainter& p) {
    const auto shackle = [](vec2 q) {
        // The half circle of radius 0.18 around x 0.5 ends at x 0.32 and 0.68, exactly where the
        // legs begin; move one and the other must follow.
        const float arc = Arc(q, vec2(0.5f, 0.6f), 0.18f, 0.055f, 0.0f, 180.0f);
        const float legs = Union(Capsule(q, vec2(0.32f, 0.6f), vec2(0.32f, 0.45f), 0.055f),
                                 Capsule(q, vec2(0.68f, 0.6f), vec2(0.68f, 0.45f), 0.055f));
        return Union(arc, legs);
    };
    p.Outlined(shackle, Rgb(0xC7CED8), Rgb(0x6D7684), 0.025f);
    const auto body = [](vec2 q) { return Box(q, vec2(0.5f, 0.33f), vec2(0.31f, 0.24f), 0.07f); };
    p.Outlined(body, Rgb(0xF2B630), Rgb(0xA8700E), 0.03f);
    p.Layer([](vec2 q) { return Box(q, vec2(0.5f, 0.45f), vec2(0.26f, 0.05f), 0.04f); }, Color(1.0f, 1.0f, 1.0f, 0.25f));
    p.Layer(
        [](vec2 q) {
            // The slot's top at 0.34 lies above the circle's lowest point, 0.36 - 0.065 = 0.295,
            // so the two overlap without a gap.
            return Union(Circle(q, vec2(0.5f, 0.36f), 0.065f),
                         Polygon(q, {{0.455f, 0.2f}, {0.545f, 0.2f}, {0.52f, 0.34f}, {0.48f, 0.34f}}));
        },
        Rgb(0x5A3A08));
}

void PaintHome(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            // Subtracting a constant from a distance grows the shape by that much and rounds its
            // corners; the bag, the speaker cone and the play triangle use the same step.
            const float roof = Polygon(q, {{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}}) - 0.035f;
            const float chimney = Box(q, vec2(0.72f, 0.78f), vec2(0.055f, 0.1f), 0.015f);
            const float walls = Box(q, vec2(0.5f, 0.33f), vec2(0.28f, 0.22f), 0.04f);
            const float door = Box(q, vec2(0.5f, 0.2f), vec2(0.075f, 0.13f), 0.03f);
            // The door is cut out last. It reaches down to 0.2 - 0.13 = 0.07, below the walls'
            // bottom at 0.11, so the opening runs through the lower edge instead of leaving a
            // sill.
            return Subtract(Union(Union(roof, walls), chimney), door);
        },
        kWhite);
}

void PaintShop(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            // The handle's ends are at y 0.64, just within the bag's top edge, which growing by
            // 0.05 lifts from 0.6 to about 0.65. Changing either height can detach the handle.
            const float handle = Arc(q, vec2(0.5f, 0.64f), 0.15f, 0.045f, 0.0f, 180.0f);
            const float bag = Polygon(q, {{0.2f, 0.12f}, {0.8f, 0.12f}, {0.75f, 0.6f}, {0.25f, 0.6f}}) - 0.05f;
            const float holes = Union(Circle(q, vec2(0.35f, 0.5f), 0.04f), Circle(q, vec2(0.65f, 0.5f), 0.04f));
            return Union(Subtract(bag, holes), handle);
        },
        kWhite);
}

void PaintSettings(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            const vec2 c(0.5f);
            // Starts far away so that the first Union simply takes the first tooth.
            float teeth = 1e9f;
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                const vec2 dir(std::cos(a), std::sin(a));
                // Turns the point into the tooth's own frame, outward along x, so one box serves
                // all eight directions. For i = 2 the direction is (0, 1), and the point (0.5,
                // 0.83) becomes (0.33, 0), the middle of the box.
                const vec2 local(glm::dot(q - c, dir), glm::dot(q - c, vec2(-dir.y, dir.x)));
                teeth = Union(teeth, Box(local, vec2(0.33f, 0.0f), vec2(0.1f, 0.075f), 0.025f));
            }
            // The teeth begin at 0.33 - 0.1 = 0.23 from the centre, inside the disc of radius
            // 0.31, so they join it solidly.
            const float gear = Union(Circle(q, c, 0.31f), teeth);
            return Subtract(gear, Circle(q, c, 0.13f));
        },
        kWhite);
}

// The box spans y 0.38 to 0.62, the same as the cone's narrow end, and overlaps it in x so that
// both read as one body.
float Speaker(vec2 q) {
    const float box = Box(q, vec2(0.24f, 0.5f), vec2(0.09f, 0.12f), 0.03f);
    const float cone = Polygon(q, {{0.28f, 0.38f}, {0.5f, 0.18f}, {0.5f, 0.82f}, {0.28f, 0.62f}}) - 0.02f;
    return Union(box, cone);
}

void PaintSound(IconPainter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            float d = Speaker(q);
            // The cross and the waves take the same space right of the cone, so only one of them
            // is drawn. The waves are arcs around (0.5, 0.5), from 50 degrees below to 50 above
            // the rightward direction.
            if (off) {
                d = Union(d, Capsule(q, vec2(0.62f, 0.36f), vec2(0.86f, 0.64f), 0.045f));
                d = Union(d, Capsule(q, vec2(0.62f, 0.64f), vec2(0.86f, 0.36f), 0.045f));
            } else {
                d = Union(d, Arc(q, vec2(0.5f, 0.5f), 0.16f, 0.045f, -50.0f, 50.0f));
                d = Union(d, Arc(q, vec2(0.5f, 0.5f), 0.32f, 0.045f, -50.0f, 50.0f));
            }
            return d;
        },
        kWhite);
}

// Two beamed notes; off strikes them through as the vibration's off does.
void PaintMusic(IconPainter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            float d = Circle(q, vec2(0.33f, 0.3f), 0.1f);
            d = Union(d, Circle(q, vec2(0.67f, 0.38f), 0.1f));
            d = Union(d, Capsule(q, vec2(0.405f, 0.32f), vec2(0.405f, 0.76f), 0.035f));
            d = Union(d, Capsule(q, vec2(0.745f, 0.4f), vec2(0.745f, 0.84f), 0.035f));
            // The beam rises by 0.08 from left to right, as much as the second note sits above the
            // first, so both stems have the same length.
            d = Union(d, Capsule(q, vec2(0.405f, 0.74f), vec2(0.745f, 0.82f), 0.06f));
            if (off) {
                // A wide strip is cut away before the thinner stroke is added, which leaves a
                // clear gap on both sides of it. In the opposite order the cut would erase the
                // stroke.
                d = Subtract(d, Capsule(q, vec2(0.14f, 0.14f), vec2(0.86f, 0.86f), 0.08f));
                d = Union(d, Capsule(q, vec2(0.16f, 0.16f), vec2(0.84f, 0.84f), 0.04f));
            }
            return d;
        },
        kWhite);
}

void PaintVibration(IconPainter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            const float phone =
                Subtract(Box(q, vec2(0.5f), vec2(0.16f, 0.3f), 0.06f), Box(q, vec2(0.5f, 0.53f), vec2(0.1f, 0.2f), 0.02f));
            float d = Union(phone, Circle(q, vec2(0.5f, 0.27f), 0.025f));
            for (const float side : {-1.0f, 1.0f}) {
                // The sign mirrors the zigzag: x runs between 0.25 and 0.14 on the left and
                // between 0.75 and 0.86 on the right. The four strokes below share end points, so
                // they form one unbroken line.
                const float x0 = 0.5f + side * 0.25f, x1 = 0.5f + side * 0.36f;
                d = Union(d, Capsule(q, vec2(x0, 0.62f), vec2(x1, 0.56f), 0.03f));
                d = Union(d, Capsule(q, vec2(x1, 0.56f), vec2(x0, 0.5f), 0.03f));
                d = Union(d, Capsule(q, vec2(x0, 0.5f), vec2(x1, 0.44f), 0.03f));
                d = Union(d, Capsule(q, vec2(x1, 0.44f), vec2(x0, 0.38f), 0.03f));
            }
            if (off) {
                // Cut first, then stroke, as in PaintMusic; the same coordinates keep the two
                // struck-out icons alike.
                d = Subtract(d, Capsule(q, vec2(0.14f, 0.14f), vec2(0.86f, 0.86f), 0.08f));
                d = Union(d, Capsule(q, vec2(0.16f, 0.16f), vec2(0.84f, 0.84f), 0.04f));
            }
            return d;
        },
        kWhite);
}

void PaintClose(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.25f), vec2(0.75f), 0.075f),
                         Capsule(q, vec2(0.25f, 0.75f), vec2(0.75f, 0.25f), 0.075f));
        },
        kWhite);
}

void PaintPlay(IconPainter& p) {
    // The corners average x 0.48, which keeps the triangle's weight near the middle of the icon.
    p.Layer([](vec2 q) { return Polygon(q, {{0.32f, 0.22f}, {0.8f, 0.5f}, {0.32f, 0.78f}}) - 0.05f; }, kWhite);
}

void PaintCheck(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.2f, 0.5f), vec2(0.42f, 0.27f), 0.075f),
                         Capsule(q, vec2(0.42f, 0.27f), vec2(0.82f, 0.72f), 0.075f));
        },
        kWhite);
}

void PaintArrowDown(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            // The strokes meet at (0.5, 0.36), below their outer ends at 0.64; as y grows upwards,
            // the tip points down.
            return Union(Capsule(q, vec2(0.22f, 0.64f), vec2(0.5f, 0.36f), 0.07f),
                         Capsule(q, vec2(0.5f, 0.36f), vec2(0.78f, 0.64f), 0.07f));
        },
        kWhite);
}

void PaintPause(IconPainter& p) {
    p.Layer(
        [](vec2 q) {
            // The bars cover x 0.28 to 0.44 and 0.56 to 0.72, mirrored about 0.5; shift both
            // centres equally to keep the icon centred.
            return Union(Box(q, vec2(0.36f, 0.5f), vec2(0.08f, 0.27f), 0.05f),
                         Box(q, vec2(0.64f, 0.5f), vec2(0.08f, 0.27f), 0.05f));
        },
        kWhite);
}

// Table entries are called with the painter alone, so these wrappers fix the on or off flag.
void PaintSoundOn(IconPainter& p) { PaintSound(p, false); }
void PaintSoundOff(IconPainter& p) { PaintSound(p, true); }
void PaintVibrationOn(IconPainter& p) { PaintVibration(p, false); }
void PaintVibrationOff(IconPainter& p) { PaintVibration(p, true); }
void PaintMusicOn(IconPainter& p) { PaintMusic(p, false); }
void PaintMusicOff(IconPainter& p) { PaintMusic(p, true); }

}  // namespace

// "None" has a null painter, so check the entry before calling it. The vector is built anew on
// every call.
std::vector<IconEntry> StandardIcons() {
    return {
        {"None", nullptr},
        {"Lock", PaintLock},
        {"Home", PaintHome},
        {"Shop", PaintShop},
        {"Settings", PaintSettings},
        {"Sound", PaintSoundOn},
        {"SoundOff", PaintSoundOff},
        {"Vibration", PaintVibrationOn},
        {"VibrationOff", PaintVibrationOff},
        {"Close", PaintClose},
        {"Play", PaintPlay},
        {"Check", PaintCheck},
        {"ArrowDown", PaintArrowDown},
        {"Pause", PaintPause},
        {"Music", PaintMusicOn},
        {"MusicOff", PaintMusicOff},
    };
}

}  // namespace engine
