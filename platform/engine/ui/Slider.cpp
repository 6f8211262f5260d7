/*
 * Keeps a value and shows it by moving the anchors of the fill and handle. Value, range and
 * settings changes go through Set, which clamps, rounds, stores, redraws and then notifies. A
 * press or drag reaches it through UpdateDrag, which turns the pointer's place into a share from 0
 * to 1 for SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Slider::SetSettings(const SliderSettings& settings) {
    float value = settings.value;
    float was = settings_.value;
    settings_ = settings;
    // The old value returns first so that Set compares against it and reports a change; the new
    // range is already in place for the clamping.
    settings_.value = was;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    settings_.minValue = v;
    Set(settings_.value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    settings_.maxValue = v;
    Set(settings_.value, true);
    // Needed even when Set returns early: value 5 in 0 to 10 sits at 0.5, but at 0.25 once the
    // maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    settings_.wholeNumbers = v;
    Set(settings_.value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return Mathf::Approximately(settings_.minValue, settings_.maxValue)
               ? 0.0f
               : Mathf::InverseLerp(settings_.minValue, settings_.maxValue, settings_.value);
}

void Slider::Set(float v, bool notify) {
    float clamped = Mathf::Clamp(v, settings_.minValue, settings_.maxValue);
    if (settings_.wholeNumbers) {
        clamped = Mathf::Round(clamped);
    }
    // An unchanged value stops here, so an observer that writes the same value back does not
    // notify again.
    if (settings_.value == clamped) {
        return;
    }
    settings_.value = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged_->OnNext(settings_.value);
    }
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reverse =
        settings_.direction == Direction::RightToLeft || settings_.direction == Direction::TopToBottom;
    int axis =
        (settings_.direction == Direction::LeftToRight || settings_.direction == Direction::RightToLeft) ? 0
                                                                                                         : 1;
    if (settings_.fillRect) {
        Vector2 min = settings_.fillRect->AnchorMin(), max = settings_.fillRect->AnchorMax();
        // At a share of 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed;
        // the other axis keeps its anchors.
        if (reverse) {
            (axis == 0 ? min.x : min.y) = 1.0f - n;
            (axis == 0 ? max.x : max.y) = 1.0f;
        } else {
            (axis == 0 ? min.x : min.y) = 0.0f;
            (axis == 0 ? max.x : max.y) = n;
        }
        settings_.fillRect->SetAnchors(min, max);
    }
    if (settings_.handleRect) {
        Vector2 min = settings_.handleRect->AnchorMin(), max = settings_.handleRect->AnchorMax();
        float at = reverse ? 1.0f - n : n;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        settings_.handleRect->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the fill (or, failing that, the handle) moves in.
    sys::Ref<RectTransform> area;
    // Anchors are fractions of the parent, so the pointer is measured against the parent and not
    // the fill, whose own size changes with the value.
    if (settings_.fillRect) {
        area = settings_.fillRect->ParentRectTransform();
    }
    if (!area && settings_.handleRect) {
        area = settings_.handleRect->ParentRectTransform();
    }
    if (!area) {
        area = std::dynamic_pointer_cast<RectTransform>(GetTransform());
    }
    if (!area) {
        return;
    }
    const Camera* camera = dynamic_cast<const Camera*>(eventData.pressEventCamera.get());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local)) {
        return;
    }
    Rect r = area->GetRect();
    int axis =
        (settings_.direction == Direction::LeftToRight || settings_.direction == Direction::RightToLeft) ? 0
                                                                                                         : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) {
        return;
    }
    // With r.x -100 and width 200, local.x -50 gives 0.25, or 0.75 after the right-to-left flip; a
    // pointer past an edge holds that end.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (settings_.direction == Direction::RightToLeft || settings_.direction == Direction::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == 0 && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested on each drag event, so a slider disabled mid-drag stops following.
    if (eventData.button == 0 && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

} // namespace engine
