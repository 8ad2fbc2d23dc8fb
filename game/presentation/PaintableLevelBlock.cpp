#include "game/presentation/PaintableLevelBlock.h"

namespace game {

void PaintableLevelBlock::Paint() {
    // The tile's renderer takes PaintedMaterial here once meshes and materials are drawn.
    _isPainted = true;
}

}  // namespace game
