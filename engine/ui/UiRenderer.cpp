/*
 * Produces one frame of interface: sizes and lays out the canvases, collects shapes from the
 * graphics in node order, then passes the list to the GL backend. The list stays in place until
 * the next build, so it can be read after Draw with either backend. A failed backend start stops
 * the GL drawing but not the layout or the list building.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include "engine/core/SceneObject.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGlBackend.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRenderer::UiRenderer(UiSystem& ui, UiBackend backend) : ui_(ui), backend_(backend) {}

// Defined here because unique_ptr needs the complete UiGlBackend to delete it, and the header only
// declares that class.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(int screenWidth, int screenHeight) {
    // An empty drawable leaves the previous list and layout as they were.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    ui_.SetScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    ui_.UpdateLayout();
    BuildDrawList();
    if (backend_ != UiBackend::OpenGL || !ok_) return;
    // Created on the first draw, so the GL context need not exist when the renderer is
    // constructed. A failed Init clears ok_ and is not tried again.
    if (!gl_) {
        gl_ = std::make_unique<UiGlBackend>();
        ok_ = gl_->Init();
        if (!ok_) return;
    }
    gl_->Render(list_, screenWidth, screenHeight, ui_.Resources());
}

void UiRenderer::BuildDrawList() {
    list_.Clear();
    for (const UiNode& node : ui_.Nodes()) {
        Graphic* graphic = node.graphic;
        if (!graphic || !graphic->IsActiveAndEnabled() || node.alpha <= 0.0f) continue;
        // Set for each node, since the list would otherwise go on with the clip of the one before.
        list_.SetClip(node.clipped, node.clip);
        UiDrawContext context{list_, *node.rect, node.rect->LocalToScreen(), node.alpha, ui_.Resources()};
        graphic->Populate(context);
    }
    DrawFocusRing();
}

// The keyboard focus: a bright frame with a dark rim around the control, over everything, so it reads
// on light cards and on the dark level alike. It follows the control's shape: round for round buttons.
void UiRenderer::DrawFocusRing() {
    const Selectable* focused = ui_.Navigator().Shown();
    const RectTransform* rect = focused ? focused->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const Rect box = rect->ScreenRect();
    const Image* image = focused->GetSceneObject().GetComponent<Image>();
    const bool round = image && image->Shape() == ImageShape::Circle;
    // Grows with the control's shorter side: up to 120 pixels gives 1, while 240 gives 2, which
    // the loop caps at 1.6.
    const float scale = std::max(1.0f, std::min(box.width, box.height) / 120.0f);
    const float baseRadius = image && image->Shape() == ImageShape::RoundedRect ? image->CornerRadius() : 12.0f;
    list_.SetClip(false);
    struct Layer {
        float grow;
        float thickness;
        Color color;
    };
    // The dark layer goes first so that the thinner bright one lands on top of it.
    const Layer layers[] = {{12.0f, 10.0f, Color(0.10f, 0.08f, 0.05f, 0.85f)}, {9.0f, 5.0f, Color(1.0f, 0.92f, 0.35f, 1.0f)}};
    for (const Layer& layer : layers) {
        const float grow = layer.grow * std::min(scale, 1.6f);
        const float thickness = layer.thickness * std::min(scale, 1.6f);
        UiShape s;
        s.rect = Rect{box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow};
        const glm::vec2 half = s.rect.Size() * 0.5f;
        if (round) {
            s.kind = ShapeKind::Ring;
            s.shape = {half, 0.0f, thickness};
        } else {
            s.kind = ShapeKind::RoundedRect;
            // The radius grows with the frame to follow the control's corners, but stops at half
            // the shorter side.
            s.shape = {half, std::min(baseRadius + grow, std::min(half.x, half.y)), thickness};
        }
        s.color = layer.color;
        s.softness = 1.0f;
        // The box is already in screen pixels, hence the identity matrix.
        list_.AddShape(glm::mat3(1.0f), s);
    }
}

}  // namespace engine
