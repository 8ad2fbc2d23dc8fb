#include "game/presentation/FarFloor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace game {

namespace {

constexpr int kFarLevel = 2;
constexpr float kFarCellPixels = 20.0f;
// A far tile the grid can draw is one box: twelve triangles.
constexpr size_t kBoxTriangles = 12;
constexpr float kSameShape = 1e-4f;

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(kSameShape))); }

}  // namespace

void FarFloor::Configure(int rows, int columns, glm::vec3 firstCell, glm::vec2 pitch, std::vector<Cell> cells) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    firstCell_ = firstCell;
    pitch_ = pitch;
    tiles_.clear();
    tileRadius_ = 0.0f;
    const size_t count = std::min(cells.size(), static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
    for (size_t i = 0; i < count; ++i) {
        engine::MeshRenderer* renderer = cells[i].tile.Get();
        if (!renderer || !renderer->GetMesh()) continue;
        const engine::MeshRenderer::Placement& placement = renderer->CurrentPlacement();
        Tile tile;
        tile.renderer = renderer;
        tile.token = renderer->Token();
        tile.token->watched = true;
        tile.mesh = renderer->GetMesh().get();
        tile.column = static_cast<int>(i % static_cast<size_t>(columns_));
        tile.row = static_cast<int>(i / static_cast<size_t>(columns_));
        tile.home = placement.model;
        tiles_.push_back(tile);
        tileRadius_ = std::max(tileRadius_, glm::length(placement.bounds.Extents()));
    }
    if (!grid_) grid_ = GetSceneObject().AddComponent<engine::SlabGrid>();
    grid_->SetEnabled(false);
    shaped_ = false;
    showing_ = false;
    tilesInGrid_ = 0;

    engine::SlabGridShape shape;
    if (!FindSlabShape(shape)) return;
    slabColor_ = tiles_.front().renderer->GetMesh()->Lod(kFarLevel)->Vertices().front().color;
    seenDeaths_ = engine::LifeToken::watchedDeaths;
    grid_->SetShape(shape);
    // The frame around the level and its walls stop rays; floor cells fill in as tiles are copied.
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) grid_->SetSolid(column, row);
    }
    for (const Tile& tile : tiles_) grid_->SetEmpty(tile.column + 1, tile.row + 1);
    shaped_ = true;
}

bool FarFloor::FindSlabShape(engine::SlabGridShape& shape) const {
    if (tiles_.empty()) return false;
    bool found = false;
    glm::vec3 lo{0.0f};
    glm::vec3 hi{0.0f};
    for (const Tile& tile : tiles_) {
        const std::shared_ptr<const engine::Mesh>& mesh = tile.renderer->GetMesh();
        if (!mesh || !mesh->HasLods()) return false;
        const std::shared_ptr<const engine::Mesh>& far = mesh->Lod(kFarLevel);
        if (!far || far->TriangleCount() != kBoxTriangles) return false;
        // The box in the cell's own frame, so every tile can be compared with the first.
        const engine::Bounds box = far->LocalBounds().Transformed(tile.home);
        const glm::vec3 cell = firstCell_ + glm::vec3(pitch_.x * static_cast<float>(tile.column), pitch_.y * static_cast<float>(tile.row), 0.0f);
        const glm::vec3 boxLo = box.min - cell;
        const glm::vec3 boxHi = box.max - cell;
        if (!found) {
            lo = boxLo;
            hi = boxHi;
            found = true;
        } else if (!Near(lo, boxLo) || !Near(hi, boxHi)) {
            return false;
        }
    }
    // Slabs centred on their cells, tops facing the camera (-z).
    if (std::abs(lo.x + hi.x) > kSameShape || std::abs(lo.y + hi.y) > kSameShape) return false;
    const std::vector<engine::Vertex>& corners = tiles_.front().renderer->GetMesh()->Lod(kFarLevel)->Vertices();
    for (const engine::Vertex& corner : corners) {
        if (corner.color != corners.front().color) return false;
    }
    shape.columns = columns_ + 2;
    shape.rows = rows_ + 2;
    shape.pitch = pitch_;
    shape.firstTop = firstCell_ + glm::vec3(-pitch_.x, -pitch_.y, lo.z);
    shape.halfSize = glm::vec2(hi.x, hi.y);
    shape.depth = hi.z - lo.z;
    return true;
}

bool FarFloor::AllTilesFar() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || rows_ == 0 || columns_ == 0) return false;
    const glm::ivec2 pixels = camera->PixelSize();
    if (pixels.y <= 0) return false;
    // As the renderer sizes a look: the sphere around the tile, at its distance along the view. That
    // distance changes linearly across the floor, so the nearest tile is at one of the corners.
    const float pixelsPerUnit = static_cast<float>(pixels.y) / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    const glm::vec3 eye = camera->GetTransform().Position();
    const glm::vec3 forward = camera->GetTransform().Forward();
    const glm::vec2 last = glm::vec2(static_cast<float>(columns_ - 1), static_cast<float>(rows_ - 1)) * pitch_;
    for (const glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(last.x, 0.0f), glm::vec2(0.0f, last.y), last}) {
        const glm::vec3 centre = firstCell_ + glm::vec3(corner, 0.0f);
        const float depth = std::max(glm::dot(centre - eye, forward), camera->nearClip);
        // What the camera sees of a cell: its width on screen. Below 20 pixels the seams between a
        // tile's stones (a twentieth of a cell) are under a pixel, drawn as broken dark specks, and the
        // grid's one slab per cell shows the floor as well for a fraction of the triangles.
        if (std::abs(pitch_.x) / depth * pixelsPerUnit >= kFarCellPixels) return false;
    }
    return true;
}

void FarFloor::Show(bool grid) {
    showing_ = grid;
    tilesInGrid_ = 0;
    for (Tile& tile : tiles_) {
        if (tile.token->alive) tile.renderer->SetEnabled(!grid || tile.left);
    }
    if (engine::SlabGrid* slabs = grid_.Get()) slabs->SetEnabled(grid);
}

void FarFloor::CopyTiles() {
    engine::SlabGrid* grid = grid_.Get();
    if (!grid) return;
    if (engine::LifeToken::watchedDeaths != seenDeaths_) {
        seenDeaths_ = engine::LifeToken::watchedDeaths;
        for (Tile& tile : tiles_) {
            if (tile.token->alive || tile.left) continue;
            tile.left = true;
            grid->SetEmpty(tile.column + 1, tile.row + 1);
        }
    }
    // The tiles lie scattered over the heap and little is done with each: ask for those a few steps
    // ahead while copying this one.
    constexpr size_t kAhead = 16;
    tilesInGrid_ = 0;
    const size_t count = tiles_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count && !tiles_[i + kAhead].left) {
            tiles_[i + kAhead].renderer->Prefetch();
            tiles_[i + kAhead].renderer->PrefetchTransform();
        }
        if (i + kAhead / 2 < count && !tiles_[i + kAhead / 2].left) __builtin_prefetch(&tiles_[i + kAhead / 2].renderer->GetSceneObject());
        Tile& tile = tiles_[i];
        if (tile.left) continue;
        engine::MeshRenderer& renderer = *tile.renderer;
        const engine::Material* material = renderer.SharedMaterial().get();
        const int column = tile.column + 1;
        const int row = tile.row + 1;
        if (renderer.CurrentPlacement().model != tile.home || renderer.GetMesh().get() != tile.mesh || !material ||
            material->Shading().transparent) {
            tile.left = true;
            renderer.SetEnabled(true);
            grid->SetEmpty(column, row);
            continue;
        }
        if (!renderer.GetSceneObject().ActiveInHierarchy()) {
            grid->SetEmpty(column, row);
            continue;
        }
        const glm::vec4& emission = material->Emission();
        grid->SetSlab(column, row, material->Color() * renderer.Tint() * glm::vec4(slabColor_, 1.0f), glm::vec3(emission) * emission.a);
        ++tilesInGrid_;
    }
}

void FarFloor::LateUpdate() {
    if (!shaped_) return;
    const bool far = AllTilesFar();
    if (far != showing_) Show(far);
    if (showing_) CopyTiles();
}

void FarFloor::OnDisable() {
    if (showing_) Show(false);
}

}  // namespace game
