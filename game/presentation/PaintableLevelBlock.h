#pragma once
// The floor tile of one walkable cell: it turns to the painted look once, when the rock passes.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class PaintableLevelBlock : public engine::Component {
public:
    // The tile's renderer, whose material painting swaps (configured on the template).
    engine::Ref<engine::MeshRenderer> _cubeRenderer;
    // The painted floor material of the level's material set (set by BuildLevel).
    std::shared_ptr<engine::Material> PaintedMaterial;

    bool IsPainted() const { return _isPainted; }
    // Swaps in the painted material; painting again changes nothing.
    void Paint();

private:
    bool _isPainted = false;
};

}  // namespace game
