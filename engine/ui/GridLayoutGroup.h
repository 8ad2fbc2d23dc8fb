#pragma once
// Places the active children in a grid of equal cells, row by row from the top left, with a fixed
// number of columns. With fit-height on, the element's own height follows its rows, which is what a
// scroll view's content needs.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class GridLayoutGroup : public Component {
public:
    const glm::vec2& CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    const glm::vec2& Spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    // The columns of the last arrangement: the set count, or as many as fit (see SetColumnsToFit).
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns) { columns_ = columns < 1 ? 1 : columns; }
    // As many columns as the element's width holds (at least the set count's minimum of 1), so a
    // wider window shows more cells a row; the count follows each arrangement.
    void SetColumnsToFit(bool fit) { columnsToFit_ = fit; }
    // How many times the children have been arranged: a caller can tell a layout has run since.
    int Arrangements() const { return arrangements_; }
    // Padding: left, right, top, bottom.
    void SetPadding(float left, float right, float top, float bottom) { padding_ = {left, right, top, bottom}; }
    void SetChildAlignment(TextAnchor alignment) { alignment_ = alignment; }
    void SetFitHeight(bool fit) { fitHeight_ = fit; }

    int ActiveChildCount() const;
    float PreferredHeight() const;
    // Called by the layout pass: sizes the element (fit-height) before it is placed...
    void FitOwnSize(RectTransform& self) const;
    // ...and places the children once its rectangle is known.
    void ArrangeChildren(const RectTransform& self) const;

private:
    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    mutable int columns_ = 2;
    bool columnsToFit_ = false;
    mutable int arrangements_ = 0;
    glm::vec4 padding_{0.0f};
    TextAnchor alignment_ = TextAnchor::UpperCenter;
    bool fitHeight_ = false;

    int ColumnsFor(float width) const;
};

}  // namespace engine
