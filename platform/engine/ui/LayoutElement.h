// The layout's view of an element: its minimum, preferred and flexible sizes, and the
// controllers that place elements (layout groups) or size themselves (fitters).
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine {

class ILayoutElement : public virtual sys::Object {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "no opinion".
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority decides.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController : public virtual sys::Object {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rectangle (run before the groups on the same object).
class ILayoutSelfController : public virtual ILayoutController {};

class ILayoutIgnorer : public virtual sys::Object {
public:
    virtual bool IgnoreLayout() const = 0;
};

// Runs the layout of a tree: the size inputs bottom-up and the controllers top-down, the
// horizontal axis first. Canvas updates lay out only the branches marked since the last one (a
// change of size, anchors, pivot, text, sprite or a layout setting marks its branch); a change of
// the hierarchy, of an active or enabled state, or of the text metrics lays out every canvas.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const sys::Ref<RectTransform>& root);
    // Marks the branch of `rect` for the next canvas update: the outermost of its parents that a
    // layout group arranges, or `rect` itself.
    static void MarkLayoutForRebuild(const RectTransform& rect);
    static void MarkLayoutForRebuild(const sys::Ref<RectTransform>& rect) {
        if (rect) {
            MarkLayoutForRebuild(*rect);
        }
    }
    // Marks the branch of a component's object (nothing when it has no rect transform).
    static void MarkLayoutForRebuild(const Component& component);
    // Every canvas is laid out whole at the next update.
    static void MarkAllForRebuild();
    // Whether the next update has anything to lay out.
    static bool HasPendingWork();
    // Lays out the marked branches, or the whole of each of `roots` when everything is marked.
    static void RebuildPending(const std::vector<sys::Ref<RectTransform>>& roots);
    // Layout runs so far (whole trees or branches), for tests and benchmarks.
    static std::uint64_t RebuildCount();
};

// Overrides the sizes an object reports to its layout group, or takes it out of the layout.
// The designer-set fields of a layout element, copied whole with its object (-1: no size asked).
struct LayoutElementSettings {
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
    bool operator==(const LayoutElementSettings&) const = default;
};

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;
    ENGINE_CLONEABLE(LayoutElement)

    const LayoutElementSettings& Settings() const { return settings_; }
    void SetSettings(const LayoutElementSettings& settings) {
        settings_ = settings;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    bool IgnoreLayout() const override { return settings_.ignoreLayout; }
    void SetIgnoreLayout(bool v) {
        settings_.ignoreLayout = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float MinWidth() const override { return settings_.minWidth; }
    void SetMinWidth(float v) {
        settings_.minWidth = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float MinHeight() const override { return settings_.minHeight; }
    void SetMinHeight(float v) {
        settings_.minHeight = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float PreferredWidth() const override { return settings_.preferredWidth; }
    void SetPreferredWidth(float v) {
        settings_.preferredWidth = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float PreferredHeight() const override { return settings_.preferredHeight; }
    void SetPreferredHeight(float v) {
        settings_.preferredHeight = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float FlexibleWidth() const override { return settings_.flexibleWidth; }
    void SetFlexibleWidth(float v) {
        settings_.flexibleWidth = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float FlexibleHeight() const override { return settings_.flexibleHeight; }
    void SetFlexibleHeight(float v) {
        settings_.flexibleHeight = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    int LayoutPriority() const override { return settings_.layoutPriority; }
    void SetLayoutPriority(int v) {
        settings_.layoutPriority = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

private:
    LayoutElementSettings settings_;
};

class LayoutUtility {
public:
    // axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    // Whether the object takes part in its parent's layout (active, not ignoring it).
    static bool TakesPartInLayout(const GameObject& object);
};

} // namespace engine
