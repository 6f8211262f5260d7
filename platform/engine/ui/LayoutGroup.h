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
    bool operator==(const RectOffset&) const = default;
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

// The designer-set fields every layout group has, copied whole with its object; the sizes it
// measured are not.
struct LayoutGroupSettings {
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool operator==(const LayoutGroupSettings&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : sys::Object(other), Behaviour(other), settings_(other.settings_) {}

    const LayoutGroupSettings& Settings() const { return settings_; }
    void SetSettings(const LayoutGroupSettings& settings) {
        settings_ = settings;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    const RectOffset& Padding() const { return settings_.padding; }
    void SetPadding(RectOffset p) {
        settings_.padding = p;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    TextAnchor ChildAlignment() const { return settings_.childAlignment; }
    void SetChildAlignment(TextAnchor a) {
        settings_.childAlignment = a;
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
    LayoutGroupSettings settings_;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

// A row or a column of children.
// The row's or column's own designer-set fields, beside every layout group's; copied whole with its
// object.
struct HorizontalOrVerticalLayoutGroupSettings {
    float spacing = 0.0f;
    // Per axis (width, height).
    bool childForceExpand[2] = {true, true};
    bool childControl[2] = {true, true};
    bool reverseArrangement = false;
    bool operator==(const HorizontalOrVerticalLayoutGroupSettings&) const = default;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    // The row's or column's own settings; LayoutGroup::Settings() holds the padding and alignment.
    const HorizontalOrVerticalLayoutGroupSettings& Settings() const { return settings_; }
    using LayoutGroup::SetSettings;
    void SetSettings(const HorizontalOrVerticalLayoutGroupSettings& settings) {
        settings_ = settings;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    float Spacing() const { return settings_.spacing; }
    void SetSpacing(float s) {
        settings_.spacing = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildForceExpandWidth() const { return settings_.childForceExpand[0]; }
    void SetChildForceExpandWidth(bool v) {
        settings_.childForceExpand[0] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildForceExpandHeight() const { return settings_.childForceExpand[1]; }
    void SetChildForceExpandHeight(bool v) {
        settings_.childForceExpand[1] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildControlWidth() const { return settings_.childControl[0]; }
    void SetChildControlWidth(bool v) {
        settings_.childControl[0] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ChildControlHeight() const { return settings_.childControl[1]; }
    void SetChildControlHeight(bool v) {
        settings_.childControl[1] = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    bool ReverseArrangement() const { return settings_.reverseArrangement; }
    void SetReverseArrangement(bool v) {
        settings_.reverseArrangement = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    HorizontalOrVerticalLayoutGroupSettings settings_;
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

    // The grid's own designer-set fields, beside every layout group's; copied whole with its object.
    struct GridLayoutGroupSettings {
        Corner startCorner = Corner::UpperLeft;
        StartAxis startAxis = StartAxis::Horizontal;
        Vector2 cellSize{100.0f, 100.0f};
        Vector2 spacing{0.0f, 0.0f};
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 2;
        bool operator==(const GridLayoutGroupSettings&) const = default;
    };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;
    ENGINE_CLONEABLE(GridLayoutGroup)

    // The grid's own settings; LayoutGroup::Settings() holds the padding and alignment.
    const GridLayoutGroupSettings& Settings() const { return settings_; }
    using LayoutGroup::SetSettings;
    // As SetConstraintCount, a count below 1 is taken as 1.
    void SetSettings(const GridLayoutGroupSettings& settings) {
        settings_ = settings;
        SetConstraintCount(settings.constraintCount);
    }

    Corner StartCorner() const { return settings_.startCorner; }
    void SetStartCorner(Corner c) {
        settings_.startCorner = c;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    StartAxis GetStartAxis() const { return settings_.startAxis; }
    void SetStartAxis(StartAxis a) {
        settings_.startAxis = a;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Vector2 CellSize() const { return settings_.cellSize; }
    void SetCellSize(Vector2 s) {
        settings_.cellSize = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Vector2 Spacing() const { return settings_.spacing; }
    void SetSpacing(Vector2 s) {
        settings_.spacing = s;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    Constraint GetConstraint() const { return settings_.constraint; }
    void SetConstraint(Constraint c) {
        settings_.constraint = c;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    int ConstraintCount() const { return settings_.constraintCount; }
    void SetConstraintCount(int n) {
        settings_.constraintCount = n < 1 ? 1 : n;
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
    GridLayoutGroupSettings settings_;
};

using GridLayoutGroupSettings = GridLayoutGroup::GridLayoutGroupSettings;

} // namespace engine
