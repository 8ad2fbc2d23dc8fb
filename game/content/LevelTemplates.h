#pragma once
// The dungeon's building blocks: floor tile variants, the wall block, the wall torch and the
// reference cube that gives the cell pitch. Floor tiles are slabs whose top lies on the level's
// plane; walls rise 0.9 above it towards the camera.

#include <vector>

#include "engine/core/Scene.h"

namespace game::content {

// Floor variants, each with a PaintableLevelBlock on its renderer and a kinematic rigid body.
std::vector<engine::Template> FloorTiles();
// Tagged "LevelBlock" itself (frame blocks keep the template's tag), with a kinematic rigid body.
engine::Template WallBlock();
// Hangs on the wall to the left of its cell; tagged "LevelBlock" so it goes with the level.
engine::Template WallTorch();

}  // namespace game::content
