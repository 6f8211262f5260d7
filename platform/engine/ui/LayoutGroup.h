// The base of the layout groups: places the active children of its object inside its rectangle
// (less padding), and reports the size it needs to its own parent's layout.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/LayoutElement.h"

#include <vector>

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : sys::Object(other), Behaviour(other), padding_(other.padding_),
          childAlignment_(other.childAlignment_) {}

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset p) {
        padding_ = p;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void CalculateLayoutInputHorizontal() override;

protected:
    sys::Ref<RectTransform> GetRectTransform() const;
    // The children that take part, in sibling order (refreshed by the horizontal input pass).
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0, 0.5 or 1 along the axis, from the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where a block of `requiredSpaceWithoutPadding` starts along the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top-left and places it `pos` from that corner along the axis,
    // optionally with a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

// A row or a column of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float Spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) {
        forceExpand_[0] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) {
        forceExpand_[1] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) {
        control_[0] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) {
        control_[1] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) {
        reverse_ = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    ENGINE_CLONEABLE(HorizontalLayoutGroup)

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    ENGINE_CLONEABLE(VerticalLayoutGroup)

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in cells of one size, row by row or column by column. The cell placement is virtual so
// that a subclass can place cells its own way.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;
    ENGINE_CLONEABLE(GridLayoutGroup)

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) {
        startCorner_ = c;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis a) {
        startAxis_ = a;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) {
        cellSize_ = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) {
        spacing_ = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) {
        constraint_ = c;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) {
        constraintCount_ = n < 1 ? 1 : n;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    // Axis 0 sizes the cells (anchors top-left, cell size); axis 1 places them.
    virtual void SetCellsAlongAxis(int axis);
    // The cells per row and column the grid's rectangle holds (before clamping to the children).
    void CellCounts(int& cellCountX, int& cellCountY) const;

private:
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
