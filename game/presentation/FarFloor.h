#pragma once
// Stands in for the level's floor tiles while every one of them is small on screen (the crowded
// levels): one slab grid draws them all, so the floor costs two triangles instead of a dozen per tile.
// The tiles stay the game's objects; their renderers only pause while the grid shows them, and the
// grid copies their colours each frame, so painting, the unpainted glow and skins need nothing extra.
// A tile that leaves its place (the level's end, when blocks fly) goes back to drawing itself.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SlabGrid.h"

namespace game {

class FarFloor : public engine::Component {
public:
    // One cell of the level: a floor tile's renderer, or none for a wall.
    struct Cell {
        engine::Ref<engine::MeshRenderer> tile;
    };
    // `cells` row by row; `firstCell` the world position of cell (0, 0), `pitch` from a cell to the
    // next column's (x) and the next row's (y). The ring of cells around the level is its frame.
    void Configure(int rows, int columns, glm::vec3 firstCell, glm::vec2 pitch, std::vector<Cell> cells);

    // Whether the grid draws the floor this frame (else the tiles draw themselves).
    bool ShowsGrid() const { return showing_; }
    // Tiles the grid stands in for now.
    int TilesInGrid() const { return tilesInGrid_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Tile {
        // Held bare, for a loop over thousands of them each frame; the token says when one is gone,
        // and it is read only when some watched object has died.
        engine::MeshRenderer* renderer = nullptr;
        std::shared_ptr<engine::LifeToken> token;
        int column = 0;
        int row = 0;
        glm::mat4 home{1.0f};
        const engine::Mesh* mesh = nullptr;  // the one it had when the grid took it over
        bool left = false;                   // moved from its place or changed look: draws itself for good
    };
    // The far look's slab, from the tiles' coarsest mesh; false when the tiles differ there.
    bool FindSlabShape(engine::SlabGridShape& shape) const;
    // True when every tile would be drawn at its coarsest on screen.
    bool AllTilesFar() const;
    void Show(bool grid);
    void CopyTiles();

    int rows_ = 0;
    int columns_ = 0;
    glm::vec3 firstCell_{0.0f};
    glm::vec2 pitch_{1.0f, -1.0f};
    std::vector<Tile> tiles_;
    float tileRadius_ = 0.0f;  // of the sphere around the largest tile, as the renderer measures sizes
    glm::vec3 slabColor_{1.0f};  // the far mesh's own colour, which the renderer multiplies in
    uint64_t seenDeaths_ = 0;
    engine::Ref<engine::SlabGrid> grid_;
    bool shaped_ = false;
    bool showing_ = false;
    int tilesInGrid_ = 0;
};

}  // namespace game
