// A transform with a 2D rectangle placed by anchors in its parent's rectangle: the placement of
// every UI element. The local position stays the source of truth, so code that moves a UI object
// through Transform sees the same placement; the anchored position is derived from it.
#pragma once

#include "engine/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ComponentKinds.h"

#include <array>

namespace engine {

// The rectangle's designer-set fields, beside the placement every transform has; copied whole with
// its object.
struct RectTransformSettings {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    bool operator==(const RectTransformSettings&) const = default;
};

class RectTransform : public Transform {
public:
    std::uint32_t KindBits() const override { return Transform::KindBits() | ComponentKinds::RectTransform; }
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other)
        : sys::Object(other), Transform(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(RectTransform)

    // The rectangle's own settings; Transform::Settings() holds the placement.
    const RectTransformSettings& Settings() const { return settings_; }
    using Transform::SetSettings;
    // As the field setters: the anchored position stays, and children keep their places.
    void SetSettings(const RectTransformSettings& settings);

    Vector2 AnchorMin() const { return settings_.anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return settings_.anchorMax; }
    void SetAnchorMax(Vector2 v);
    // Moves both anchors at once (a single re-placement).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return settings_.pivot; }
    // Keeps the anchored position, so the rectangle moves around its fixed pivot point.
    void SetPivot(Vector2 v);
    void SetPivotX(float x) { SetPivot({x, settings_.pivot.y}); }
    Vector2 SizeDelta() const { return settings_.sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // The pivot's position relative to the anchor reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    // The rectangle in a parent rectangle of `parentSize` (what GetRect gives under its parent).
    Rect RectIn(Vector2 parentSize) const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    Vector2 Size() const { return GetRect().Size(); }
    // Sets the rectangle's size along an axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The size of the rectangle with both anchors kept (shorthand for the two axes).
    void SetSize(Vector2 size);
    // Pins the rectangle to one edge of the parent, `inset` from it, `size` wide.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle in the parent's local space; empty at the origin when the parent has
    // no rectangle.
    Rect ParentRect() const;
    sys::Ref<RectTransform> ParentRectTransform() const;

    // Forces layout and the canvas placement above this rectangle to be brought up to date.
    void ForceUpdateRectTransforms();

private:
    friend class LayoutRebuilder;
    struct Saved {
        RectTransform* rect;
        Vector2 anchored;
    };
    Vector2 AnchorReference(Vector2 pivot) const;
    void PlaceAt(Vector2 anchored);
    // Runs a change that may resize this rectangle while keeping the anchored positions of this
    // rectangle and of everything below it.
    template <class F> void ChangeRect(F&& change);
    void SaveSubtree(std::vector<Saved>& out) const;

    RectTransformSettings settings_;
    // Its branch waits for the next canvas update's layout.
    mutable bool layoutMarked_ = false;
};

// The transform as a rect transform (null when it is a plain one), without a cast.
inline RectTransform* AsRectTransform(Transform* t) {
    return t && (t->KindBits() & ComponentKinds::RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}
inline sys::Ref<RectTransform> AsRectTransform(const sys::Ref<Transform>& t) {
    return AsRectTransform(t.get()) ? std::static_pointer_cast<RectTransform>(t) : nullptr;
}

// Gives an object a rect transform (replacing its plain one) and returns it.
sys::Ref<RectTransform> EnsureRectTransform(GameObject& object);
// A new UI object under `parent` with a rect transform.
sys::Ref<GameObject> CreateUIObject(std::string name, const sys::Ref<Transform>& parent = nullptr);

} // namespace engine
