// The layout's view of an element: its minimum, preferred and flexible sizes, and the
// controllers that place elements (layout groups) or size themselves (fitters).
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/RectTransform.h"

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

// Overrides the sizes an object reports to its layout group, or takes it out of the layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;
    ENGINE_CLONEABLE(LayoutElement)

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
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

// Runs the layout of a tree: the size inputs bottom-up and the controllers top-down, the
// horizontal axis first.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const sys::Ref<RectTransform>& root);
    // Marks nothing: layout is rebuilt whole on every canvas update; kept for callers that ask.
    static void MarkLayoutForRebuild(const sys::Ref<RectTransform>&) {}
};

} // namespace engine
