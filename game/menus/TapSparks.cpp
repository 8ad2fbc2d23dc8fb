#include "game/menus/TapSparks.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TapSparks::EmitTapParticles() {
    engine::Log::Info("Emitting tap particles");
    if (engine::Input::TouchCount() == 0 || !_setup->tapParticles || !_setup->canvas) return;
    auto* canvasRect = _setup->canvas->GetComponent<engine::RectTransform>();
    if (!canvasRect) return;
    // The burst is anchored at the canvas's middle; the touch is in the canvas's own space.
    const glm::vec2 local = canvasRect->ScreenToLocal(engine::Input::GetTouch(0).position) - canvasRect->LocalRect().Center();
    engine::SceneObject* burst = GetScene().Instantiate(_setup->tapParticles, &_setup->canvas->GetTransform());
    if (auto* rect = burst ? burst->GetComponent<engine::RectTransform>() : nullptr) rect->SetAnchoredPosition(local);
}

}  // namespace game
