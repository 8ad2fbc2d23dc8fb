#include "game/presentation/PaintableLevelBlock.h"

namespace game {

void PaintableLevelBlock::Paint() {
    if (engine::MeshRenderer* renderer = _cubeRenderer.Get(); renderer && PaintedMaterial) {
        renderer->SetSharedMaterial(PaintedMaterial);
    }
    _isPainted = true;
}

}  // namespace game
