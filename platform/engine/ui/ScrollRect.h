// A scroll view: content moved inside a viewport by dragging, with inertia after release and an
// elastic or hard stop at the content's edges.
#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "rx/Subject.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : sys::Object(other), Behaviour(other), content_(other.content_), viewport_(other.viewport_),
          horizontal_(other.horizontal_), vertical_(other.vertical_), movementType_(other.movementType_),
          elasticity_(other.elasticity_), inertia_(other.inertia_),
          decelerationRate_(other.decelerationRate_) {}
    ENGINE_CLONEABLE(ScrollRect)
    void RemapReferences(const CloneMap& map) override { map.Remap(content_, viewport_); }

    const sys::Ref<RectTransform>& Content() const { return content_; }
    void SetContent(sys::Ref<RectTransform> c) { content_ = std::move(c); }
    // Null: the scroll rect's own rectangle.
    const sys::Ref<RectTransform>& Viewport() const { return viewport_; }
    void SetViewport(sys::Ref<RectTransform> v) { viewport_ = std::move(v); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // The share of velocity kept after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool IsDragging() const { return dragging_; }

    // 0 at the left or bottom end, 1 at the right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = {}; }
    sys::Ref<rx::IObservable<Vector2>> OnValueChangedAsObservable() const { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // One step of inertia and elasticity over `deltaTime` seconds (LateUpdate runs it per frame).
    void Step(float deltaTime);

protected:
    void LateUpdate() override;
    void OnDisable() override;

    sys::Ref<RectTransform> ViewRect() const;
    void SetContentAnchoredPosition(Vector2 position);
    // The content position recorded when the drag began.
    Vector2 ContentStartPosition() const { return contentStartPosition_; }
    void SetContentStartPosition(Vector2 p) { contentStartPosition_ = p; }
    // Records this frame's bounds and position as the previous frame's.
    void UpdatePrevData();
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPosition(float value, int axis);

    sys::Ref<RectTransform> content_;
    sys::Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    sys::Ref<rx::Subject<Vector2>> onValueChanged_ = sys::MakeRef<rx::Subject<Vector2>>();
};

} // namespace engine
