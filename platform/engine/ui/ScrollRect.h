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

    // The designer-set fields of a scroll view, copied whole with its object; its motion and drag are not.
    struct ScrollRectSettings {
        sys::Ref<RectTransform> content;
        // Null: its own rectangle.
        sys::Ref<RectTransform> viewport;
        bool horizontal = true;
        bool vertical = true;
        MovementType movementType = MovementType::Elastic;
        float elasticity = 0.1f;
        bool inertia = true;
        float decelerationRate = 0.135f;
        bool operator==(const ScrollRectSettings&) const = default;
    };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(ScrollRect)
    void RemapReferences(const CloneMap& map) override { map.Remap(settings_.content, settings_.viewport); }

    const ScrollRectSettings& Settings() const { return settings_; }
    void SetSettings(const ScrollRectSettings& settings) { settings_ = settings; }

    const sys::Ref<RectTransform>& Content() const { return settings_.content; }
    void SetContent(sys::Ref<RectTransform> c) { settings_.content = std::move(c); }
    // Null: the scroll rect's own rectangle.
    const sys::Ref<RectTransform>& Viewport() const { return settings_.viewport; }
    void SetViewport(sys::Ref<RectTransform> v) { settings_.viewport = std::move(v); }
    bool Horizontal() const { return settings_.horizontal; }
    void SetHorizontal(bool v) { settings_.horizontal = v; }
    bool Vertical() const { return settings_.vertical; }
    void SetVertical(bool v) { settings_.vertical = v; }
    MovementType GetMovementType() const { return settings_.movementType; }
    void SetMovementType(MovementType m) { settings_.movementType = m; }
    float Elasticity() const { return settings_.elasticity; }
    void SetElasticity(float e) { settings_.elasticity = e; }
    bool Inertia() const { return settings_.inertia; }
    void SetInertia(bool v) { settings_.inertia = v; }
    // The share of velocity kept after one second.
    float DecelerationRate() const { return settings_.decelerationRate; }
    void SetDecelerationRate(float r) { settings_.decelerationRate = r; }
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

    ScrollRectSettings settings_;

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

using ScrollRectSettings = ScrollRect::ScrollRectSettings;

} // namespace engine
