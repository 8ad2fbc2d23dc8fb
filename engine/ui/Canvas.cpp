/*
 * Keeps enabled canvases in a function-local static, built on first use: enabling appends the
 * canvas, disabling erases it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Registry(); }

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
