/*
 * Builds the visible part of a filled image as a fan whose first point is shared by every
 * triangle. Straight fills return a cut rectangle. Radial fills are worked out in a square from -1
 * to 1: the start point, the corners passed by the sweep in angular order, then the end point, all
 * scaled onto the rectangle at the end. Full and empty amounts are settled first, so the later
 * branches see amounts strictly between 0 and 1.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

glm::vec2 OriginDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom: return {0.0f, -1.0f};
        case FillOrigin::Right: return {1.0f, 0.0f};
        case FillOrigin::Top: return {0.0f, 1.0f};
        case FillOrigin::Left: return {-1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// Turns `d` by `angle` radians in the fill's direction.
glm::vec2 Turn(const glm::vec2& d, float angle, bool clockwise) {
    const float s = clockwise ? -std::sin(angle) : std::sin(angle);
    const float c = std::cos(angle);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

// Where a ray from the centre of the square [-1, 1]^2 leaves it.
glm::vec2 OnSquare(const glm::vec2& d) {
    // Dividing by the larger component puts the point on an edge: (0.5, 0.25) becomes (1, 0.5). A
    // zero direction would divide by zero.
    const float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}

// Angle swept from `from` to `to` in the fill's direction, in [0, 2 pi).
float SweepTo(const glm::vec2& from, const glm::vec2& to, bool clockwise) {
    float a = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
    if (clockwise) a = -a;
    // fmod keeps the sign, so a negative angle still needs a full turn added: -90 degrees becomes
    // 270.
    a = std::fmod(a, kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    return a;
}

}  // namespace

std::array<glm::vec2, 4> FullFan(const Rect& rect) {
    const glm::vec2 lo = rect.Min(), hi = rect.Max();
    return {lo, glm::vec2{hi.x, lo.y}, hi, glm::vec2{lo.x, hi.y}};
}

bool FillsWhole(FillMethod method, float amount) { return method == FillMethod::None || amount >= 1.0f; }

std::vector<glm::vec2> FillPolygon(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    const glm::vec2 lo = rect.Min(), hi = rect.Max();
    if (FillsWhole(method, amount)) {
        const std::array<glm::vec2, 4> whole = FullFan(rect);
        return {whole.begin(), whole.end()};
    }
    if (amount <= 0.0f) return {};

    if (method == FillMethod::Horizontal) {
        const float w = rect.width * amount;
        // Filling from the right moves the left edge: at 0.25 of a width of 200, the piece starts
        // 50 short of the right side.
        const float x0 = origin == FillOrigin::Right ? hi.x - w : lo.x;
        return {{x0, lo.y}, {x0 + w, lo.y}, {x0 + w, hi.y}, {x0, hi.y}};
    }
    if (method == FillMethod::Vertical) {
        const float h = rect.height * amount;
        const float y0 = origin == FillOrigin::Top ? hi.y - h : lo.y;
        return {{lo.x, y0}, {hi.x, y0}, {hi.x, y0 + h}, {lo.x, y0 + h}};
    }

    // Radial: work in the normalised square, then map back onto the rectangle.
    const glm::vec2 start = OriginDirection(origin);
    const float sweep = amount * kTwoPi;
    struct Corner {
        float at;
        glm::vec2 p;
    };
    Corner corners[4] = {{0, {1, 1}}, {0, {1, -1}}, {0, {-1, -1}}, {0, {-1, 1}}};
    for (Corner& c : corners) c.at = SweepTo(start, c.p, clockwise);
    // The fan needs its rim points in sweep order, and that order depends on the origin and the
    // direction.
    std::sort(std::begin(corners), std::end(corners), [](const Corner& a, const Corner& b) { return a.at < b.at; });

    std::vector<glm::vec2> square{{0.0f, 0.0f}, OnSquare(start)};
    for (const Corner& c : corners) {
        // A quarter sweep from the top passes just the corner at 45 degrees, giving four points:
        // centre, start, corner, end.
        if (c.at < sweep) square.push_back(c.p);
    }
    square.push_back(OnSquare(Turn(start, sweep, clockwise)));

    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    std::vector<glm::vec2> fan;
    fan.reserve(square.size());
    // Scaling each axis by its half size is what makes the sweep reach the corners at the same
    // amounts in any rectangle.
    for (const glm::vec2& q : square) fan.push_back(center + q * half);
    return fan;
}

float FanArea(const std::vector<glm::vec2>& fan) {
    float area = 0.0f;
    // Written as i + 1 < size so that an empty fan gives 0 instead of wrapping the unsigned size.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        // The absolute value makes clockwise and counter-clockwise fans measure alike.
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace engine
