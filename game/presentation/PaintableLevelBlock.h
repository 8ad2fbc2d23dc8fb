#pragma once
// The floor tile of one walkable cell: it turns to the painted look once, when the rock passes.

#include "engine/core/Component.h"

namespace game {

class PaintableLevelBlock : public engine::Component {
public:
    // The painted floor material of the level's material set, by index (set by BuildLevel).
    int PaintedMaterial = 0;

    bool IsPainted() const { return _isPainted; }
    // Swaps in the painted material; painting again changes nothing.
    void Paint();

private:
    bool _isPainted = false;
};

}  // namespace game
