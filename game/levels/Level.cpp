/*
 * Builds the block grid and keeps its size beside it.
 */
#include "game/levels/Level.h"

namespace game {

Level::Level(int rows, int columns, LevelColor color)
    : _levelBlocks(rows, columns), _levelColor(color), _levelRows(rows), _levelColumns(columns) {}

}  // namespace game
