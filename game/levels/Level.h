#pragma once
// One level as the rules and the presentation use it: the cell grid and its size. Built by LevelLoader;
// LevelManager owns it while the level is played.

#include <optional>

#include "game/core/BlockMatrix.h"

namespace game {

struct LevelColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

class Level {
public:
    // A rows x columns grid of unpainted floor.
    Level(int rows, int columns, LevelColor color = {});

    const BlockMatrix& LevelBlocks() const { return _levelBlocks; }
    BlockMatrix& LevelBlocks() { return _levelBlocks; }
    void SetLevelBlocks(BlockMatrix blocks) { _levelBlocks = std::move(blocks); }
    LevelColor GetLevelColor() const { return _levelColor; }
    int LevelRows() const { return _levelRows; }
    int LevelColumns() const { return _levelColumns; }
    // The fewest swipes that win the level as laid out, when its file gives them.
    std::optional<int> Par() const { return _par; }
    void SetPar(std::optional<int> par) { _par = par; }

private:
    BlockMatrix _levelBlocks;
    LevelColor _levelColor;
    int _levelRows;
    int _levelColumns;
    std::optional<int> _par;
};

}  // namespace game
