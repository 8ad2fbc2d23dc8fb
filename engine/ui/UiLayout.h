#pragma once
// The layout pass: walks every enabled canvas from its root, places each element's rectangle in its
// parent's, runs grid layouts, and lists the shown elements in drawing order with what they inherit
// (canvas-group alpha and flags, the clip box of masks above them). Drawing and tap routing both read
// this list, so what is hit is exactly what is drawn.

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

struct UiNode {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // the element's own graphic, if any
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool interactable = true;  // no canvas group above forbids it
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};  // screen pixels, origin bottom left
};

class UiLayout {
public:
    // Lays out every enabled root canvas for a screen of `screenSize` pixels.
    void Update(const glm::vec2& screenSize);
    const std::vector<UiNode>& Nodes() const { return nodes_; }

private:
    struct Inherited {
        glm::mat3 toCanvas{1.0f};
        Rect parentRect{};
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip{};
    };
    void Visit(SceneObject& object, Canvas& canvas, const Inherited& from, float scale, float screenHeight);

    std::vector<UiNode> nodes_;
    std::vector<Canvas*> order_;
};

}  // namespace engine
