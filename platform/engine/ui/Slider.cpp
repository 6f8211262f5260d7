#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::Set(float v, bool notify) {
    float clamped = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) {
        clamped = Mathf::Round(clamped);
    }
    if (value_ == clamped) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged_->OnNext(value_);
    }
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
    if (fillRect_) {
        Vector2 min = fillRect_->AnchorMin(), max = fillRect_->AnchorMax();
        if (reverse) {
            (axis == 0 ? min.x : min.y) = 1.0f - n;
            (axis == 0 ? max.x : max.y) = 1.0f;
        } else {
            (axis == 0 ? min.x : min.y) = 0.0f;
            (axis == 0 ? max.x : max.y) = n;
        }
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        Vector2 min = handleRect_->AnchorMin(), max = handleRect_->AnchorMax();
        float at = reverse ? 1.0f - n : n;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handleRect_->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the fill (or, failing that, the handle) moves in.
    sys::Ref<RectTransform> area;
    if (fillRect_) {
        area = fillRect_->ParentRectTransform();
    }
    if (!area && handleRect_) {
        area = handleRect_->ParentRectTransform();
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
    int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) {
        return;
    }
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) {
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
    if (eventData.button == 0 && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

} // namespace engine
