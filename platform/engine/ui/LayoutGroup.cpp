/*
 * Arranges the child rectangles of an object in a row, a column or a grid. The horizontal input
 * step comes first, as it collects the children that the later steps read; the groups then record
 * minimum, preferred and flexible totals per axis through SetLayoutInputForAxis. The placing step
 * compares those totals, or the cell counts of a grid, with the rectangle's real size and writes
 * each child through SetChildAlongAxis. Positions are measured from the top left corner, growing
 * right and down, and are turned into anchored coordinates only there.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// --- LayoutGroup ---

sys::Ref<RectTransform> LayoutGroup::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers that own nothing, so it is rebuilt at the start of each layout
    // run and must not be relied on after a child is destroyed.
    rectChildren_.clear();
    GameObject* go = Owner();
    if (!go) {
        return;
    }
    for (const auto& child : go->Children()) {
        if (LayoutUtility::TakesPartInLayout(*child)) {
            rectChildren_.push_back(static_cast<RectTransform*>(child->GetTransform().get()));
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// The alignment index counts a 3x3 grid row by row, and the result is the share of free space put
// before the content: index 5 gives 1.0 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(settings_.childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Width 200 with padding 10 on both sides and 100 required leaves a surplus of 80, so centred
// content starts at 10 + 40 = 50. Content that is too large makes the surplus negative: at width
// 100 it is -20, and the start moves back to 0, sharing the overflow between both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    auto rt = GetRectTransform();
    float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? settings_.padding.Horizontal() : settings_.padding.Vertical());
    float available = rt ? (axis == 0 ? rt->Width() : rt->Height()) : 0.0f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? settings_.padding.left : settings_.padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 a = child.AnchoredPosition();
    Vector2 size = child.SizeDelta();
    if (axis == 0) {
        // The anchored position is that of the pivot, so the part of the child before the pivot is
        // added: pos 50, width 100 and pivot 0.5 give x = 100.
        a.x = pos + size.x * child.Pivot().x;
    } else {
        // The y axis points up while `pos` counts down from the top, hence the signs: pos 20,
        // height 40 and pivot 0.5 give y = -40.
        a.y = -pos - size.y * (1.0f - child.Pivot().y);
    }
    child.SetAnchoredPosition(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors in one point the size delta is the child's real size, so the anchors are
    // set before it is written. The position comes last, because the overload above reads the new
    // size back.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 d = child.SizeDelta();
    (axis == 0 ? d.x : d.y) = size;
    child.SetSizeDelta(d);
    SetChildAlongAxis(child, axis, pos);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // A child the group does not control reports its present size as both minimum and preferred,
    // so it is never squeezed. Forced expansion still gives it a flexible share of at least 1,
    // which widens its slot but not the child.
    if (settings_.childControl[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    }
    if (settings_.childForceExpand[axis]) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when `axis` runs across the group: for a vertical group on axis 0, or a horizontal one
    // on axis 1. Across, the largest child decides the totals; along the group, the children add
    // up.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + settings_.spacing;
            totalPreferred += preferred + settings_.spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, and the last one has none. Three children of 50 with
    // spacing 10 and padding 20 give 20 + 180 - 10 = 190. Without children nothing was added, so
    // nothing is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= settings_.spacing;
        totalPreferred -= settings_.spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    auto rt = GetRectTransform();
    if (!rt) {
        return;
    }
    float size = axis == 0 ? rt->Width() : rt->Height();
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    // Copied because reversing must change only the order of placing, not the list that the other
    // steps share.
    std::vector<RectTransform*> children = RectChildren();
    if (settings_.reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    float innerSize = size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // Across the group a child fills the inner size up to its preferred size, or without
            // that cap when it is flexible. With size 200, inner size 180 and preferred 60 it gets
            // 60, or 180 if flexible. A minimum above the inner size wins, and the child
            // overflows.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (settings_.childControl[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float current = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                // The child keeps its own size and is aligned inside its slot: a child of 60
                // centred in a slot of 180 moves 60 further in.
                SetChildAlongAxis(*child, axis, start + (required - current) * alignmentOnAxis);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Spare room goes to flexible children if there are any; otherwise the whole row is
        // shifted by the alignment. The total includes padding, which is taken off here because
        // GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // With size 300, preferred total 200 and flexible total 2, each unit of flexibility is
            // worth 50.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Between the two totals, all children shrink by the same fraction: minimum 100, preferred 200
    // and size 150 give 0.5, so a child with 20 and 60 gets 40. Equal totals are left out, as they
    // would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (settings_.childControl[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float current = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - current) * alignmentOnAxis);
        }
        pos += childSize + settings_.spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalcAlongAxis, which would otherwise measure the children of the previous
    // run.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// --- GridLayoutGroup ---

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int minColumns, preferredColumns;
    if (settings_.constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = settings_.constraintCount;
    } else if (settings_.constraint == Constraint::FixedRowCount) {
        // The small amount taken off before rounding up keeps a float error in an exact division
        // from adding a column. Seven children in 3 rows still give 3 columns.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(n) / static_cast<float>(settings_.constraintCount) - 0.001f));
    } else {
        // A flexible grid can shrink to one column and would like to be about square: 10 children
        // prefer 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(Padding().Horizontal());
    // The multiplication counts one gap too many, so one is subtracted: 3 columns of 100 with
    // spacing 10 need 320 plus padding. The -1 states no opinion on flexibility.
    SetLayoutInputForAxis(
        pad + (settings_.cellSize.x + settings_.spacing.x) * static_cast<float>(minColumns) -
            settings_.spacing.x,
        pad + (settings_.cellSize.x + settings_.spacing.x) * static_cast<float>(preferredColumns) -
            settings_.spacing.x,
        -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int minRows;
    if (settings_.constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(n) / static_cast<float>(settings_.constraintCount) - 0.001f));
    } else if (settings_.constraint == Constraint::FixedRowCount) {
        minRows = settings_.constraintCount;
    } else {
        // The row count depends on how many columns the width holds, so this needs the final width
        // from the horizontal pass.
        auto rt = GetRectTransform();
        float width = rt ? rt->Width() : 0.0f;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - static_cast<float>(Padding().Horizontal()) +
                                                     settings_.spacing.x + 0.001f) /
                                                    (settings_.cellSize.x + settings_.spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
    }
    float space = static_cast<float>(Padding().Vertical()) +
                  (settings_.cellSize.y + settings_.spacing.y) * static_cast<float>(minRows) -
                  settings_.spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::CellCounts(int& cellCountX, int& cellCountY) const {
    auto rt = GetRectTransform();
    float width = rt ? rt->Width() : 0.0f;
    float height = rt ? rt->Height() : 0.0f;
    int n = static_cast<int>(RectChildren().size());
    cellCountX = 1;
    cellCountY = 1;
    auto fit = [](float available, float pad, float cell, float spacing) {
        // Cells that take up no room have no natural limit, and dividing by their step would fail
        // or give a negative count.
        if (cell + spacing <= 0.0f) {
            return std::numeric_limits<int>::max();
        }
        return std::max(
            1, static_cast<int>(std::floor((available - pad + spacing + 0.001f) / (cell + spacing))));
    };
    // The fixed side is taken as set and the other follows from the children, rounded up: 7
    // children in 3 columns need 3 rows. If they fit in a single line, the other count stays 1.
    if (settings_.constraint == Constraint::FixedColumnCount) {
        cellCountX = settings_.constraintCount;
        if (n > cellCountX) {
            cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
        }
    } else if (settings_.constraint == Constraint::FixedRowCount) {
        cellCountY = settings_.constraintCount;
        if (n > cellCountY) {
            cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
        }
    } else {
        cellCountX =
            fit(width, static_cast<float>(Padding().Horizontal()), settings_.cellSize.x, settings_.spacing.x);
        cellCountY =
            fit(height, static_cast<float>(Padding().Vertical()), settings_.cellSize.y, settings_.spacing.y);
    }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    // The horizontal pass only sizes the children. Cell counts can depend on both width and
    // height, so the vertical pass places them on both axes.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(settings_.cellSize);
        }
        return;
    }
    int n = static_cast<int>(children.size());
    int cellCountX, cellCountY;
    CellCounts(cellCountX, cellCountY);
    // Odd corner indices start from the right and indices from 2 up start from the bottom, so 3
    // does both.
    int cornerX = static_cast<int>(settings_.startCorner) % 2;
    int cornerY = static_cast<int>(settings_.startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    if (settings_.startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the counts to the cells really occupied, so that alignment works on the visible
        // block: with room for 5 columns and only 3 children, 3 columns and 1 row are aligned. An
        // empty grid counts as one cell.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(n, cellsPerMainAxis)));
    }
    Vector2 required{static_cast<float>(actualX) * settings_.cellSize.x +
                         static_cast<float>(actualX - 1) * settings_.spacing.x,
                     static_cast<float>(actualY) * settings_.cellSize.y +
                         static_cast<float>(actualY - 1) * settings_.spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        // Children fill the start axis first: with 3 per row, child 4 lands in column 1 of row 1.
        if (settings_.startAxis == StartAxis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the occupied block, not
        // the available one: in 3 columns, column 0 becomes 2.
        if (cornerX == 1) {
            posX = actualX - 1 - posX;
        }
        if (cornerY == 1) {
            posY = actualY - 1 - posY;
        }
        SetChildAlongAxis(*children[i], 0,
                          start.x + (settings_.cellSize.x + settings_.spacing.x) * static_cast<float>(posX),
                          settings_.cellSize.x);
        SetChildAlongAxis(*children[i], 1,
                          start.y + (settings_.cellSize.y + settings_.spacing.y) * static_cast<float>(posY),
                          settings_.cellSize.y);
    }
}

} // namespace engine
