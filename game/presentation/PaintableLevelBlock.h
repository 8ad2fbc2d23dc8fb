#pragma once
// The floor tile of one walkable cell: it turns to the painted look once, when the rock passes. With
// patterned paint on, a painted tile also shows dark stripes, so it differs by more than colour.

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
    // The stripes' mesh and material (configured on the template); no stripes without them.
    std::shared_ptr<const engine::Mesh> PaintMarkMesh;
    std::shared_ptr<engine::Material> PaintMarkMaterial;

    bool IsPainted() const { return _isPainted; }
    // Swaps in the painted material; painting again changes nothing.
    void Paint();
    // Shows the stripes exactly when the tile is painted and patterned paint is on.
    void RefreshPaintMark();
    bool ShowsPaintMark() const;

private:
    bool _isPainted = false;
    engine::Ref<engine::SceneObject> _paintMark;  // made the first time it shows
};

}  // namespace game
