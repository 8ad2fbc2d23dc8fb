/*
 * Counts the children that take part, derives columns and rows, and writes anchors, size and
 * position into each child's RectTransform. The layout pass runs FitOwnSize before the element is
 * placed and ArrangeChildren once its rectangle is known. Both may refit the mutable columns_ to
 * the width, and PreferredHeight uses whatever count was stored last.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ActiveChildCount() const {
    int n = 0;
    for (const Transform* child : GetTransform().Children()) {
        const SceneObject& o = child->GetSceneObject();
        if (o.ActiveSelf() && !o.IsDestroyPending() && o.GetComponent<RectTransform>()) ++n;
    }
    return n;
}

float GridLayoutGroup::PreferredHeight() const {
    const int n = ActiveChildCount();
    // Rounds up so a part-filled last row counts: 5 children in 2 columns give (5 + 1) / 2 = 3
    // rows.
    const int rows = (n + columns_ - 1) / columns_;
    const float cells = rows > 0 ? static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y : 0.0f;
    return padding_.z + padding_.w + cells;
}

int GridLayoutGroup::ColumnsFor(float width) const {
    const float available = width - padding_.x - padding_.y;
    const float pitch = cellSize_.x + spacing_.x;
    if (pitch <= 0.0f || available <= 0.0f) return columns_;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 available, cells
    // of 100 and spacing 10 give 330 / 110 = 3 columns, not 2.
    return std::max(1, static_cast<int>((available + spacing_.x) / pitch));
}

void GridLayoutGroup::FitOwnSize(RectTransform& self) const {
    // The width of the last pass: a content stretched across its viewport keeps it from frame to frame.
    if (columnsToFit_ && self.LocalRect().width > 0.0f) columns_ = ColumnsFor(self.LocalRect().width);
    if (!fitHeight_) return;
    const float span = self.AnchorMax().y - self.AnchorMin().y;
    if (span != 0.0f) return;  // stretched vertically: the parent decides the height
    self.SetSizeDelta({self.SizeDelta().x, PreferredHeight()});
}

void GridLayoutGroup::ArrangeChildren(const RectTransform& self) const {
    const Rect& r = self.LocalRect();
    if (columnsToFit_) columns_ = ColumnsFor(r.width);
    ++arrangements_;
    const int n = ActiveChildCount();
    // A single short row is aligned by the cells it has, not by the full column count.
    const int usedColumns = std::min(columns_, std::max(n, 1));
    const float blockWidth = static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
    const float available = r.width - padding_.x - padding_.y;
    float startX = padding_.x;
    const int column = AnchorColumn(alignment_);
    if (column == 1) startX += (available - blockWidth) * 0.5f;
    if (column == 2) startX += available - blockWidth;

    int i = 0;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->GetSceneObject();
        RectTransform* cell = o.GetComponent<RectTransform>();
        // Must skip the same children as ActiveChildCount, or the rows would not match the height
        // and block width computed from it.
        if (!o.ActiveSelf() || o.IsDestroyPending() || !cell) continue;
        const int row = i / columns_;
        const int col = i % columns_;
        ++i;
        // Cells hang from the top-left corner of the grid.
        cell->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        cell->SetSizeDelta(cellSize_);
        const glm::vec2& pivot = cell->Pivot();
        const float x = startX + static_cast<float>(col) * (cellSize_.x + spacing_.x) + pivot.x * cellSize_.x;
        // y points up, so rows go negative; the pivot term moves from the cell's top edge down to
        // its pivot.
        const float y = -(padding_.z + static_cast<float>(row) * (cellSize_.y + spacing_.y)) - (1.0f - pivot.y) * cellSize_.y;
        cell->SetAnchoredPosition({x, y});
    }
}

}  // namespace engine
