#pragma once
// The root of an interface: every element below this object is laid out in canvas units and drawn
// in screen space after the 3D scene. Canvases draw in ascending sort order; within a canvas, children
// draw over their parents and later siblings over earlier ones.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    // Canvas units per screen pixel inverse: screen pixels = canvas units * ScaleFactor.
    float ScaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units (the screen divided by the scale factor).
    const glm::vec2& Size() const { return size_; }

    // Enabled canvases of every loaded scene, in the order they were enabled.
    static const std::vector<Canvas*>& EnabledCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiLayout;
    int sortOrder_ = 0;
    float scaleFactor_ = 1.0f;
    glm::vec2 size_{1080.0f, 1920.0f};
};

}  // namespace engine
