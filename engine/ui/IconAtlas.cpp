#include "engine/ui/IconAtlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/core/Workers.h"

namespace engine {

const char* IconName(Icon icon) {
    static constexpr std::array<const char*, kIconCount> kNames{
        "None",  "Coin",      "Star",      "Lock",         "Home",        "Shop",  "Settings",
        "Sound", "SoundOff",  "Vibration", "VibrationOff", "Goblin",      "Close", "Play",
        "Check", "ArrowDown", "Pause",     "ShieldGoblin", "RoyalGoblin", "Golem", "Wheel",
        "BruteGoblin", "Music", "MusicOff", "Swipe", "Experience"};
    const int i = static_cast<int>(icon);
    return (i >= 0 && i < kIconCount) ? kNames[static_cast<size_t>(i)] : "None";
}

namespace {

using glm::vec2;
using Sdf = std::function<float(vec2)>;  // distance in icon units (the icon spans 0..1), negative inside

constexpr float kPi = 3.14159265358979f;

float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

float Box(vec2 p, vec2 c, vec2 half, float radius) {
    const vec2 q = glm::abs(p - c) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float Polygon(vec2 p, std::initializer_list<vec2> points) {
    const vec2* v = points.begin();
    const size_t n = points.size();
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const vec2 e = v[j] - v[i];
        const vec2 w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Star(vec2 p, vec2 c, float r, float inner, float rounding) {
    std::array<vec2, 10> pts{};
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        const float rr = ((i % 2) ? r * inner : r) - rounding;
        pts[static_cast<size_t>(i)] = c + vec2(std::cos(a), std::sin(a)) * rr;
    }
    return Polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]}) - rounding;
}

// A band of a circle between two angles (degrees, counter-clockwise from +x).
float Arc(vec2 p, vec2 c, float r, float thickness, float fromDeg, float toDeg) {
    const vec2 d = p - c;
    float a = std::atan2(d.y, d.x) * 180.0f / kPi;
    const float mid = (fromDeg + toDeg) * 0.5f;
    const float half = (toDeg - fromDeg) * 0.5f;
    float delta = std::fmod(a - mid + 540.0f, 360.0f) - 180.0f;
    if (std::abs(delta) <= half) return std::abs(glm::length(d) - r) - thickness;
    // Past the ends: round caps.
    const float end = (delta > 0.0f ? mid + half : mid - half) * kPi / 180.0f;
    const vec2 tip = c + vec2(std::cos(end), std::sin(end)) * r;
    return glm::length(p - tip) - thickness;
}

float Union(float a, float b) { return std::min(a, b); }
float Subtract(float a, float b) { return std::max(a, -b); }

class Painter {
public:
    explicit Painter(int size) : size_(size), rgba_(static_cast<size_t>(size * size) * 4, 0.0f) {}

    // Paints `color` where the shape is, over what is there.
    void Layer(const Sdf& shape, const Color& color) {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const vec2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(size_),
                             1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(size_));
                const float coverage = std::clamp(0.5f - shape(p) * static_cast<float>(size_), 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                const float a = color.a * coverage;
                float* px = &rgba_[static_cast<size_t>(y * size_ + x) * 4];
                px[0] = color.r * a + px[0] * (1.0f - a);
                px[1] = color.g * a + px[1] * (1.0f - a);
                px[2] = color.b * a + px[2] * (1.0f - a);
                px[3] = a + px[3] * (1.0f - a);
            }
        }
    }
    // A darker copy of the shape grown by `width` under it, then the shape: a drawn outline.
    void Outlined(const Sdf& shape, const Color& fill, const Color& edge, float width) {
        Layer([&](vec2 p) { return shape(p) - width; }, edge);
        Layer(shape, fill);
    }

    void CopyTo(std::vector<uint8_t>& atlas, int atlasWidth, int cellX, int cellY) const {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const float* px = &rgba_[static_cast<size_t>(y * size_ + x) * 4];
                uint8_t* out =
                    &atlas[(static_cast<size_t>(cellY + y) * static_cast<size_t>(atlasWidth) + static_cast<size_t>(cellX + x)) *
                           4];
                for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(px[c], 0.0f, 1.0f) * 255.0f));
            }
        }
    }

private:
    int size_;
    std::vector<float> rgba_;
};

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void PaintCoin(Painter& p) {
    const vec2 c(0.5f);
    p.Layer([&](vec2 q) { return Circle(q, c + vec2(0.0f, -0.025f), 0.45f); }, Rgb(0xB8700A));  // rim below
    p.Layer([&](vec2 q) { return Circle(q, c, 0.45f); }, Rgb(0xF0A81C));
    p.Layer([&](vec2 q) { return Circle(q, c, 0.37f); }, Rgb(0xFFC93A));
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.37f)) - 0.012f; }, Rgb(0xD98E12));
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, -0.01f), 0.2f, 0.5f, 0.02f); }, Rgb(0xE39A16));
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, 0.005f), 0.2f, 0.5f, 0.02f); }, Rgb(0xFFE17A));
    p.Layer([&](vec2 q) { return Arc(q, c, 0.3f, 0.025f, 110.0f, 160.0f); }, Color(1.0f, 1.0f, 1.0f, 0.55f));
}

void PaintStar(Painter& p) {
    const vec2 c(0.5f, 0.48f);
    p.Outlined([&](vec2 q) { return Star(q, c, 0.44f, 0.5f, 0.04f); }, Rgb(0xFFC727), Rgb(0xD9890B), 0.035f);
    p.Layer([&](vec2 q) { return Star(q, c + vec2(0.0f, 0.02f), 0.3f, 0.5f, 0.03f); }, Rgb(0xFFDD55));
    p.Layer([&](vec2 q) { return Capsule(q, vec2(0.4f, 0.62f), vec2(0.46f, 0.7f), 0.025f); }, Color(1.0f, 1.0f, 1.0f, 0.7f));
}

void PaintLock(Painter& p) {
    const auto shackle = [](vec2 q) {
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
            return Union(Circle(q, vec2(0.5f, 0.36f), 0.065f),
                         Polygon(q, {{0.455f, 0.2f}, {0.545f, 0.2f}, {0.52f, 0.34f}, {0.48f, 0.34f}}));
        },
        Rgb(0x5A3A08));
}

void PaintHome(Painter& p) {
    p.Layer(
        [](vec2 q) {
            const float roof = Polygon(q, {{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}}) - 0.035f;
            const float chimney = Box(q, vec2(0.72f, 0.78f), vec2(0.055f, 0.1f), 0.015f);
            const float walls = Box(q, vec2(0.5f, 0.33f), vec2(0.28f, 0.22f), 0.04f);
            const float door = Box(q, vec2(0.5f, 0.2f), vec2(0.075f, 0.13f), 0.03f);
            return Subtract(Union(Union(roof, walls), chimney), door);
        },
        kWhite);
}

void PaintShop(Painter& p) {
    p.Layer(
        [](vec2 q) {
            const float handle = Arc(q, vec2(0.5f, 0.64f), 0.15f, 0.045f, 0.0f, 180.0f);
            const float bag = Polygon(q, {{0.2f, 0.12f}, {0.8f, 0.12f}, {0.75f, 0.6f}, {0.25f, 0.6f}}) - 0.05f;
            const float holes = Union(Circle(q, vec2(0.35f, 0.5f), 0.04f), Circle(q, vec2(0.65f, 0.5f), 0.04f));
            return Union(Subtract(bag, holes), handle);
        },
        kWhite);
}

void PaintSettings(Painter& p) {
    p.Layer(
        [](vec2 q) {
            const vec2 c(0.5f);
            float teeth = 1e9f;
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                const vec2 dir(std::cos(a), std::sin(a));
                const vec2 local(glm::dot(q - c, dir), glm::dot(q - c, vec2(-dir.y, dir.x)));
                teeth = Union(teeth, Box(local, vec2(0.33f, 0.0f), vec2(0.1f, 0.075f), 0.025f));
            }
            const float gear = Union(Circle(q, c, 0.31f), teeth);
            return Subtract(gear, Circle(q, c, 0.13f));
        },
        kWhite);
}

float Speaker(vec2 q) {
    const float box = Box(q, vec2(0.24f, 0.5f), vec2(0.09f, 0.12f), 0.03f);
    const float cone = Polygon(q, {{0.28f, 0.38f}, {0.5f, 0.18f}, {0.5f, 0.82f}, {0.28f, 0.62f}}) - 0.02f;
    return Union(box, cone);
}

void PaintSound(Painter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            float d = Speaker(q);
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
void PaintMusic(Painter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            float d = Circle(q, vec2(0.33f, 0.3f), 0.1f);
            d = Union(d, Circle(q, vec2(0.67f, 0.38f), 0.1f));
            d = Union(d, Capsule(q, vec2(0.405f, 0.32f), vec2(0.405f, 0.76f), 0.035f));
            d = Union(d, Capsule(q, vec2(0.745f, 0.4f), vec2(0.745f, 0.84f), 0.035f));
            d = Union(d, Capsule(q, vec2(0.405f, 0.74f), vec2(0.745f, 0.82f), 0.06f));
            if (off) {
                d = Subtract(d, Capsule(q, vec2(0.14f, 0.14f), vec2(0.86f, 0.86f), 0.08f));
                d = Union(d, Capsule(q, vec2(0.16f, 0.16f), vec2(0.84f, 0.84f), 0.04f));
            }
            return d;
        },
        kWhite);
}

void PaintVibration(Painter& p, bool off) {
    p.Layer(
        [off](vec2 q) {
            const float phone =
                Subtract(Box(q, vec2(0.5f), vec2(0.16f, 0.3f), 0.06f), Box(q, vec2(0.5f, 0.53f), vec2(0.1f, 0.2f), 0.02f));
            float d = Union(phone, Circle(q, vec2(0.5f, 0.27f), 0.025f));
            for (const float side : {-1.0f, 1.0f}) {
                const float x0 = 0.5f + side * 0.25f, x1 = 0.5f + side * 0.36f;
                d = Union(d, Capsule(q, vec2(x0, 0.62f), vec2(x1, 0.56f), 0.03f));
                d = Union(d, Capsule(q, vec2(x1, 0.56f), vec2(x0, 0.5f), 0.03f));
                d = Union(d, Capsule(q, vec2(x0, 0.5f), vec2(x1, 0.44f), 0.03f));
                d = Union(d, Capsule(q, vec2(x1, 0.44f), vec2(x0, 0.38f), 0.03f));
            }
            if (off) {
                d = Subtract(d, Capsule(q, vec2(0.14f, 0.14f), vec2(0.86f, 0.86f), 0.08f));
                d = Union(d, Capsule(q, vec2(0.16f, 0.16f), vec2(0.84f, 0.84f), 0.04f));
            }
            return d;
        },
        kWhite);
}

// A painter drawing into a part of the cell: shapes in 0..1 land scaled by `scale` at `offset`.
template <class P>
class Placed {
public:
    Placed(P& into, vec2 offset, float scale) : into_(into), offset_(offset), scale_(scale) {}
    void Layer(const Sdf& shape, const Color& color) {
        into_.Layer([&](vec2 q) { return shape((q - offset_) / scale_) * scale_; }, color);
    }
    void Outlined(const Sdf& shape, const Color& fill, const Color& edge, float width) {
        Layer([&](vec2 p) { return shape(p) - width; }, edge);
        Layer(shape, fill);
    }

private:
    P& into_;
    vec2 offset_;
    float scale_;
};

template <class P>
void PaintGoblinHead(P& p) {
    const Color skin = Rgb(0x74C653), edge = Rgb(0x2F6B26), dark = Rgb(0x2B2118);
    const auto ears = [](vec2 q) {
        return Union(Polygon(q, {{0.06f, 0.72f}, {0.3f, 0.58f}, {0.28f, 0.44f}}) - 0.03f,
                     Polygon(q, {{0.94f, 0.72f}, {0.72f, 0.44f}, {0.7f, 0.58f}}) - 0.03f);
    };
    const auto head = [](vec2 q) { return Circle(q, vec2(0.5f, 0.45f), 0.32f); };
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
        p.Layer([x](vec2 q) { return Circle(q, vec2(x + (x < 0.5f ? 0.02f : -0.02f), 0.5f), 0.042f); }, dark);
        p.Layer([x](vec2 q) { return Circle(q, vec2(x + (x < 0.5f ? 0.035f : -0.005f), 0.52f), 0.013f); }, kWhite);
        const float inner = x < 0.5f ? 0.44f : 0.56f, outer = x < 0.5f ? 0.29f : 0.71f;
        p.Layer([=](vec2 q) { return Capsule(q, vec2(outer, 0.66f), vec2(inner, 0.62f), 0.022f); }, edge);
    }
    p.Layer([](vec2 q) { return Circle(q, vec2(0.5f, 0.4f), 0.04f); }, Rgb(0x4E9A3A));
    p.Layer([](vec2 q) { return Arc(q, vec2(0.5f, 0.4f), 0.14f, 0.025f, 205.0f, 335.0f); }, dark);
    p.Layer([](vec2 q) { return Polygon(q, {{0.41f, 0.285f}, {0.46f, 0.28f}, {0.44f, 0.23f}}); }, kWhite);
    p.Layer([](vec2 q) { return Polygon(q, {{0.54f, 0.28f}, {0.59f, 0.285f}, {0.56f, 0.23f}}); }, kWhite);
}

void PaintGoblin(Painter& p) { PaintGoblinHead(p); }

// A goblin peeking over a round wooden shield with an iron rim and boss.
void PaintShieldGoblin(Painter& p) {
    Placed head(p, vec2(0.02f, 0.2f), 0.78f);
    PaintGoblinHead(head);
    const vec2 c(0.6f, 0.32f);
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.28f); }, Rgb(0x9A6B3F), Rgb(0x4A3322), 0.03f);
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.24f)) - 0.028f; }, Rgb(0x8C96A3));
    p.Layer([&](vec2 q) { return Box(q, c, vec2(0.025f, 0.22f), 0.01f); }, Rgb(0x7A5331));
    p.Layer([&](vec2 q) { return Box(q, c, vec2(0.22f, 0.025f), 0.01f); }, Rgb(0x7A5331));
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.075f); }, Rgb(0xC4CCD6), Rgb(0x5E6673), 0.018f);
    p.Layer([&](vec2 q) { return Arc(q, c, 0.2f, 0.018f, 105.0f, 150.0f); }, Color(1.0f, 1.0f, 1.0f, 0.35f));
}

// A goblin with a tall gold crown set with red stones.
void PaintRoyalGoblin(Painter& p) {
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
void PaintBruteGoblin(Painter& p) {
    const Color iron = Rgb(0x5E6472), ironEdge = Rgb(0x2E323B), horn = Rgb(0xEFE3C8), hornEdge = Rgb(0x8C7A5A);
    p.Outlined([](vec2 q) { return Box(q, vec2(0.5f, 0.1f), vec2(0.38f, 0.15f), 0.08f); }, iron, ironEdge, 0.025f);
    for (const float x : {0.38f, 0.5f, 0.62f}) {
        p.Layer([x](vec2 q) { return Circle(q, vec2(x, 0.13f), 0.025f); }, Rgb(0xD9A441));
    }
    Placed head(p, vec2(0.05f, 0.12f), 0.9f);
    PaintGoblinHead(head);
    for (const float side : {-1.0f, 1.0f}) {
        const auto hornShape = [side](vec2 q) {
            const float x = 0.5f + side * 0.24f, tip = 0.5f + side * 0.44f;
            return Polygon(q, {{x, 0.7f}, {tip, 0.96f}, {x + side * 0.05f, 0.8f}}) - 0.02f;
        };
        p.Outlined(hornShape, horn, hornEdge, 0.02f);
    }
    const auto helmet = [](vec2 q) {
        return Union(Subtract(Circle(q, vec2(0.5f, 0.62f), 0.3f), Box(q, vec2(0.5f, 0.3f), vec2(0.5f, 0.36f), 0.0f)),
                     Box(q, vec2(0.5f, 0.665f), vec2(0.33f, 0.035f), 0.02f));
    };
    p.Outlined(helmet, iron, ironEdge, 0.025f);
    p.Layer([](vec2 q) { return Arc(q, vec2(0.5f, 0.62f), 0.24f, 0.02f, 100.0f, 140.0f); }, Color(1.0f, 1.0f, 1.0f, 0.35f));
}

// A prize wheel: six coloured slices, a gold rim and hub, and the pointer over the top.
void PaintWheel(Painter& p) {
    const vec2 c(0.5f, 0.46f);
    const std::array<Color, 6> slices{Rgb(0xFFC233), Rgb(0x3CA2F0), Rgb(0x5BC94A), Rgb(0x8C6CF0), Rgb(0xFF9A1F), Rgb(0xFF5E5B)};
    p.Layer([&](vec2 q) { return Circle(q, c, 0.42f); }, Rgb(0xA8700E));
    for (int i = 0; i < 6; ++i) {
        const float from = 90.0f + 60.0f * static_cast<float>(i);
        p.Layer(
            [&, from](vec2 q) {
                const vec2 d = q - c;
                const float a = std::atan2(d.y, d.x) * 180.0f / kPi;
                const float delta = std::fmod(a - from - 30.0f + 900.0f, 360.0f) - 180.0f;
                return std::abs(delta) <= 30.0f ? Circle(q, c, 0.36f) : 1.0f;
            },
            slices[static_cast<size_t>(i)]);
    }
    p.Layer([&](vec2 q) { return std::abs(Circle(q, c, 0.37f)) - 0.025f; }, Rgb(0xFFD54A));
    p.Outlined([&](vec2 q) { return Circle(q, c, 0.07f); }, Rgb(0xFFD54A), Rgb(0xA8700E), 0.02f);
    p.Outlined(
        [](vec2 q) {
            return Polygon(q, {{0.42f, 0.97f}, {0.58f, 0.97f}, {0.5f, 0.8f}}) - 0.01f;
        },
        Rgb(0xFF5E5B), Rgb(0x8A2422), 0.02f);
}

// The golem: a block of mossy stone with a heavy brow, glowing eyes and a crack down its face.
void PaintGolem(Painter& p) {
    const Color stone = Rgb(0x8E8A84), edge = Rgb(0x3F3B37), dark = Rgb(0x5F5A54);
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
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.72f, 0.84f), vec2(0.66f, 0.7f), 0.012f),
                         Capsule(q, vec2(0.66f, 0.7f), vec2(0.7f, 0.64f), 0.012f));
        },
        edge);
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.22f, 0.34f), vec2(0.3f, 0.24f), 0.012f); }, edge);
    p.Layer([](vec2 q) { return Box(q, vec2(0.38f, 0.8f), vec2(0.12f, 0.025f), 0.02f); }, Color(1.0f, 1.0f, 1.0f, 0.18f));
}

void PaintClose(Painter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.25f), vec2(0.75f), 0.075f),
                         Capsule(q, vec2(0.25f, 0.75f), vec2(0.75f, 0.25f), 0.075f));
        },
        kWhite);
}

void PaintPlay(Painter& p) {
    p.Layer([](vec2 q) { return Polygon(q, {{0.32f, 0.22f}, {0.8f, 0.5f}, {0.32f, 0.78f}}) - 0.05f; }, kWhite);
}

void PaintCheck(Painter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.2f, 0.5f), vec2(0.42f, 0.27f), 0.075f),
                         Capsule(q, vec2(0.42f, 0.27f), vec2(0.82f, 0.72f), 0.075f));
        },
        kWhite);
}

void PaintArrowDown(Painter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Capsule(q, vec2(0.22f, 0.64f), vec2(0.5f, 0.36f), 0.07f),
                         Capsule(q, vec2(0.5f, 0.36f), vec2(0.78f, 0.64f), 0.07f));
        },
        kWhite);
}

void PaintSwipe(Painter& p) {
    const auto arrow = [](vec2 q) {
        const float shaft = Capsule(q, vec2(0.2f, 0.5f), vec2(0.6f, 0.5f), 0.085f);
        return Union(shaft, Polygon(q, {{0.52f, 0.24f}, {0.88f, 0.5f}, {0.52f, 0.76f}}) - 0.03f);
    };
    p.Outlined(arrow, Rgb(0xA58BFF), Rgb(0x5B3FC4), 0.035f);
    // Its trail, fading behind it.
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.08f, 0.3f), vec2(0.3f, 0.3f), 0.035f); }, Color(0.65f, 0.55f, 1.0f, 0.7f));
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.08f, 0.7f), vec2(0.3f, 0.7f), 0.035f); }, Color(0.65f, 0.55f, 1.0f, 0.7f));
}

void PaintExperience(Painter& p) {
    const auto bolt = [](vec2 q) {
        return Polygon(q, {{0.6f, 0.94f}, {0.22f, 0.46f}, {0.47f, 0.46f}, {0.38f, 0.06f}, {0.8f, 0.56f}, {0.54f, 0.56f}}) - 0.02f;
    };
    p.Outlined(bolt, Rgb(0x5CCBFF), Rgb(0x1D6FA8), 0.035f);
    p.Layer([](vec2 q) { return Capsule(q, vec2(0.5f, 0.78f), vec2(0.4f, 0.62f), 0.025f); }, Color(1.0f, 1.0f, 1.0f, 0.6f));
}

void PaintPause(Painter& p) {
    p.Layer(
        [](vec2 q) {
            return Union(Box(q, vec2(0.36f, 0.5f), vec2(0.08f, 0.27f), 0.05f),
                         Box(q, vec2(0.64f, 0.5f), vec2(0.08f, 0.27f), 0.05f));
        },
        kWhite);
}

void Paint(Icon icon, Painter& p) {
    switch (icon) {
        case Icon::None: break;
        case Icon::Coin: PaintCoin(p); break;
        case Icon::Star: PaintStar(p); break;
        case Icon::Lock: PaintLock(p); break;
        case Icon::Home: PaintHome(p); break;
        case Icon::Shop: PaintShop(p); break;
        case Icon::Settings: PaintSettings(p); break;
        case Icon::Sound: PaintSound(p, false); break;
        case Icon::SoundOff: PaintSound(p, true); break;
        case Icon::Vibration: PaintVibration(p, false); break;
        case Icon::VibrationOff: PaintVibration(p, true); break;
        case Icon::Goblin: PaintGoblin(p); break;
        case Icon::Close: PaintClose(p); break;
        case Icon::Play: PaintPlay(p); break;
        case Icon::Check: PaintCheck(p); break;
        case Icon::ArrowDown: PaintArrowDown(p); break;
        case Icon::Pause: PaintPause(p); break;
        case Icon::ShieldGoblin: PaintShieldGoblin(p); break;
        case Icon::RoyalGoblin: PaintRoyalGoblin(p); break;
        case Icon::Golem: PaintGolem(p); break;
        case Icon::Wheel: PaintWheel(p); break;
        case Icon::BruteGoblin: PaintBruteGoblin(p); break;
        case Icon::Music: PaintMusic(p, false); break;
        case Icon::MusicOff: PaintMusic(p, true); break;
        case Icon::Swipe: PaintSwipe(p); break;
        case Icon::Experience: PaintExperience(p); break;
    }
}

}  // namespace

IconAtlas::IconAtlas(int cell) : cell_(cell), width_(cell * kColumns), height_(cell * ((kIconCount + kColumns - 1) / kColumns)) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // Each icon has its own cell, so the painters never write the same bytes; they share a counter
    // for the next icon because the icons differ a lot in cost.
    auto next = std::make_shared<std::atomic<int>>(1);
    const auto paintAll = [this, next] {
        for (int i = next->fetch_add(1); i < kIconCount; i = next->fetch_add(1)) PaintCell(i);
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 0; w < workers; ++w) {
        try {
            painters_.push_back(std::async(kWorkerLaunch, paintAll));
        } catch (const std::system_error&) {
            break;  // no more threads: the ones running (or this one) paint the rest
        }
    }
    if (painters_.empty()) paintAll();
}

IconAtlas::~IconAtlas() { FinishPainting(); }

void IconAtlas::PaintCell(int icon) {
    Painter painter(cell_);
    Paint(static_cast<Icon>(icon), painter);
    painter.CopyTo(pixels_, width_, (icon % kColumns) * cell_, (icon / kColumns) * cell_);
}

void IconAtlas::FinishPainting() const {
    for (std::future<void>& painter : painters_) painter.get();
    painters_.clear();
}

const std::vector<uint8_t>& IconAtlas::Pixels() const {
    FinishPainting();
    return pixels_;
}

Rect IconAtlas::UvOf(Icon icon) const {
    const int i = static_cast<int>(icon);
    const float w = static_cast<float>(cell_) / static_cast<float>(width_);
    const float h = static_cast<float>(cell_) / static_cast<float>(height_);
    return Rect{static_cast<float>(i % kColumns) * w, static_cast<float>(i / kColumns) * h, w, h};
}

}  // namespace engine
