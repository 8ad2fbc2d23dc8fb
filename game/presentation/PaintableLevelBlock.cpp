/*
 * Turns a floor tile to its painted look and keeps its stripe mark in step with the setting: Paint
 * sets the flag first, and RefreshPaintMark then works from it.
 */
#include "game/presentation/PaintableLevelBlock.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/progression/SaveManager.h"

namespace game {

void PaintableLevelBlock::Paint() {
    if (engine::MeshRenderer* renderer = _cubeRenderer.Get(); renderer && PaintedMaterial) {
        renderer->SetSharedMaterial(PaintedMaterial);
    }
    _isPainted = true;
    RefreshPaintMark();
}

void PaintableLevelBlock::RefreshPaintMark() {
    const bool show = _isPainted && SaveManager::PatternedPaintOn() && PaintMarkMesh;
    engine::SceneObject* mark = _paintMark.Get();
    if (!mark) {
        // A tile whose stripes have not been needed yet gets no extra object.
        if (!show) return;
        mark = GetScene().CreateObject("PaintMark", &GetTransform());
        mark->AddComponent<engine::MeshRenderer>(PaintMarkMesh, PaintMarkMaterial);
        _paintMark = mark;
    }
    // Once made, the mark is switched on and off, not rebuilt.
    mark->SetActive(show);
}

bool PaintableLevelBlock::ShowsPaintMark() const {
    const engine::SceneObject* mark = _paintMark.Get();
    return mark && mark->ActiveSelf();
}

}  // namespace game
