#include "engine/ui/UiRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGlBackend.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRenderer::UiRenderer(UiSystem& ui, UiBackend backend) : ui_(ui), backend_(backend) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    ui_.SetScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    ui_.UpdateLayout();
    BuildDrawList();
    if (backend_ != UiBackend::OpenGL || !ok_) return;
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
        list_.SetClip(node.clipped, node.clip);
        UiDrawContext context{list_, *node.rect, node.rect->LocalToScreen(), node.alpha, ui_.Resources()};
        graphic->Populate(context);
    }
}

}  // namespace engine
