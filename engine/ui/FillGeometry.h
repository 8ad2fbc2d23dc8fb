#pragma once
// The part of a rectangle a filled image shows. Horizontal and vertical fills cut the rectangle;
// the radial fill sweeps 360 degrees from its origin edge's midpoint, clockwise unless asked
// otherwise, as an angle of the rectangle's normalised square (so 0.125 reaches a corner whatever
// the rectangle's shape, and the area shown is always `amount` of the whole).

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills start at Left or Right, vertical ones at Bottom or Top, radial ones at the midpoint
// of the named edge.
enum class FillOrigin { Bottom, Right, Top, Left };

// The whole rectangle as a fan of four corners, on the stack: what an unfilled image draws.
std::array<glm::vec2, 4> FullFan(const Rect& rect);
// True when FillPolygon gives the whole rectangle.
bool FillsWhole(FillMethod method, float amount);

// A fan: triangles (0, i, i + 1). Empty when nothing shows.
std::vector<glm::vec2> FillPolygon(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise, float amount);

// Area of a fan from FillPolygon.
float FanArea(const std::vector<glm::vec2>& fan);

}  // namespace engine
