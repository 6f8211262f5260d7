// A value between a minimum and a maximum (optionally whole numbers), shown by a fill rectangle
// and a handle, and set by pressing or dragging over it.
#pragma once

#include "engine/ui/Selectable.h"
#include "rx/Subject.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other)
        : sys::Object(other), Selectable(other), fillRect_(other.fillRect_), handleRect_(other.handleRect_),
          direction_(other.direction_), minValue_(other.minValue_), maxValue_(other.maxValue_),
          wholeNumbers_(other.wholeNumbers_), value_(other.value_) {}
    ENGINE_CLONEABLE(Slider)
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(fillRect_, handleRect_);
    }

    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_; }
    // Clamped to the range and rounded in whole-number mode; notifies when it changed.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }
    sys::Ref<rx::IObservable<float>> OnValueChangedAsObservable() const { return onValueChanged_; }

    const sys::Ref<RectTransform>& FillRect() const { return fillRect_; }
    void SetFillRect(sys::Ref<RectTransform> r) {
        fillRect_ = std::move(r);
        UpdateVisuals();
    }
    const sys::Ref<RectTransform>& HandleRect() const { return handleRect_; }
    void SetHandleRect(sys::Ref<RectTransform> r) {
        handleRect_ = std::move(r);
        UpdateVisuals();
    }
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d) {
        direction_ = d;
        UpdateVisuals();
    }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    sys::Ref<RectTransform> fillRect_;
    sys::Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    sys::Ref<rx::Subject<float>> onValueChanged_ = sys::MakeRef<rx::Subject<float>>();
};

} // namespace engine
