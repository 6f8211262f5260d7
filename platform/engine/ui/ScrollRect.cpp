/*
 * Moves a content rectangle within a view by dragging, gliding and springing back. Drag events
 * place the content relative to where the drag began, while Step, run each LateUpdate, measures
 * the drag's speed, carries the motion on after release and reports changes. Both work on cached
 * bounds in the view's local space, which UpdateBounds has to refresh before CalculateOffset reads
 * them.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Turns an overshoot into a shorter visible stretch that approaches the view size without reaching
// it. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35; the sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

} // namespace

sys::Ref<RectTransform> ScrollRect::ViewRect() const {
    // Without a viewport the object's own rectangle serves; the result is null if its transform is
    // a plain one.
    return settings_.viewport ? settings_.viewport : std::dynamic_pointer_cast<RectTransform>(GetTransform());
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!settings_.content) {
        return;
    }
    Vector2 current = settings_.content->AnchoredPosition();
    // An axis with scrolling turned off keeps its present coordinate, whatever the caller asked
    // for.
    if (!settings_.horizontal) {
        position.x = current.x;
    }
    if (!settings_.vertical) {
        position.y = current.y;
    }
    if (!position.ExactlyEquals(current)) {
        settings_.content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdateBounds() {
    auto view = ViewRect();
    viewBounds_ = view ? view->GetRect() : Rect{};
    if (!settings_.content || !view) {
        contentBounds_ = Rect{};
        return;
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;
    // The corners go through world space into the view's space, so the content's scale and
    // rotation count in the bounds.
    for (const auto& c : settings_.content->GetWorldCorners()) {
        Vector3 l = view->InverseTransformPoint(c);
        min = Vector2::Min(min, {l.x, l.y});
        max = Vector2::Max(max, {l.x, l.y});
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    // Content smaller than the view behaves as if it filled the view, around its pivot.
    Vector2 pivot = settings_.content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Get(viewBounds_.Size(), axis) - Get(size, axis);
        if (excess > 0.0f) {
            // Content 60 high in a view of 100 with pivot y 1 has an excess of 40, so the centre
            // moves down by 20: the top edge stays and the padding goes below. This also keeps the
            // bounds at least as large as the view, which CalculateOffset counts on.
            Put(center, axis, Get(center, axis) - excess * (Get(pivot, axis) - 0.5f));
            Put(size, axis, Get(viewBounds_.Size(), axis));
        }
    }
    contentBounds_ = Rect{center - size * 0.5f, size};
}

// Gives the correction that makes the content cover the view again after a move by `delta`, or
// zero where no gap would open. Axes that do not scroll stay at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (settings_.movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = contentBounds_.Min(), max = contentBounds_.Max();
    if (settings_.horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.XMax() - max.x;
        float minOffset = viewBounds_.XMin() - min.x;
        // With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the
        // left: minOffset is 0 - 20 = -20, which pulls the content back.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (settings_.vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.YMax() - max.y;
        float minOffset = viewBounds_.YMin() - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = settings_.content ? settings_.content->AnchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == 0) {
        // Pressing stops a glide at once, even if no drag follows.
        velocity_ = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    auto view = ViewRect();
    if (eventData.button != 0 || !IsActiveAndEnabled() || !view || !settings_.content) {
        return;
    }
    UpdateBounds();
    // Anything that is not a Camera becomes null here, which selects the overlay mapping.
    const Camera* camera = dynamic_cast<const Camera*>(eventData.pressEventCamera.get());
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, camera,
                                                             pointerStartLocalCursor_);
    // OnDrag measures from this position and the start cursor, not from the previous event, so
    // errors do not add up during a long drag.
    contentStartPosition_ = settings_.content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    auto view = ViewRect();
    if (!dragging_ || eventData.button != 0 || !IsActiveAndEnabled() || !view || !settings_.content) {
        return;
    }
    const Camera* camera = dynamic_cast<const Camera*>(eventData.pressEventCamera.get());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, camera, local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset is asked for the difference
    // between the wanted and the present position.
    Vector2 offset = CalculateOffset(position - settings_.content->AnchoredPosition());
    position += offset;
    // The offset has just put the content back at the edge; subtracting the damped part lets it
    // out again by the rubber-band amount. Other movement types keep the corrected position.
    if (settings_.movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds_.height);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) {
        // The velocity is left alone, so Step can carry the motion on.
        dragging_ = false;
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    // Unscaled time keeps scrolling independent of the game's time scale.
    Step(Time::UnscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    if (!settings_.content) {
        return;
    }
    UpdateBounds();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && dt > 0.0f && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
        Vector2 position = settings_.content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Get(velocity_, axis);
            if (settings_.movementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                float p = Get(position, axis);
                // The offset leads to the nearest valid position. The spring starts with the
                // current velocity, so a glide passes into the return without a jump.
                float target = p + Get(offset, axis);
                p = Mathf::SmoothDamp(p, target, v, settings_.elasticity, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                Put(position, axis, p);
            } else if (settings_.inertia) {
                // The rate is the share of speed kept per second, whatever the frame length: with
                // 0.25, half a second leaves 0.25^0.5 = 0.5, so 200 drops to 100.
                v *= std::pow(settings_.decelerationRate, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                Put(position, axis, Get(position, axis) + v * dt);
            } else {
                v = 0.0f;
            }
            Put(velocity_, axis, v);
        }
        if (settings_.movementType == MovementType::Clamped) {
            // The content has not moved yet, so the planned step is passed as the delta and
            // corrected before it is applied.
            offset = CalculateOffset(position - settings_.content->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && settings_.inertia && dt > 0.0f) {
        Vector2 newVelocity = (settings_.content->AnchoredPosition() - prevPosition_) / dt;
        // Blending smooths uneven pointer input: a frame of 0.02 s takes over 20% of the newest
        // speed. This has to run before UpdatePrevData replaces the old position.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !settings_.content->AnchoredPosition().ExactlyEquals(prevPosition_)) {
        onValueChanged_->OnNext(NormalizedPosition());
        UpdatePrevData();
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    // Reading refreshes the cached bounds, hence the cast in a const method.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = Get(contentBounds_.Size(), axis);
        float viewSize = Get(viewBounds_.Size(), axis);
        float contentMin = Get(contentBounds_.Min(), axis);
        float viewMin = Get(viewBounds_.Min(), axis);
        // Without hidden content the division below could be by zero, so the result is simply one
        // end or the other.
        if (contentSize <= viewSize + 0.001f) {
            Put(out, axis, viewMin > contentMin ? 1.0f : 0.0f);
        } else {
            // 0 shows the left or bottom end and 1 the opposite one. A view from 0 to 100 over
            // content from -50 to 250 gives 50 / 200 = 0.25.
            Put(out, axis, (viewMin - contentMin) / (contentSize - viewSize));
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!settings_.content) {
        return;
    }
    UpdateBounds();
    float hidden = Get(contentBounds_.Size(), axis) - Get(viewBounds_.Size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's minimum at 50
    // below the view's. The value is not clamped, so numbers outside 0 to 1 leave a gap.
    float contentMinPosition = Get(viewBounds_.Min(), axis) - value * hidden;
    Vector2 position = settings_.content->AnchoredPosition();
    float next = Get(position, axis) + contentMinPosition - Get(contentBounds_.Min(), axis);
    // Changes of up to 0.01 are ignored and leave a running glide alone; a larger one stops it, so
    // that the new place holds.
    if (std::fabs(Get(position, axis) - next) > 0.01f) {
        Put(position, axis, next);
        settings_.content->SetAnchoredPosition(position);
        velocity_ = {};
        UpdateBounds();
    }
}

} // namespace engine
