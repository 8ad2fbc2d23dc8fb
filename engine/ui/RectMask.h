#pragma once
// Clips everything below this element to its rectangle, for drawing and for taps (a scroll view's
// viewport). Clipping is an axis-aligned scissor box in screen space.

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
