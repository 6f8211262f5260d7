// A value between a minimum and a maximum (optionally whole numbers), shown by a fill rectangle
// and a handle, and set by pressing or dragging over it.
#pragma once

#include "engine/ui/Selectable.h"
#include "rx/Subject.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The slider's own designer-set fields, beside the selectable's; copied whole with its object.
    struct SliderSettings {
        sys::Ref<RectTransform> fillRect;
        sys::Ref<RectTransform> handleRect;
        Direction direction = Direction::LeftToRight;
        float minValue = 0.0f;
        float maxValue = 1.0f;
        bool wholeNumbers = false;
        float value = 0.0f;
        bool operator==(const SliderSettings&) const = default;
    };

    Slider() = default;
    Slider(const Slider& other) : sys::Object(other), Selectable(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Slider)
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(settings_.fillRect, settings_.handleRect);
    }

    // The slider's own settings; Selectable::Settings() holds the selectable's.
    const SliderSettings& Settings() const { return settings_; }
    using Selectable::SetSettings;
    // As the field setters: the value is held in the range (whole when asked), and a changed value is
    // reported.
    void SetSettings(const SliderSettings& settings);

    float MinValue() const { return settings_.minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return settings_.maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return settings_.wholeNumbers; }
    void SetWholeNumbers(bool v);
    float Value() const { return settings_.value; }
    // Clamped to the range and rounded in whole-number mode; notifies when it changed.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(Mathf::Lerp(settings_.minValue, settings_.maxValue, v)); }
    sys::Ref<rx::IObservable<float>> OnValueChangedAsObservable() const { return onValueChanged_; }

    const sys::Ref<RectTransform>& FillRect() const { return settings_.fillRect; }
    void SetFillRect(sys::Ref<RectTransform> r) {
        settings_.fillRect = std::move(r);
        UpdateVisuals();
    }
    const sys::Ref<RectTransform>& HandleRect() const { return settings_.handleRect; }
    void SetHandleRect(sys::Ref<RectTransform> r) {
        settings_.handleRect = std::move(r);
        UpdateVisuals();
    }
    Direction GetDirection() const { return settings_.direction; }
    void SetDirection(Direction d) {
        settings_.direction = d;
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

    SliderSettings settings_;
    sys::Ref<rx::Subject<float>> onValueChanged_ = sys::MakeRef<rx::Subject<float>>();
};

using SliderSettings = Slider::SliderSettings;

} // namespace engine
